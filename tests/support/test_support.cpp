/*
 * Gives tests their folders: new ones under the system's temp folder, and fixed ones for output
 * and fixtures whose roots are build macros.
 */
#include "support/test_support.h"

#include <cstdlib>
#include <random>
#include <unistd.h>

namespace test_support {

std::filesystem::path make_temp_folder(const std::string& stem) {
  static std::mt19937 gen(static_cast<unsigned>(::getpid()));
  for (;;) {
    auto p = std::filesystem::temp_directory_path() /
             (stem + "-" + std::to_string(::getpid()) + "-" + std::to_string(gen() % 1000000));
    std::error_code ec;
    // create_directories returns false for a folder that already exists, so a name clash draws
    // another number and a returned folder is new.
    if (std::filesystem::create_directories(p, ec)) return p;
  }
}

std::filesystem::path use_fresh_user_data_folder() {
  auto p = make_temp_folder("selvarin-data");
  ::setenv("XDG_DATA_HOME", p.c_str(), 1);
  return p;
}

std::filesystem::path output_folder() {
  std::filesystem::path p = SELVARIN_TEST_OUTPUT;
  std::filesystem::create_directories(p);
  return p;
}

std::filesystem::path fixture(const std::string& name) {
  return std::filesystem::path(SELVARIN_FIXTURES) / name;
}

}  // namespace test_support
