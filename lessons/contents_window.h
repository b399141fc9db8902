// The book's contents as a child window of its own (class "Contents window"):
// the title picture over cyan above a list box of the chapter titles. The
// contents step always shows the contents in the table window instead (it
// makes the table window first), so only open_contents_window makes one.
#pragma once

#include <cstdint>

#include "platform/window.h"

inline constexpr const char* contents_window_class = "Contents window";
constexpr unsigned contents_list_id = 101;
constexpr int contents_list_rows = 10;  // the list is at most this many line units high

extern platform::WindowHandle contents_window;  // null while there is none

// Shows the window inside parent over its whole client area, the current
// chapter selected; an open one is kept. Null without a parent.
platform::WindowHandle open_contents_window(platform::WindowHandle parent);
// The chapter of each list row (chapters without a title are not listed).
int contents_row_chapter(int row);

long contents_window_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam,
                          std::intptr_t lparam);
