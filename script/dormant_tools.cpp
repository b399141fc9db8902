// The dormant script and match tools and the live routines without a visible
// effect.
#include "script/dormant_tools.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "deals/content_path.h"
#include "deals/deal_model.h"
#include "deals/opener.h"
#include "deals/scoring.h"
#include "lessons/book.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "script/later_tokens.h"
#include "script/match_movie.h"
#include "script/script_engine.h"
#include "script/text_copy.h"
#include "script/token_state.h"
#include "shell/prompt_dialog.h"
#include "table/play_window.h"
#include "table/repaint.h"

// Runs match and deal tools directly on the shared tables: setting up a match through prompts,
// rebuilding a board, and writing a deal or the script's commentary as text. Prompt answers pass
// through the shared prompt_request. The board rebuild copies cards and calls aside before
// open_file and puts them back before replaying them through advance_auction. The deal writer
// builds its whole text in memory from the same tables and writes it in one call; the save
// question on closing uses it too.
int topic_link_opened = 0;
int card_marks[5][15];
int auction_markers[3] = {-1, -1, -1};
int annotation_modified = 0;
int close_item_enabled = 0;

namespace {

void close_item_menu_hook() {}
void close_item_frame_hook() {}


// The file name of current_path, without its folder.
const char* current_file_name() {
  // Stays at the start when the path has no separator. The result points into current_path and
  // changes with it.
  const char* name = current_path;
  for (const char* p = current_path; *p; ++p)
    if (*p == '\\' || *p == '/') name = p + 1;
  return name;
}

// Splits a code of level times ten plus call: 13 gives "1D" and 41 gives "4S". At level 0 the call
// is a double, a redouble or, for any other value, a pass.
void append_call(std::string& out, const char* token, int code) {
  const int level = code / 10, call = code % 10;
  char text[16];
  if (level == 0) std::snprintf(text, sizeof text, "%s|%c|", token, call == call_double ? 'D' : call == call_redouble ? 'R' : 'P');
  else std::snprintf(text, sizeof text, "%s|%i%c|", token, level, "NSHDCN"[call >= 0 && call <= 5 ? call : 0]);
  out += text;
}

}  // namespace

// The answer comes back through prompt_request. On cancel the caller's buffer is left untouched,
// so it must not be read after false.
bool ask_line(const char* caption, char* reply, std::size_t size) {
  std::snprintf(prompt_request.prompt_caption, sizeof prompt_request.prompt_caption, "%s", caption);
  prompt_request.prompt_initial_text[0] = 0;
  prompt_text();
  if (prompt_request.prompt_cancelled) return false;
  copy_text(reply, size, prompt_request.prompt_reply);
  return true;
}

void new_match() {
  reset_match();
  load_team_flags();
  match_editor = 1;
  char first[20], last[20];
  if (ask_line("First board", first, sizeof first) && ask_line("Last board", last, sizeof last)) {
    const int f = match_number(first, 0, match_board_number_max), l = match_number(last, 0, match_board_number_max);
    // The range is taken only if both numbers are positive, the first is below the last, the span
    // fits the match tables and something changes. Boards 5 to 5 are refused, for example.
    // Otherwise the existing range stays, and the scoring prompt follows all the same.
    if (f > 0 && l > 0 && f < l && l - f < match_board_limit && (f != first_board || l != last_board)) {
      first_board = f;
      last_board = l;
      current_board = f;
      match_totals();
      repaint_table(0);
    }
  }
  new_match_scoring();
}

void new_match_scoring() {
  char reply[20];
  if (!ask_line("IMPs, BAM or MPs", reply, sizeof reply)) return;
  // Only the first letter counts, in either case: B sets scoring_form, M sets pairs_event, and
  // anything else, even an empty reply, leaves both at 0 for IMPs.
  const int letter = reply[0] >= 'a' && reply[0] <= 'z' ? reply[0] - 32 : reply[0];
  scoring_form = letter == 'B' ? 1 : 0;
  pairs_event = letter == 'M' ? 1 : 0;
  // score_board takes the index from the first board, not the board number, so boards 9 to 12 are
  // scored as 0 to 3.
  for (int b = 0; b <= last_board - first_board && b < match_board_limit; ++b) score_board(b);
  if (scoring_form != 0 || pairs_event) return;
  char prompt[40], one[20], two[20];
  std::snprintf(prompt, sizeof prompt, "Carryover %s", team_names[0]);
  if (!ask_line(prompt, one, sizeof one)) return;
  std::snprintf(prompt, sizeof prompt, "Carryover %s", team_names[1]);
  if (!ask_line(prompt, two, sizeof two)) return;
  const int c1 = match_number(one, -1, match_carry_over_max), c2 = match_number(two, -1, match_carry_over_max);
  // Both answers are collected before either is stored, so cancelling the second prompt or a
  // negative value keeps the old pair.
  if (c1 >= 0 && c2 >= 0 && (c1 != carry_overs[0] || c2 != carry_overs[1])) {
    carry_overs[0] = c1;
    carry_overs[1] = c2;
    match_totals();
  }
}


