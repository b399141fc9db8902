// Shared set-up of the shell tests: a fresh user data folder and the shell's
// own small program folder for each test.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace shell_test {

// Points the program folder at tests/fixtures/shell/program and the user data
// folder at a new empty folder; returns the user data folder.
std::filesystem::path use_fixture_folders();

void write_user_file(const std::string& relative, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> read_user_file(const std::string& relative);
bool user_file_exists(const std::string& relative);

}  // namespace shell_test
