// Shared by the fuzz targets: a private user data folder to hold the file a
// reader opens by name, and a check that aborts (a report libFuzzer and the
// corpus runs catch).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Makes a fresh temporary user data folder (once) and writes `bytes` to
// `name` inside it; returns the file's full path.
std::string write_user_file(const std::string& name, const std::uint8_t* data, std::size_t size);
// Aborts with a message when `ok` is false.
void check(bool ok, const char* what);

}  // namespace fuzz
