// Helpers shared by every test program.
#pragma once

#include <filesystem>
#include <string>

namespace test_support {

// Points XDG_DATA_HOME at a new empty folder under the system's temp folder.
std::filesystem::path use_fresh_user_data_folder();

// A new empty folder for one test.
std::filesystem::path make_temp_folder(const std::string& stem);

// Folder where tests save PNGs and other artefacts for people to look at.
std::filesystem::path output_folder();

// tests/fixtures/<name>
std::filesystem::path fixture(const std::string& name);

}  // namespace test_support
