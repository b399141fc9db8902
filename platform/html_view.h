// A view of HTML text inside a window. It shows the text's own words and
// formatting only: no script runs, and nothing is loaded, from the network
// or from disk (pictures, style sheets and frames stay empty). A link that
// is clicked is handed to the desktop's browser when it is an http or https
// address, and is otherwise ignored.
#pragma once

#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/window.h"

namespace platform {

// A view filling `rect` of the parent's client area; null without a parent.
WindowHandle create_html_view(WindowHandle parent, unsigned id, const Rect& rect);
// Replaces what the view shows by the HTML text (Windows-1252 bytes).
void set_html_view_text(WindowHandle view, std::string_view html);
// The words the view shows, without the mark-up.
std::string html_view_plain_text(WindowHandle view);
void move_html_view(WindowHandle view, const Rect& rect);
// What a click on a link to `address` does: true when the address went to
// the desktop's browser.
bool follow_html_view_link(WindowHandle view, std::string_view address);

}  // namespace platform
