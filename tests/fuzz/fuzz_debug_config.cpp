// libFuzzer target: the debug configuration reader.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "shell/debug_config.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The reader opens a file by name, so the input goes to disk first, under the same name.
  fuzz::write_user_file("DebugConfig.txt", data, size);
  LogConfig config;
  read_debug_config("DebugConfig.txt", config);
  fuzz::check(std::memchr(config.log_path, 0, sizeof config.log_path) != nullptr, "log path ends");
  fuzz::check(std::memchr(config.user, 0, sizeof config.user) != nullptr, "user ends");
  // The reader can leave a log file open; closing it per input stops handles piling up.
  if (config.log_file) std::fclose(config.log_file);
  return 0;
}
