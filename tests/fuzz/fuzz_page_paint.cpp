// libFuzzer target: the lesson page painter over an arbitrary page text (the
// layout, the diagrams in the text, the links it records), headless.
#include <cstdint>
#include <cstring>

#include "lessons/page_painter.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "script/script_buffers.h"
#include "script/script_engine.h"
#include "shell/core_event_handlers.h"
#include "table/play_window.h"
#include "table/table_fonts.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  install_core_event_handlers();
  platform::start_test_mode(*argc, *argv);
  line_unit = 22;
  create_table_window_fonts();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::Canvas dc = platform::Canvas::create(800, 525);
  if (size == 0) return 0;
  const std::size_t n = size - 1 < static_cast<std::size_t>(commentary_text_size - 1) ? size - 1 : commentary_text_size - 1;
  std::memcpy(commentary_text, data + 1, n);
  commentary_text[n] = 0;
  commentary_length = static_cast<int>(n);
  // The first byte picks big text and text mode, as the page's tokens would.
  big_text = data[0] & 1;
  text_mode = (data[0] >> 1) & 1;
  paint_lesson_page(100, dc, 0);
  return 0;
}
