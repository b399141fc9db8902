// The score window's procedure, its board list and the seat-name lines.
#include "script/score_window.h"

#include <cstdio>

#include "platform/canvas.h"
#include "script/dormant_tools.h"
#include "script/match_record.h"
#include "shell/language_tables.h"
#include "table/play_window.h"

platform::WindowHandle score_window = nullptr;

namespace {

void score_click_hook() {}
void score_paint_hook() {}

}  // namespace

long score_window_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  switch (message) {
    case platform::msg_key_down:
      score_window_key(static_cast<unsigned>(wparam));
      return 0;
    case platform::msg_left_down:
    case platform::msg_left_double_click:
      score_click_hook();
      return 0;
    case platform::msg_paint: {
      // The paint session is opened and closed although the hook draws nothing: this marks the
      // window as painted, and without it paint messages would keep coming.
      platform::PaintSession session = platform::begin_paint(window);
      score_paint_hook();
      platform::end_paint(window, session);
      return 0;
    }
    case platform::msg_destroy:
      // Also covers a window destroyed along with its parent, without destroy_score_window; the
      // comparison keeps another window's end from clearing the handle.
      if (score_window == window) score_window = nullptr;
      return 0;
    default:
      return platform::default_window_proc(window, message, wparam, lparam);
  }
}

void create_score_window() {
  if (score_window != nullptr || play_window == nullptr) return;
  score_window = platform::create_window("New Score Window", "Score", platform::style_child | platform::style_visible,
                                         0, 0, 200, 16 * score_list_rows, play_window);
}

void destroy_score_window() {
  if (score_window != nullptr) platform::destroy_window(score_window);
  score_window = nullptr;
}

int score_list_board(int row) {
  if (row < 0 || row >= score_list_rows) return 0;
  // With resume_first_board 5 and last_board 14, row 9 gives board 14, while rows 10 and 11 give
  // 0.
  const int board = resume_first_board + row;
  return board >= first_board && board <= last_board ? board : 0;
}

void score_window_key(unsigned virtual_key) {
  if (virtual_key == platform::key_return) {
    load_table();
    return;
  }
  int board = current_board;
  if (virtual_key == platform::key_up && board > first_board) --board;
  else if (virtual_key == platform::key_down && board < last_board) ++board;
  else return;
  current_board = resume_board = board;
  if (board < resume_first_board) resume_first_board = board;
  // Scrolls just far enough to make the board the bottom row: from a first row of 1, board 13
  // gives 13 - 12 + 1 = 2, so boards 2 to 13 show.
  if (board >= resume_first_board + score_list_rows) resume_first_board = board - score_list_rows + 1;
  if (score_window != nullptr) platform::invalidate(score_window);
}

void seat_name_line(int seat, char* out, std::size_t size) {
  const int b = match_board_index(current_board);
  // Any value other than 1 counts as the open room, which keeps the table index at 0 or 1.
  const int room = current_room == 1 ? 1 : 0;
  // Must come before the first write, since a buffer of size 0 has no room even for the closing
  // zero.
  if (size == 0) return;
  out[0] = 0;
  if (b < 0 || seat < 1 || seat > 4 || board_player_names[room][b][seat][0] == 0) return;
  // The letter of the student's language; the English one before a language is set.
  const char letter = seat_names[seat][0] ? seat_names[seat][0] : " SWNE"[seat];
  std::snprintf(out, size, "%c: %s", letter, board_player_names[room][b][seat]);
}

void paint_seat_names(platform::Canvas& dc, int x, int y) {
  const int line = dc.text_metrics().height;
  for (int seat = 1; seat <= 4; ++seat) {
    // A stored name has at most 19 characters, so with the letter, colon, blank and closing zero a
    // line needs 23 bytes.
    char text[40];
    seat_name_line(seat, text, sizeof text);
    if (text[0]) dc.text_out(x, y, text);
    // Moves down for an empty seat as well, so each seat keeps its own line whichever names are
    // missing.
    y += line;
  }
}
