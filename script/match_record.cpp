// The match record's readers and the scoring of boards and totals.
// Invariant: every number read from a match token is kept within its range
// before it is used, and every per-board write stays inside 0 .. last_board -
// first_board, which is below 64.
#include "script/match_record.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "deals/deal_model.h"
#include "deals/scoring.h"
#include "script/letters.h"
#include "script/text_copy.h"
#include "script/token_state.h"
#include "shell/language_tables.h"
#include "script/replay_state.h"

// The match record, for the snapshots of stepping back.
REPLAY_STATE(event_title, event_segment, scoring_form, pairs_event, first_board, last_board, current_board,
             current_room, team_names, carry_overs, team_totals, bam_pushes, match_header_seen, closed_room_pass,
             players_given, scoring_board_limit, board_result_line, player_names, board_player_names,
             board_tricks_needed, board_strains, board_declarers, board_doubling, board_tricks_made, board_swings,
             board_numbers, board_mp_texts, other_room_last_row, resume_first_board, resume_board);

char event_title[50] = "Untitled match";
char event_segment[20] = "Untitled segment";
// 0 scores boards in IMPs, 1 as board-a-match (won, lost or pushed).
int scoring_form = 0;
int pairs_event = 0;
int first_board = 1;
int last_board = 64;
int current_board = 0;
int current_room = 0;
char team_names[2][20] = {"Team 1", "Team 2"};
int carry_overs[2];
int team_totals[2];
int bam_pushes = 0;
int match_header_seen = 0;
// 2 means that only the closed room is being read in: the open room's results and names are then
// kept by the reset and the readers. A title beginning with "!" sets 1.
int closed_room_pass = 0;
int players_given = 0;
// A board number, not an index, at which the next match_totals stops; that call sets it back to
// -1, which means no limit.
int scoring_board_limit = -1;
int match_editor = 0;
char board_result_line[52];
// The third-level arrays of seats have five places because seats count from 1; place 0 holds no
// player.
char player_names[2][5][50];
char board_player_names[2][match_board_limit][5][20];
// Per room (0 open, 1 closed) and board index: 7 to 13 for a contract, 0 for a passed-out board,
// -1 for no result.
int board_tricks_needed[2][match_board_limit];
int board_strains[2][match_board_limit];
int board_declarers[2][match_board_limit];
// 0 undoubled, 2 doubled, 4 redoubled.
int board_doubling[2][match_board_limit];
// -1 means no result yet; score_board gives a swing only when both rooms hold 0 or more.
int board_tricks_made[2][match_board_limit];
// Above 0 the swing belongs to team 0, below 0 to team 1.
int board_swings[match_board_limit];
int board_numbers[match_board_limit];
char board_mp_texts[2][match_board_limit][10];
int other_room_last_row = 0;
int resume_first_board = 1;
int resume_board = 1;

