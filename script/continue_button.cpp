// The continue button: made at an AQ stop, moved with every layout change,
// captioned with the stop's text and its first letter as the hot letter,
// destroyed when the script stops anywhere else.
#include "script/continue_button.h"

#include <cctype>

#include "platform/controls.h"
#include "table/play_window.h"
#include "table/table_fonts.h"

platform::WindowHandle continue_button = nullptr;
int continue_row = 26;
int continue_letter = 0;
int continue_button_shown = 0;
char continue_caption[200];

namespace {

platform::WindowProc button_own_proc = nullptr;

bool is_hot_letter(int ch) {
  return continue_letter != 0 && std::toupper(static_cast<unsigned char>(ch)) == continue_letter;
}

}  // namespace

void place_continue_button() {
  if (!play_window) return;
  const int W = client_width();
  const int H = client_height() - toolbar_height;
  const int x = static_cast<int>(W * 0.4);
  const int width = static_cast<int>(W * 0.2);
  const int height = static_cast<int>(line_unit * 1.5);
  // The row in 26ths of the drawing height, kept at least 5 pixels above the toolbar.
  double row = H / 26.0 * continue_row;
  if (row < 0) row = 0;
  const double lowest = H - 5 - 1.5 * line_unit;
  const int y = static_cast<int>(row < lowest ? row : lowest);
  if (!continue_button) {
    continue_button = platform::create_push_button(play_window, continue_button_id, "", x, y, width, height, false);
    if (!continue_button) return;
    button_own_proc = platform::set_window_proc(continue_button, continue_button_proc);
  } else {
    platform::move_window(continue_button, x, y, width, height);
    platform::invalidate(continue_button);
  }
  platform::set_control_font(continue_button, ui_font);
}

void show_continue_button(const char* caption) {
  // One "&" marks the hot letter; any "&" of the caption itself is doubled so
  // that it shows as written and makes no further shortcut.
  std::size_t at = 0;
  continue_caption[at++] = '&';
  for (const char* p = caption; *p && at + 2 < sizeof continue_caption; ++p) {
    if (*p == '&') continue_caption[at++] = '&';
    continue_caption[at++] = *p;
  }
  continue_caption[at] = 0;
  continue_button_shown = 1;
  if (!continue_button) return;
  platform::set_window_text(continue_button, continue_caption);
  platform::update_window(play_window);
  platform::show_window(continue_button, platform::Show::normal);
}

void destroy_continue_button() {
  continue_button_shown = 0;
  continue_caption[0] = 0;
  if (!continue_button) return;
  platform::WindowHandle button = continue_button;
  continue_button = nullptr;
  if (button_own_proc) platform::set_window_proc(button, button_own_proc);
  button_own_proc = nullptr;
  platform::destroy_window(button);
}

void continue_hot_letter(int ch) {
  if (continue_button_shown && is_hot_letter(ch)) continue_movie();
}

long continue_button_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam,
                          std::intptr_t lparam) {
  if (message == platform::msg_char && is_hot_letter(static_cast<int>(wparam & 255))) {
    continue_movie();
    return 0;
  }
  return button_own_proc ? platform::call_window_proc(button_own_proc, window, message, wparam, lparam) : 0;
}
