// The commentary panel: its procedure, its place, and its plain page text.
#include "script/linear_box.h"

#include "lessons/page_markup.h"
#include "lessons/question_panel_window.h"
#include "platform/canvas.h"
#include "script/continue_button.h"
#include "script/script_engine.h"
#include "script/script_buffers.h"
#include "table/play_window.h"

// Shows the commentary as plain black text on white and repaints it from a timer. linear_box_proc
// answers the creation message by building the question panel and starting the timer; a tick
// merely invalidates the window, and the paint that follows asks linear_box_text for the text
// again, so no copy of it is kept here. The two handles are cleared when the window is destroyed,
// which lets create_linear_box make a new one.
platform::WindowHandle linear_box = nullptr;
platform::WindowHandle linear_box_panel = nullptr;

namespace {

platform::WindowHandle panel_owner = nullptr;  // the window whose panel linear_box_panel is

void paint_linear_box(platform::WindowHandle window) {
  platform::PaintSession session = platform::begin_paint(window);
  platform::Rect area = platform::client_rect(window);
  session.canvas.fill_rect(area, platform::rgb(255, 255, 255));
  session.canvas.set_text_colour(platform::rgb(0, 0, 0));
  // The text keeps clear of the question panel on the right.
  platform::Rect text_area{4, 2, area.right * 2 / 3 - 4, area.bottom - 2};
  session.canvas.draw_text(linear_box_text(), text_area, platform::text_word_break);
  platform::end_paint(window, session);
}

}  // namespace

long linear_box_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  switch (message) {
    case platform::msg_create: {
      const platform::Rect area = platform::client_rect(window);
      linear_box_panel = create_question_panel_window(window, linear_box_panel_id, area.right * 2 / 3, 0,
                                                      area.right - area.right * 2 / 3, area.bottom);
      panel_owner = window;
      platform::set_timer(window, linear_box_timer, linear_box_refresh_ms);
      return 0;
    }
    case platform::msg_timer:
      if (wparam == linear_box_timer) platform::invalidate(window);
      return 0;
    case platform::msg_char:
      // The continue button's hot letter works here as on the button.
      continue_hot_letter(static_cast<int>(wparam & 255));
      return 0;
    case platform::msg_paint:
      paint_linear_box(window);
      return 0;
    case platform::msg_destroy:
      platform::kill_timer(window, linear_box_timer);
      if (linear_box == window) linear_box = nullptr;
      // Any window of the class made the panel, which goes with it.
      if (panel_owner == window) {
        linear_box_panel = nullptr;
        panel_owner = nullptr;
      }
      return 0;
    default:
      return platform::default_window_proc(window, message, wparam, lparam);
  }
}

void create_linear_box() {
  if (linear_box != nullptr || play_window == nullptr) return;
  const int width = client_width();
  const int height = 4 * line_unit;
  // With a client height of 600, a toolbar of 40 and a line unit of 20, the box is 80 high and
  // starts at 480. A negative result becomes 0 in the call below.
  const int y = client_height() - toolbar_height - height;
  linear_box = platform::create_window("Linear box", "", platform::style_child | platform::style_visible, 0,
                                       y > 0 ? y : 0, width, height, play_window);
}

void destroy_linear_box() {
  if (linear_box != nullptr) platform::destroy_window(linear_box);
  linear_box = nullptr;
  linear_box_panel = nullptr;
}

std::string linear_box_text() {
  if (page_text_flag() == -1) return {};
  std::string out;
  MarkupReader reader(commentary_text, commentary_length);
  // Items of other kinds are skipped together with any line break they carry, because the test
  // comes before both appends.
  for (MarkupItem item = reader.next(); item.kind != MarkupKind::end_of_text; item = reader.next()) {
    // A word keeps the blank that ended it.
    if (item.kind != MarkupKind::word) continue;
    for (int i = 0; i < item.length; ++i) {
      const char c = item.text[i];
      out += c == page_spade ? 'S' : c == page_heart ? 'H' : c == page_diamond ? 'D' : c == page_club ? 'C' : c;
    }
    if (item.line_break) out += '\n';
  }
  return out;
}
