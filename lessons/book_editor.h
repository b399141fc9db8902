// The book editor (command 1079, which no control sends): the modal dialog
// "OpenBook" showing the book's header and its chapter list, and for the
// chapter chosen in the list its title, file, flag, start step and start
// page. Reading the fields back into the book is a step of its own, which
// nothing in the program calls.
#pragma once

#include <cstdint>

#include "platform/window.h"

enum : unsigned {
  book_editor_chapters_id = 101,  // list box of the chapter titles
  book_editor_start_step_id = 102,
  book_editor_title_id = 103,
  book_editor_code_id = 104,
  book_editor_picture_id = 105,
  book_editor_chapter_title_id = 106,  // at most 59 characters
  book_editor_chapter_file_id = 107,   // at most 19 characters
  book_editor_start_page_id = 109,
  book_editor_flag_id = 113,           // check box
};

// Runs the dialog over the table window; its result (OK 1, Cancel 2).
int open_book_editor();
long book_editor_proc(platform::WindowHandle dialog, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);
// The chapter the dialog shows (its list's selection); -1 without one.
extern int book_editor_chapter;
// Copies the header fields and the shown chapter's fields of the dialog into
// the book: texts cut to their fields, the flag 1 or 0, numbers that are not
// numbers left as they were.
void read_book_editor_fields(platform::WindowHandle dialog);
