/*
 * Puts fuzz input on disk for readers that open files by name, and turns a broken invariant into
 * an abort.
 */
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/files.h"

namespace fuzz {

std::string write_user_file(const std::string& name, const std::uint8_t* data, std::size_t size) {
  // Initialised on the first call alone; the process id keeps parallel runs apart.
  static const std::filesystem::path folder = [] {
    std::filesystem::path p = std::filesystem::temp_directory_path() / ("selvarin-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(p / "profiles");
    platform::set_user_data_folder(p);
    return p;
  }();
  const std::filesystem::path path = folder / name;
  // Truncating drops the tail of a longer earlier input.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path.string();
}

void check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

}  // namespace fuzz
