// The deal-text pane of a deal read as text: a separate pane listing the
// deal's text line by line, scrolled so that the current page shows. Nothing
// in the program creates the pane or fills its table of line starts.
#pragma once

#include "platform/window.h"

extern platform::WindowHandle deal_text_pane;  // null: there is none
inline constexpr int text_line_limit = 5000;
extern int text_line_starts[text_line_limit];  // offset in script_text of each line
extern int text_line_count;
extern int text_pane_scroll;  // the pane's vertical scroll position, in lines

// The top line that shows `first_line` in a pane of `lines_shown` lines whose
// top line is `top`: `top` when the line already shows, else the line
// itself, moved up over the lines before it that hold page markers or are
// empty.
int text_pane_top_line(int first_line, int top, int lines_shown);

// Keeps the current page's first line in the pane (its top line is
// resume_step), sets the scroll position, repaints the pane and refreshes
// the toolbar. Nothing without the pane or a current page.
void scroll_text_to_page();