// Rebuilds the current board from memory: hands, calls and cards are copied aside, the file is
// reopened without being read, and the copies are put back with play at the start. In the match
// editor the recorded auction and cards are then stepped through again. A board outside the match
// changes nothing.
void load_table() {
  const int b = match_board_index(current_board);
  if (b < 0) return;
  const int room = current_room == 1 ? 1 : 0;
  if (match_editor == 1) {
    for (int r = 0; r < 2; ++r)
      for (int seat = 1; seat <= 4; ++seat)
        if (board_player_names[r][b][seat][0])
          copy_text(player_names[r][seat], sizeof player_names[r][seat], board_player_names[r][b][seat]);
  }
  // The board in memory: its hands (played cards held again), its recorded
  // calls and cards, and the match it belongs to.
  int owners[5][15] = {};
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank) owners[suit][rank] = std::abs(card_owner[suit][rank]);
  int calls[100];
  // A count that does not fit the list is treated as no calls.
  const int calls_kept = call_count >= 0 && call_count <= 100 ? call_count : 0;
  std::memcpy(calls, call_list, sizeof calls);
  int cards[53];
  std::memcpy(cards, card_list, sizeof cards);
  const int header_seen = match_header_seen;

  // The file is opened again without being read: play starts again.
  reload_without_file = 1;
  open_file();
  // Only while the board is rebuilt: left set, every later open would skip
  // reading its file.
  reload_without_file = 0;
  // Opening a file clears this flag, yet the board still belongs to the same match.
  match_header_seen = header_seen;
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank) card_owner[suit][rank] = owners[suit][rank];
  count_suit_lengths(1, 4, 1, 4);
  // With the played cards back in their hands, the starting lengths equal the present ones.
  for (int seat = 1; seat <= 4; ++seat)
    for (int suit = 1; suit <= 4; ++suit) start_length[seat][suit] = suit_length[seat][suit];
  std::memcpy(call_list, calls, sizeof calls);
  call_count = calls_kept;
  std::memcpy(card_list, cards, sizeof cards);
  next_call_index = 0;
  // Cards start at 1 because entry 0 of card_list holds their number.
  next_card_index = 1;

  // The board's dealer and vulnerability come from its number (BN's when given).
  board_dealer_vulnerability();
  // The columns run West, North, East, South, so dealer 1 (South) starts in column 4 and dealer 2
  // (West) in column 1.
  auction_start_column = dealer == 1 ? 4 : dealer - 1;
  auction_column = auction_start_column;

  if (match_editor == 1) {
    // The editor shows the board as recorded: both rooms' auctions, the
    // room's cards, and the contract with its leader from the match record.
    read_other_room_auction(room, current_board);
    const int saved_quick = quick_play;
    quick_play = 2;
    // Steps until neither index moves. The limit of 160 exceeds the 100 calls and 52 cards the
    // lists can hold, so it only stops a replay that fails to settle.
    for (int guard = 0; guard < 160; ++guard) {
      const int before = next_call_index * 100 + next_card_index;
      advance_auction();
      if (next_call_index * 100 + next_card_index == before) break;
    }
    quick_play = saved_quick;
    const int needed = board_tricks_needed[room][b];
    // A recorded contract needs at least 7 tricks: 10 tricks make level 4. A smaller number or no
    // valid declarer leaves the contract that the replay produced.
    if (needed >= 7 && valid_seat(board_declarers[room][b])) {
      tricks_needed = needed;
      contract_level = needed - 6;
      trump = board_strains[room][b];
      doubling = board_doubling[room][b];
      declarer = board_declarers[room][b];
      dummy = next_seat(next_seat(declarer));
      // The opening leader is set only while no card has been played; later the turn belongs to
      // the trick in progress.
      if (current_trick == 1 && trick_position == 1) {
        trick_leader[1] = next_seat(declarer);
        seat_to_play = trick_leader[1];
        trick_table[1][1].player = trick_leader[1];
      }
    }
  }
  repaint_table(0);
}


void confirm_save_on_close() {
  // The quiz has no results to write; the editor's save hooks are empty.
  if (program_mode == 2 && book_open != 1 && changes_saved == 0) {
    const int answer = platform::message_box(play_window, "Save changes?", "Message", platform::box_yes_no);
    if (answer == platform::answer_yes) {
      // Never over the opened content: the deal goes to the user's data folder.
      const std::string name = std::string("saved\\") + current_file_name();
      write_script_deal(name.c_str());
    }
  }
  changes_saved = 1;
}

