// libFuzzer target: the script interpreter over arbitrary bytes, headless:
// loaded as a lesson, stepped forward to its end (at most 200 stops), then
// back a few stops, each back a replay.
#include <cstdint>
#include <string>

#include "platform/application.h"
#include "script/script_engine.h"
#include "script/stepping.h"
#include "script/token_state.h"
#include "script/script_test_support.h"
#include "shell/core_event_handlers.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  install_core_event_handlers();
  platform::start_test_mode(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  load_script_text(std::string(reinterpret_cast<const char*>(data), size));
  for (int i = 0; i < 200 && resume_offset > 0; ++i) step_forward();
  for (int i = 0; i < 4 && step_count > 1; ++i) {
    quick_play = 1;
    step_back();
    quick_play = 0;
  }
  return 0;
}
