// Lesson steps that nothing in the program calls: the renumbering of named
// page marks, the match-movie window's place in a frame, the visibility
// toggle of the authoring windows, the card-button test of a page record,
// and a dialog procedure that only ends its dialog.
#pragma once

#include <cstdint>

#include "platform/window.h"

struct PageMark {
  char name[20];
  int page;
};
inline constexpr int page_mark_limit = 100;
// The named page marks of a deal file; nothing in this program fills them.
extern PageMark page_marks[page_mark_limit];
extern int page_mark_count;

// Adds 1 to the page of every named mark at or after `page` (a page was put in).
void renumber_page_marks(int page);

// Fills the frame's client area with the table window and shows it; nothing
// without a frame or a table window.
void show_movie_window(platform::WindowHandle frame);

// Shows each of the editor panel, the question box and the annotation window
// that exists and is hidden, and hides each one that is shown.
void toggle_authoring_windows();

// 1 when card button `button` (0 to 25: 13 per hand) of the current question
// shows a card whose holder in the current page record is a shown hand; 0
// without a card, a question or a page.
int card_button_allowed(int button);

// A dialog procedure that ends its dialog with the id of OK or Cancel.
long end_dialog_proc(platform::WindowHandle dialog, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);