void enable_close_item() {
  close_item_enabled = 1;
  close_item_menu_hook();
  close_item_frame_hook();
}

void clear_card_marks() {
  for (auto& suit : card_marks)
    for (int& mark : suit) mark = 999;
}

void reset_auction_markers() {
  for (int& marker : auction_markers) marker = -1;
}

// Writes the deal in the token form that the script handlers read: names, hands, vulnerability,
// auction, cards and claim, with a PG stop between the parts.
bool write_script_deal(const char* name) {
  std::string out;
  char text[600];
  if (match_header_seen == 0 || pairs_event == 1 || scoring_form == 1) {
    std::snprintf(text, sizeof text, "pn|%s,%s,%s,%s,%s,%s,%s,%s|", player_names[0][1], player_names[0][2],
                  player_names[0][3], player_names[0][4], player_names[1][1], player_names[1][2],
                  player_names[1][3], player_names[1][4]);
    out += text;
  }
  out += "md|" + std::to_string(dealer >= 1 && dealer <= 4 ? dealer : 1);
  for (int seat = 1; seat <= 4; ++seat) {
    for (int suit = 1; suit <= 4; ++suit) {
      out += " SHDC"[suit];
      for (int rank = 14; rank >= 2; --rank)
        if (card_owner[suit][rank] == seat || card_owner[suit][rank] == -seat) out += " 23456789TJQKA"[rank - 1];
    }
    out += seat < 4 ? "," : "|";
  }
  // No vulnerability is written as "0" because an empty argument would set no_vulnerability when
  // read.
  out += ns_vulnerable && ew_vulnerable ? "sv|b|" : ns_vulnerable ? "sv|n|" : ew_vulnerable ? "sv|e|" : "sv|0|";
  if (match_editor == 1)
    for (int row = 1; row <= 10; ++row)
      for (int column = 1; column <= 4; ++column) {
        const AuctionCall& c = other_room_auction[row][column];
        // Level 0 with call 0 is an empty cell, as passes and doubles have a call code other than
        // 0.
        if (c.level || c.call) append_call(out, "ob", c.level * 10 + c.call);
      }
  // The calls in order, each with its explanation, from the dealer's column.
  int row = 1, column = auction_start_column >= 1 && auction_start_column <= 4 ? auction_start_column : 1;
  for (int i = 0; i < call_count && i < 100; ++i) {
    append_call(out, "mb", call_list[i]);
    if (row <= 20 && call_annotations[row][column][0]) {
      out += "an|";
      out += call_annotations[row][column];
      out += "|";
    }
    if (++column > 4) {
      column = 1;
      ++row;
    }
  }
  out += "pg||\r\n";
  // Entry 0 is the number of cards; a value outside 0-52 writes none.
  const int cards = card_list[0] >= 0 && card_list[0] <= 52 ? card_list[0] : 0;
  for (int i = 1; i <= cards; ++i) {
    const int code = card_list[i];
    if (!valid_card_code(code)) continue;
    out += "pc|";
    out += " SHDC"[code_suit(code)];
    out += " 23456789TJQKA"[code_rank(code) - 1];
    out += "|";
    // A stop follows each fourth card and the last one, so six cards get stops after the fourth
    // and the sixth.
    if (i % 4 == 0 || i == cards) out += "pg||\r\n";
  }
  // A negative value means that no claim was made, while 0 is a real claim of no tricks.
  if (claimed_tricks >= 0) out += "mc|" + std::to_string(claimed_tricks) + "|";
  out += "pg||\r\n";
  return platform::write_whole_file(name, std::vector<std::uint8_t>(out.begin(), out.end()));
}

bool export_commentary() {
  // Every AT and NT argument, two line breaks before each NT's text.
  std::string out;
  const char* text = script_text;
  // Moves from bar to bar, reading the two letters before the opening bar as the name. In
  // "at|Hello|pg||" the first pair gives "Hello"; the scan then goes on behind its closing bar, so
  // text inside an argument is not mistaken for a name.
  for (const char* p = text; (p = std::strchr(p, '|')) != nullptr; ++p) {
    if (p - text < 2) continue;
    // Clearing bit 32 turns lower-case letters into capitals, so "nt" and "NT" are treated alike.
    const int a = p[-2] & ~32, b = p[-1] & ~32;
    const char* close = std::strchr(p + 1, '|');
    // An argument without a closing bar is left out and ends the export.
    if (!close) break;
    if ((a == 'A' || a == 'N') && b == 'T') {
      if (a == 'N') out += "\r\n\r\n";
      out.append(p + 1, close);
    }
    p = close;
  }
  // The extension stays, so "a.lin" becomes "a.lin.txt".
  const std::string name = std::string(current_file_name()) + ".txt";
  return platform::write_whole_file(name, std::vector<std::uint8_t>(out.begin(), out.end()));
}