namespace {

// The next comma-separated field of p, advanced past its comma; at most
// size - 1 characters kept. False, with out untouched, when the argument
// had already ended.
bool next_field(const char*& p, char* out, std::size_t size) {
  // An empty field between two commas counts as a field and gives an empty text, but nothing
  // behind a last comma does: "a," holds one field, not two.
  if (*p == 0) return false;
  std::size_t n = 0;
  while (*p && *p != ',') {
    // Characters beyond the size are dropped yet still passed over, so the next call starts at the
    // right field.
    if (n + 1 < size) out[n++] = *p;
    ++p;
  }
  out[n] = 0;
  if (*p == ',') ++p;
  return true;
}

int stored_boards() { return last_board - first_board + 1; }

bool merging_closed_room() { return closed_room_pass == 2; }

void clear_room_result(int room, int b) {
  board_tricks_needed[room][b] = -1;
  board_tricks_made[room][b] = -1;
  board_strains[room][b] = 0;
  board_doubling[room][b] = 0;
  board_declarers[room][b] = 0;
}

// One room's field of RS at p (up to its comma, which is passed).
void read_room_result(const char*& p, int room, int b) {
  // While only the closed room is read in, an open-room field is still parsed to move p past it,
  // but its values are not stored.
  const bool store = !merging_closed_room() || room == 1;
  // Starting from the stored values means that an empty field changes nothing, and that a strain
  // or declarer letter that is not recognised keeps the former one.
  int needed = board_tricks_needed[room][b], made = board_tricks_made[room][b];
  int strain = board_strains[room][b], declarer_seat = board_declarers[room][b];
  int doubled = board_doubling[room][b];
  if (*p == 'P') {
    needed = 0;
    made = 0;
  } else if (*p >= '1' && *p <= '7') {
    // The level counts tricks above six: "4SW+1" needs 4 + 6 = 10 and makes 11, "3NN-2" needs 9
    // and makes 7.
    needed = *p - '0' + 6;
    ++p;
    if (*p && *p != ',') {
      // strchr also finds the ending zero of its string, hence the test of the character itself.
      // Only capitals match, but the character is passed over either way.
      if (const char* s = std::strchr("NSHDC", *p); s && *p) strain = static_cast<int>(s - "NSHDC");
      ++p;
    }
    if (*p && *p != ',') {
      if (const int seat = seat_of_letter(*p); seat && *p >= 'A' && *p <= 'Z') declarer_seat = seat;
      ++p;
    }
    doubled = 0;
    if (upper_letter(*p) == 'X') {
      doubled = 2;
      ++p;
      if (upper_letter(*p) == 'X') {
        doubled = 4;
        ++p;
      }
    }
    if (*p == '+' || *p == '-') {
      const int sign = *p == '-' ? -1 : 1;
      const int tricks = needed + sign * match_number(p + 1, 0, 13);
      // A result of fewer than none or more than thirteen tricks is no result.
      made = (tricks >= 0 && tricks <= 13) ? tricks : -1;
    } else if (*p == 0 || *p == ',') {
      // A contract with nothing behind it has no result yet, so the board stays unscored.
      made = -1;
    } else {
      // Another character here, such as "=", means that the contract was made exactly.
      made = needed;
    }
  } else if (*p != ',' && *p != 0) {
    needed = made = -1;  // a field that is no result
  }
  while (*p && *p != ',') ++p;
  if (*p == ',') ++p;
  if (!store) return;
  board_tricks_needed[room][b] = needed;
  board_tricks_made[room][b] = made;
  board_strains[room][b] = strain;
  board_declarers[room][b] = declarer_seat;
  board_doubling[room][b] = doubled;
}

}  // namespace

void read_board_result(const char* text, int room, int b) {
  if (room < 0 || room > 1 || b < 0 || b >= match_board_limit) return;
  const char* p = text;
  read_room_result(p, room, b);
}

int match_board_index(int board) {
  // Wide arithmetic: a board number from a script may be any int.
  const long long b = static_cast<long long>(board) - first_board;
  // With boards 17 to 32, board 20 gives index 3, while 16 and 33 give -1.
  return (b >= 0 && b < match_board_limit && b < stored_boards()) ? static_cast<int>(b) : -1;
}

// Reads a number after optional blanks and one sign, stops at the first character that is no
// digit, and clamps the value to low and high. Text without digits counts as 0 before the clamp,
// so "abc" with the range 1 to 9 gives 1.
int match_number(const char* text, int low, int high) {
  const char* p = text;
  while (*p == ' ' || *p == '\t') ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  // Digits stop being added once the value reaches ten thousand million, so a digit string of any
  // length stays far inside the wide type and still clamps to the right end.
  long long value = 0;
  for (; *p >= '0' && *p <= '9'; ++p)
    if (value < 10000000000LL) value = value * 10 + (*p - '0');
  if (negative) value = -value;
  if (value < low) return low;
  if (value > high) return high;
  return static_cast<int>(value);
}

