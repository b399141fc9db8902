/*
 * Points the platform's program and user data folders at test places, then writes, reads and looks
 * up files below the current user data folder, so use_fixture_folders or a similar set-up has to
 * run first.
 */
#include "shell_test_support.h"

#include <fstream>
#include <iterator>

#include "platform/files.h"
#include "support/test_support.h"

namespace shell_test {

std::filesystem::path use_fixture_folders() {
  platform::set_program_folder(test_support::fixture("shell/program"));
  auto data = test_support::make_temp_folder("shell-data");
  platform::set_user_data_folder(data);
  return data;
}

void write_user_file(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
  auto path = platform::user_data_folder() / relative;
  // An output stream does not create folders, and a new user folder has no profiles folder yet.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> read_user_file(const std::string& relative) {
  std::ifstream in(platform::user_data_folder() / relative, std::ios::binary);
  // A missing file gives an empty vector and no error.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool user_file_exists(const std::string& relative) {
  return std::filesystem::exists(platform::user_data_folder() / relative);
}

}  // namespace shell_test
