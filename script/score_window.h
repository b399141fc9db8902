// The score window of the match editor ("New Score Window"): a list of 12
// board rows from resume_first_board; Up and Down choose a board within
// first_board..last_board and Enter loads it. Nothing in the running system
// creates it (only the editor would); its click and paint hooks are empty.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/window.h"

namespace platform { class Canvas; }

inline constexpr int score_list_rows = 12;
extern platform::WindowHandle score_window;  // null while there is none

long score_window_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);
// Makes the window as a child of the table window (no caller).
void create_score_window();
void destroy_score_window();
// The board shown in a row (0 to 11), 0 for a row past last_board.
int score_list_board(int row);
// Up and Down move current_board (and resume_board) by one, keeping it in the
// rows shown by scrolling resume_first_board; Enter calls load_table.
void score_window_key(unsigned virtual_key);
// "%c: %s": the seat's letter and its player on the current board in the
// current room; the empty text when the board has no such name.
void seat_name_line(int seat, char* out, std::size_t size);
// The four seat lines one under another from (x, y), one text line apart.
void paint_seat_names(platform::Canvas& dc, int x, int y);
