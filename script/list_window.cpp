// The list window's procedure, its scrolling, popup menu and line measure.
#include "script/list_window.h"

#include <algorithm>

#include "platform/canvas.h"
#include "table/play_window.h"

// Holds a list of text lines with a scroll position, and builds a popup menu from the marked ones.
// set_list_text refills the lines and goes back to the top; scroll_list then moves the top line
// within a limit that depends on list_rows_shown, which the create and size messages recompute. A
// right click builds the menu afresh and sends the chosen id back to the window as a command
// message. measure_marked_line uses none of this state.
platform::WindowHandle list_window = nullptr;
std::vector<std::string> list_lines;
int list_top_line = 0;
int list_rows_shown = 1;

namespace {

constexpr int list_line_height = 16;

void list_paint_hook() {}
void list_mouse_hook() {}
void list_command_hook(unsigned) {}

void rows_from_height(platform::WindowHandle window) {
  // A row that fits only in part is not counted: a height of 100 gives 6. The minimum of 1 keeps a
  // page step from becoming zero.
  list_rows_shown = std::max(1, platform::client_rect(window).height() / list_line_height);
}

}  // namespace

void scroll_list(int how, int thumb) {
  // With 25 lines and 10 rows the last top is 15; a list shorter than the window gives 0 and
  // cannot scroll.
  const int last_top = std::max(0, static_cast<int>(list_lines.size()) - list_rows_shown);
  int top = list_top_line;
  switch (how) {
    case list_line_down: ++top; break;
    case list_line_up: --top; break;
    case list_page_down: top += list_rows_shown; break;
    case list_page_up: top -= list_rows_shown; break;
    case list_thumb: top = thumb; break;
    default: return;
  }
  top = std::clamp(top, 0, last_top);
  if (top == list_top_line) return;
  list_top_line = top;
  if (list_window != nullptr) platform::invalidate(list_window);
}

long list_window_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  switch (message) {
    case platform::msg_create:
    case platform::msg_size:
      rows_from_height(window);
      return 0;
    case platform::msg_paint: {
      platform::PaintSession session = platform::begin_paint(window);
      list_paint_hook();
      platform::end_paint(window, session);
      return 0;
    }
    case platform::msg_left_down:
      list_mouse_hook();
      return 0;
    case platform::msg_right_down: {
      // The 16-bit halves are signed, so 0xFFFF means -1 and not 65535.
      const int x = static_cast<std::int16_t>(lparam & 0xFFFF);
      const int y = static_cast<std::int16_t>((lparam >> 16) & 0xFFFF);
      if (const unsigned id = platform::track_popup_menu(window, list_popup_items(), x, y); id != 0)
        platform::send_message(window, platform::msg_command, id);
      return 0;
    }
    case platform::msg_command:
      list_command_hook(platform::low_word(wparam));
      return 0;
    case platform::msg_destroy:
      if (list_window == window) list_window = nullptr;
      return 0;
    default:
      return platform::default_window_proc(window, message, wparam, lparam);
  }
}

void create_list_window(std::string_view text) {
  // The text is replaced before the window test, so a call while the window exists still changes
  // the lines.
  set_list_text(text);
  if (list_window != nullptr || play_window == nullptr) return;
  list_window = platform::create_window("Movi Name", "", platform::style_child | platform::style_visible, 0, 0, 240,
                                        10 * list_line_height, play_window);
}

void destroy_list_window() {
  if (list_window != nullptr) platform::destroy_window(list_window);
  list_window = nullptr;
}

void set_list_text(std::string_view text) {
  list_lines.clear();
  list_top_line = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    // Blank lines inside the text are kept, but a line end at the very end adds no empty line:
    // "a\n" gives one line.
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    list_lines.emplace_back(text.substr(start, end - start));
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
}

std::vector<platform::MenuItem> list_popup_items() {
  std::vector<platform::MenuItem> items;
  for (const std::string& line : list_lines) {
    if (line.size() < 2 || line[0] != '@' || (line[1] != 'P' && line[1] != 'R')) continue;
    std::string text = line.substr(2);
    for (char& c : text) {
      switch (c) {
        case 6: c = 'S'; break;
        case 3: c = 'H'; break;
        case 4: c = 'D'; break;
        case 5: c = 'C'; break;
        default: break;
      }
    }
    items.push_back({list_menu_first_id + static_cast<unsigned>(items.size()), text});
  }
  return items;
}

// A font change affects the width, so the line is measured in runs between marks: "ab~cd" is "ab"
// in the base font plus "cd" in bold.
int measure_marked_line(platform::Canvas& dc, const platform::FontSpec& base, std::string_view line) {
  platform::FontSpec spec = base;
  bool bold = base.weight >= 700;
  int width = 0;
  std::size_t start = 0;
  auto measure_run = [&](std::size_t end) {
    if (end <= start) return;
    dc.select_font(platform::Font(spec));
    width += dc.text_extent(line.substr(start, end - start)).width;
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c != '~' && c != '^' && c != '`') continue;
    measure_run(i);
    if (c == '~') {
      bold = !bold;
      // Switching bold off gives 400 whatever the base weight was, so a base of 500 is not
      // restored by a second "~".
      spec.weight = bold ? 700 : 400;
    }
    if (c == '^') spec.italic = !spec.italic;
    if (c == '`') spec.underline = !spec.underline;
    start = i + 1;
  }
  measure_run(line.size());
  return width;
}
