// The match movie's work above the record: closing the book at a match
// header, the team and player flags, scoring the shown board with its result
// line, and the board commands.
#include "script/match_movie.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "deals/deal_model.h"
#include "lessons/book.h"
#include "lessons/hotspots.h"
#include "platform/controls.h"
#include "script/replay_state.h"
#include "script/script_engine.h"
#include "script/text_copy.h"
#include "script/token_state.h"
#include "shell/pictures.h"
#include "table/play_window.h"
#include "table/toolbar.h"

int chosen_room = -1;
int intro_seen = 0;
REPLAY_STATE(intro_seen);
char player_flag_names[player_flag_limit][20];
int player_flag_count = 0;
char board_player_countries[2][match_board_limit][5][20];
int board_player_flags[2][match_board_limit][5];

namespace {

// "flags\<name>.bmp" for a team or country name made only of letters,
// digits, blanks and "-"; false for any other name (no flag then).
bool flag_path(const char* name, char* path, std::size_t size) {
  if (name[0] == 0) return false;
  for (const char* p = name; *p; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (!(std::isalnum(c) || c == ' ' || c == '-')) return false;
  }
  std::snprintf(path, size, "flags\\%s.bmp", name);
  return true;
}

bool load_flag(const char* name, int slot) {
  delete_slot_picture(slot);
  char path[40];
  if (!flag_path(name, path, sizeof path)) return false;
  const int saved_slot = image_slot;
  copy_text(image_path, sizeof image_path, path);
  image_slot = slot;
  picture_palette_size = 16;
  load_dib(platform::WindowHandle{});
  image_slot = saved_slot;
  return slot_has_picture(slot) == 1;
}

}  // namespace

void reset_match() {
  if (book_open == 1) close_book(0);
  reset_match_record();
  match_editor = 0;
}

void match_header_token(const char* argument) {
  reset_match();
  if (parse_vg(argument)) load_team_flags();
}

int board_swing(int b) {
  const int swing = score_board(b);
  // The line belongs to the end of the board's play (the play result shown).
  if (rating_state < 0) write_result_line(b, swing);
  return swing;
}

void score_shown_board() {
  if (!match_header_seen || pairs_event) return;
  const int b = match_board_index(current_board);
  if (b < 0) return;
  scoring_board_limit = current_board;
  board_swing(b);
  scoring_board_limit = -1;
}

void score_claimed_board() {
  if (!stop_shows_before_next_record(token_end_offset)) return;
  score_shown_board();
}

void load_team_flags() {
  load_flag(team_names[0], 2);
  load_flag(team_names[1], 3);
  if (pairs_event == 1) load_player_flags();
}

void load_player_flags() {
  for (int i = 0; i < player_flag_count; ++i) delete_slot_picture(100 + i);
  player_flag_count = 0;
  if (load_flag("usa", 100)) {
    copy_text(player_flag_names[0], sizeof player_flag_names[0], "USA");
    player_flag_count = 1;
  }
  for (int room = 0; room < 2; ++room)
    for (int b = 0; b < match_board_limit; ++b)
      for (int seat = 1; seat <= 4; ++seat) {
        int& flag = board_player_flags[room][b][seat];
        flag = -1;
        char name[20];
        copy_text(name, sizeof name, board_player_countries[room][b][seat]);
        if (name[0] == 0) continue;
        for (char* p = name; *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
        for (int i = 0; i < player_flag_count && flag < 0; ++i)
          if (std::strcmp(player_flag_names[i], name) == 0) flag = i;
        if (flag >= 0) continue;
        if (player_flag_count >= player_flag_limit) {
          platform::beep();
          continue;
        }
        if (load_flag(board_player_countries[room][b][seat], 100 + player_flag_count)) {
          copy_text(player_flag_names[player_flag_count], sizeof player_flag_names[0], name);
          flag = player_flag_count++;
        }
      }
}

void update_board_title() {
  // The editor's caption goes to the frame window and its speed bar, neither
  // of which exists. The table window is made at start-up once the default
  // book is read (its toolbar depends on the book); here an existing window
  // is made ready for the new script.
  if (play_window) create_play_window();
}

void read_other_room_auction(int room, int board) {
  for (auto& row : other_room_auction)
    for (auto& cell : row) cell = AuctionCall{0, 0};
  other_room_last_row = 0;
  char wanted[16];
  std::snprintf(wanted, sizeof wanted, "%c%d", room == 0 ? 'o' : 'c', board);
  const std::size_t wanted_length = std::strlen(wanted);
  auto name_is = [](const char* p, char a, char b) {
    return std::toupper(static_cast<unsigned char>(p[-2])) == a && std::toupper(static_cast<unsigned char>(p[-1])) == b;
  };
  // From round 1 in the dealer's column (board mod 4 + 1 of West, North,
  // East, South): the first call of every MB behind the room's QX, up to the
  // next QX.
  int row = 1, column = (board % 4 + 4) % 4 + 1;
  bool in_record = false;
  for (const char* p = script_text + 2; (p = std::strchr(p, '|')) != nullptr; ++p) {
    if (name_is(p, 'Q', 'X')) {
      if (in_record) break;
      std::size_t n = 0;
      while (p[1 + n] && p[1 + n] != '|' && p[1 + n] != ',') ++n;
      in_record = n == wanted_length && strncasecmp(p + 1, wanted, n) == 0;
    } else if (in_record && name_is(p, 'M', 'B') && row <= 10) {
      const int c = std::toupper(static_cast<unsigned char>(p[1]));
      const char* strain = (c >= '1' && c <= '7' && p[2]) ? std::strchr("NSHDC", std::toupper(static_cast<unsigned char>(p[2]))) : nullptr;
      AuctionCall call{0, 0};
      if (c == 'P') call = {0, call_pass};
      else if (c == 'D' || c == 'X') call = {0, call_double};
      else if (c == 'R') call = {0, call_redouble};
      else if (strain) call = {c - '0', static_cast<int>(strain - "NSHDC")};
      if (call.call != 0 || call.level != 0) {
        other_room_auction[row][column] = call;
        other_room_last_row = row;
        if (++column > 4) {
          column = 1;
          ++row;
        }
      }
    }
    // Skip the argument: a "|" inside it closes it.
    if (const char* close = std::strchr(p + 1, '|')) p = close;
    else break;
  }
}

void go_to_board(int room, int board) {
  current_room = room;
  current_board = board;
  cancel_link_hover();
  // The page becomes the link to the board's deal record, which is followed.
  std::snprintf(commentary_text, commentary_text_size, "^*G%c%i,", room == 0 ? 'o' : 'c', board);
  commentary_length = static_cast<int>(std::strlen(commentary_text));
  std::snprintf(search_name, sizeof search_name, "%c%i", room == 0 ? 'O' : 'C', board);
  seek_deal_record();
  intro_seen = -1;
  chosen_room = room;
  read_other_room_auction(room, board);
  if (score_view == 0 && match_header_seen && !pairs_event) {
    scoring_board_limit = board - 1;
    match_totals();
  }
  update_board_buttons();
  score_view = 0;
}