// closed_room_pass is left alone here, because it decides what survives: at 2 the open room's
// player names and results stay, ready for the closed room's to be added.
void reset_match_record() {
  first_board = 1;
  current_board = 1;
  last_board = 64;
  current_room = 0;
  card_list[0] = 0;
  call_count = 0;
  claimed_tricks = -1;
  pairs_event = 0;
  scoring_form = 0;
  selected_rank = 15;
  sd_empty = 0;
  no_vulnerability = 0;
  copy_text(event_title, sizeof event_title, "Untitled match");
  copy_text(event_segment, sizeof event_segment, "Untitled segment");
  copy_text(team_names[0], sizeof team_names[0], "Team 1");
  copy_text(team_names[1], sizeof team_names[1], "Team 2");
  carry_overs[0] = carry_overs[1] = 0;
  team_totals[0] = team_totals[1] = 0;
  bam_pushes = 0;
  match_header_seen = 0;
  scoring_board_limit = -1;
  board_result_line[0] = 0;
  other_room_last_row = 0;
  for (int room = merging_closed_room() ? 1 : 0; room < 2; ++room)
    for (int seat = 1; seat <= 4; ++seat)
      copy_text(player_names[room][seat], sizeof player_names[room][seat], seat_names[seat]);
  for (int b = 0; b < match_board_limit; ++b) {
    if (!merging_closed_room()) clear_room_result(0, b);
    // Clearing sets the tricks to -1 rather than 0, since 0 tricks made would count as a result in
    // score_board.
    clear_room_result(1, b);
    board_numbers[b] = 0;
    for (auto& room : board_player_names)
      for (auto& name : room[b]) name[0] = 0;
    board_swings[b] = 0;
    board_mp_texts[0][b][0] = board_mp_texts[1][b][0] = 0;
  }
}

// The fields come in a fixed order: title, segment, form, first board, last board, team,
// carry-over, team, carry-over. An argument that ends before the second team gives false; the
// fields read until then stay stored, but match_header_seen is not set.
bool parse_vg(const char* argument) {
  if (closed_room_pass != 2) closed_room_pass = 0;
  const char* p = argument;
  char field[50];
  if (!next_field(p, field, sizeof field)) return false;
  copy_text(event_title, sizeof event_title, field);
  if (field[0] == '!' && closed_room_pass == 0) closed_room_pass = 1;
  if (!next_field(p, event_segment, sizeof event_segment)) return false;
  if (!next_field(p, field, sizeof field)) return false;
  const int form = upper_letter(field[0]);
  // A form other than B or P leaves both flags 0, which is a team match scored in IMPs.
  scoring_form = form == 'B' ? 1 : 0;
  pairs_event = form == 'P' ? 1 : 0;
  char first[11], last[11];
  if (!next_field(p, first, sizeof first) || !next_field(p, last, sizeof last)) return false;
  // The board range is kept inside the record: at least board 1, at most 64
  // boards, the last never before the first.
  first_board = match_number(first, 1, match_board_number_max - match_board_limit);
  // "10" and "5" become boards 10 to 10, and "60" and "200" become 60 to 123, provided
  // match_board_number_max allows them. first_board was held 64 below that maximum, so the longest
  // range still stays under it.
  last_board = match_number(last, 0, match_board_number_max);
  if (last_board < first_board) last_board = first_board;
  if (last_board > first_board + match_board_limit - 1) last_board = first_board + match_board_limit - 1;
  current_board = first_board;
  if (!next_field(p, team_names[0], sizeof team_names[0])) return false;
  char number[31];
  if (!next_field(p, number, sizeof number)) return false;
  carry_overs[0] = match_number(number, -match_carry_over_max, match_carry_over_max);
  if (!next_field(p, team_names[1], sizeof team_names[1])) return false;
  // Missing carry-overs count as 0.
  carry_overs[1] = next_field(p, number, sizeof number)
                       ? match_number(number, -match_carry_over_max, match_carry_over_max)
                       : 0;
  picture_name[0] = 0;
  resume_first_board = resume_board = first_board;
  match_header_seen = 1;
  // The totals are made last because they need the board range and both carry-overs.
  match_totals();
  return true;
}

void parse_pn(const char* argument) {
  if (argument[0] == 0) {
    players_given = 0;
    return;
  }
  players_given = 1;
  // Once a match header has been seen, names that the argument leaves out keep their earlier
  // values; without one, the old names go first.
  if (match_editor != 1 && !match_header_seen && !merging_closed_room())
    for (auto& room : player_names)
      for (auto& name : room) name[0] = 0;
  const char* p = argument;
  for (int i = 0; i < 8; ++i) {
    char name[50];
    if (!next_field(p, name, sizeof name)) break;
    // The first four names are the open room's and the next four the closed room's: i = 5 is room
    // 1, seat 2.
    const int room = i / 4;
    // The skip comes after next_field, so the open room's four names are used up and the closed
    // room's still fall on the right seats.
    if (merging_closed_room() && room == 0) continue;
    copy_text(player_names[room][i % 4 + 1], sizeof player_names[0][0], name);
  }
}

