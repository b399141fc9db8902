// Printing (command 1095): one page with the table window's picture less its
// toolbar at 80% of the printable width in the window's proportions, its title
// above and a notice line below. An empty capture, or a document or page the
// printer refuses, prints nothing and answers 0 with a beep.
#include "shell/printing.h"

#include <string>

#include "platform/canvas.h"
#include "platform/controls.h"
#include "shell/languages.h"
#include "table/play_window.h"

namespace {

const char* notice_line() {
  if (language_id == language_dutch) return "Afgedrukt met Selvarin, een lesprogramma voor bridge.";
  return "Printed with Selvarin, a bridge lesson program.";
}

}  // namespace

void print_window_command(platform::WindowHandle window) { print_window(window); }

int print_window(platform::WindowHandle window) {
  if (!window || !platform::is_window(window)) return 0;
  std::unique_ptr<platform::PrintJob> job = platform::choose_printer(window);
  if (!job) return 0;

  platform::invalidate(window);
  platform::update_window(window);
  platform::Rect client = platform::client_rect(window);
  const int capture_width = client.width();
  const int capture_height = client.height() - toolbar_height;
  if (capture_width <= 0 || capture_height <= 0) return 0;
  platform::Canvas screen = platform::window_canvas(window);
  platform::Bitmap capture = screen.save_rect({0, 0, capture_width, capture_height});
  std::string title = platform::window_text(window).substr(0, 99);

  if (!job->start_document("Ostrel Inc.") || !job->start_page()) {
    platform::beep();
    return 0;
  }
  const int page_width = job->page_width();
  const int page_height = job->page_height();
  const int x = page_width / 10;
  const int y = page_height / 10;
  const int w = page_width * 8 / 10;
  const int h = static_cast<int>(static_cast<long long>(w) * capture_height / capture_width);
  platform::Canvas& dc = job->canvas();
  dc.stretch_bitmap({x, y, x + w, y + h}, capture, {0, 0, capture_width, capture_height});
  const int t = dc.text_metrics().height;
  dc.text_out(x, y - t * 13 / 10, title);
  dc.text_out(x, y + h + t * 3 / 10, notice_line());
  job->end_page();
  job->end_document();
  return 1;
}
