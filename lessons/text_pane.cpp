// The deal-text pane's scrolling (see the header). The line table is read
// only below text_line_count and inside script_text.
#include "lessons/text_pane.h"

#include <algorithm>

#include "deals/deal_file.h"
#include "lessons/book_file.h"
#include "script/script_buffers.h"
#include "table/play_window.h"
#include "table/toolbar.h"

platform::WindowHandle deal_text_pane = nullptr;
int text_line_starts[text_line_limit];
int text_line_count = 0;
int text_pane_scroll = 0;

namespace {

int line_count() { return std::clamp(text_line_count, 0, text_line_limit); }

// A line with no text but blanks, or one holding a page command byte.
bool marker_or_empty_line(int line) {
  const int start = std::clamp(text_line_starts[line], 0, script_text_size - 1);
  const int end = line + 1 < line_count() ? std::clamp(text_line_starts[line + 1], start, script_text_size - 1)
                                          : script_text_size - 1;
  bool empty = true;
  for (int i = start; i < end && script_text[i] != 0; ++i) {
    const unsigned char c = static_cast<unsigned char>(script_text[i]);
    if (c == 1 || c == 18 || c == 19 || c == 20) return true;
    if (c != ' ' && c != '\r' && c != '\n') empty = false;
  }
  return empty;
}

// The line that holds the offset: the last one starting at or before it.
int line_of_offset(int offset) {
  int line = 0;
  for (int i = 0; i < line_count() && text_line_starts[i] <= offset; ++i) line = i;
  return line;
}

}  // namespace

int text_pane_top_line(int first_line, int top, int lines_shown) {
  if (first_line >= top && first_line < top + std::max(lines_shown, 1)) return top;
  int line = std::clamp(first_line, 0, std::max(line_count() - 1, 0));
  while (line > 0 && marker_or_empty_line(line - 1)) --line;
  return line;
}

void scroll_text_to_page() {
  if (!platform::is_window(deal_text_pane)) return;
  if (current_page < 0 || current_page > page_last || page_records[current_page] == nullptr) return;
  if (line_count() == 0) return;
  const int lines_shown = platform::client_rect(deal_text_pane).height() / line_unit;
  const int first_line = line_of_offset(std::max(page_records[current_page]->text_start, 0));
  resume_step = text_pane_top_line(first_line, resume_step, lines_shown);
  text_pane_scroll = resume_step;
  platform::invalidate(deal_text_pane);
  update_step_buttons();
}