void parse_rs(const char* argument) {
  const char* p = argument;
  // Fields alternate between open and closed room, board by board from first_board. Boards behind
  // the argument's end keep the results they had.
  for (int b = 0; b < stored_boards() && *p; ++b) {
    read_room_result(p, 0, b);
    if (*p) read_room_result(p, 1, b);
    // A result that the argument's end closes is complete: it is scored.
    score_board(b);
  }
  // The first scoring in the loop uses up a pending scoring_board_limit, so this call totals the
  // whole range.
  match_totals();
}

void parse_mp(const char* argument) {
  const char* p = argument;
  for (int b = 0; b < stored_boards(); ++b)
    for (int room = 0; room < 2; ++room)
      if (!next_field(p, board_mp_texts[room][b], sizeof board_mp_texts[room][b])) return;
}

void parse_bn(const char* argument) {
  const char* p = argument;
  char number[10];
  for (int b = 0; b < stored_boards(); ++b) {
    if (!next_field(p, number, sizeof number)) return;
    board_numbers[b] = match_number(number, 0, match_board_number_max);
  }
}

void parse_pw(const char* argument) {
  const char* p = argument;
  int room = 0;
  // A leading "~" marks the closed room's names; without it they are the open room's.
  if (*p == '~') {
    room = 1;
    ++p;
  }
  for (int b = 0; b < stored_boards(); ++b)
    for (int seat = 1; seat <= 4; ++seat) {
      char* name = board_player_names[room][b][seat];
      if (!next_field(p, name, sizeof board_player_names[room][b][seat])) return;
      // An empty name repeats the same seat's name from the board before, so a pair staying at the
      // table is written once. On the first board there is nothing to repeat and the name stays
      // empty.
      if (name[0] == 0 && b > 0) copy_text(name, sizeof board_player_names[0][0][0], board_player_names[room][b - 1][seat]);
    }
}

void parse_ob(const char* argument) {
  // Calls go into the grid from other_room_row and other_room_column on, which keep their place
  // between calls, so a later argument continues the auction. Characters that form no call are
  // passed over.
  for (const char* p = argument; *p; ++p) {
    const int c = upper_letter(*p);
    AuctionCall made{0, 0};
    if (c == 'P') made = {0, call_pass};
    else if (c == 'D' || c == 'X') made = {0, call_double};
    else if (c == 'R') made = {0, call_redouble};
    else if (c >= '1' && c <= '7' && p[1]) {
      const char* strain = std::strchr("NSHDC", upper_letter(p[1]));
      // The strain letter is used up even when it is not known, so it can't be read again as a
      // call, as the D of a diamond bid would be.
      ++p;
      if (!strain) continue;
      made = {c - '0', static_cast<int>(strain - "NSHDC")};
    } else {
      continue;
    }
    // The other room's grid holds ten rounds; later calls are dropped.
    if (other_room_row < 1 || other_room_row > 10 || other_room_column < 1 || other_room_column > 4) return;
    other_room_auction[other_room_row][other_room_column] = made;
    other_room_last_row = other_room_row;
    if (++other_room_column > 4) {
      other_room_column = 1;
      ++other_room_row;
    }
    // The place behind the last call is emptied, so no call of an earlier auction follows on from
    // this one.
    if (other_room_row <= 10) other_room_auction[other_room_row][other_room_column] = AuctionCall{0, 0};
  }
}

