// The commentary panel under the table ("Linear box"): the page text as plain
// lines, a question panel child ("Quest Innr"), the continue button's hot
// letter, and a timer that refreshes the text while the movie runs. Nothing
// in the running system creates it. A KT token (text flag -1) hides the page
// text here and only here.
#pragma once

#include <cstdint>
#include <string>

#include "platform/window.h"

inline constexpr unsigned linear_box_timer = 1;
inline constexpr unsigned linear_box_refresh_ms = 250;
inline constexpr unsigned linear_box_panel_id = 0;
extern platform::WindowHandle linear_box;        // null while there is none
extern platform::WindowHandle linear_box_panel;  // its question panel

long linear_box_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);
// Makes the panel along the bottom of the table window, above the toolbar (no caller).
void create_linear_box();
void destroy_linear_box();
// The page text as the panel shows it: the words of the mark-up with their
// blanks, a line break where the text has one, the suit bytes as S, H, D, C;
// empty while the text flag is -1 (after KT).
std::string linear_box_text();