// Scores both rooms of board index b, stores the swing and renews the totals. A board lacking
// either result gets swing 0, which also removes an earlier swing.
int score_board(int b) {
  if (b < 0 || b >= match_board_limit || b >= stored_boards()) return 0;
  if (board_tricks_made[0][b] < 0 || board_tricks_made[1][b] < 0) {
    board_swings[b] = 0;
    match_totals();
    return 0;
  }
  // contract_score takes no arguments, so each room's result is put into the table's own globals.
  // They are saved here and must be restored in the same order, or the deal on the table would
  // change.
  const int saved[9] = {doubling, ns_tricks, tricks_needed, declarer, trump,
                        current_board, dealer, ns_vulnerable, ew_vulnerable};
  int scores[2];
  for (int room = 0; room < 2; ++room) {
    doubling = board_doubling[room][b];
    ns_tricks = board_tricks_made[room][b];
    tricks_needed = board_tricks_needed[room][b];
    declarer = board_declarers[room][b];
    trump = board_strains[room][b];
    // The board number must be set before board_dealer_vulnerability, which takes no argument
    // either.
    current_board = b + first_board;
    board_dealer_vulnerability();
    scores[room] = contract_score();
  }
  doubling = saved[0];
  ns_tricks = saved[1];
  tricks_needed = saved[2];
  declarer = saved[3];
  trump = saved[4];
  current_board = saved[5];
  dealer = saved[6];
  ns_vulnerable = saved[7];
  ew_vulnerable = saved[8];
  auto north_south = [](int seat) { return seat == 1 || seat == 3; };
  // Open room North-South minus closed room North-South.
  const int difference = (north_south(board_declarers[0][b]) ? scores[0] : -scores[0]) +
                         (north_south(board_declarers[1][b]) ? -scores[1] : scores[1]);
  // With 420 for North-South in the open room and 100 for East-West in the closed room, the
  // difference is 420 + 100 = 520 in favour of team 0.
  const int size = difference < 0 ? -difference : difference;
  // Board-a-match ignores the size of the difference: 10 points win the board just as 1000 do.
  const int value = scoring_form == 1 ? (difference != 0 ? 1 : 0) : imps_for_difference(size);
  const int swing = difference < 1 ? -value : value;
  board_swings[b] = swing;
  match_totals();
  return swing;
}

void write_result_line(int b, int swing) {
  // The line describes the shown board only, so another board's index leaves it untouched.
  if (b < 0 || b != current_board - first_board || pairs_event) return;
  const bool both = board_tricks_made[0][b] >= 0 && board_tricks_made[1][b] >= 0;
  // A zero swing may also mean a missing result; without this test an unfinished board would be
  // called a push.
  if (swing == 0 && !both) return;
  const int size = swing < 0 ? -swing : swing;
  const char plural = size == 1 ? ' ' : 's';
  const char* winner = swing > 0 ? team_names[0] : team_names[1];
  if (swing == 0 && (scoring_form == 0 || scoring_form == 1))
    copy_text(board_result_line, sizeof board_result_line, "Push Board");
  else if (scoring_form == 1)
    std::snprintf(board_result_line, sizeof board_result_line, "%s wins board", winner);
  else if (scoring_form == 0)
    std::snprintf(board_result_line, sizeof board_result_line, "%i IMP%c to %s", size, plural, winner);
  else
    board_result_line[0] = 0;
}

void match_totals() {
  int last = last_board;
  if (scoring_board_limit >= 0) {
    // A limit below first_board leaves the loop empty, and the totals are then just the
    // carry-overs.
    last = scoring_board_limit < last_board ? scoring_board_limit : last_board;
    scoring_board_limit = -1;
  }
  team_totals[0] = carry_overs[0];
  team_totals[1] = carry_overs[1];
  bam_pushes = 0;
  for (int board = first_board; board <= last; ++board) {
    const int b = board - first_board;
    if (b >= match_board_limit) break;
    const int swing = board_swings[b];
    // The swing is zero or negative in the other branch, so subtracting adds to team 1:
    // carry-overs 5 and 0 with swings 6 and -3 give 11 and 3.
    if (swing > 0) team_totals[0] += swing;
    else team_totals[1] -= swing;
    // Both results are required, so boards not yet played, whose swing is 0 as well, don't count
    // as pushes.
    if (scoring_form == 1 && swing == 0 && board_tricks_made[0][b] >= 0 && board_tricks_made[1][b] >= 0)
      ++bam_pushes;
  }
}
