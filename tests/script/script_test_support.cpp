/*
 * Lets tests drive the script engine directly and look at its state as one value. A script comes
 * in either as plain text, placed in the engine's own buffer and run to its first stop, or as a
 * file through the program's opener. After that a snapshot gathers the engine's globals, so that a
 * test can step away, come back and compare the two states, and print them when they differ.
 * Everything here works on globals shared by all tests, so each load has to clear what the one
 * before it left behind.
 */
#include "script_test_support.h"

#include <cstring>
#include <fstream>
#include <sstream>

#include "deals/deal_model.h"
#include "deals/opener.h"
#include "script/later_tokens.h"
#include "script/script_engine.h"
#include "script/stepping.h"
#include "script/text_copy.h"
#include "script/token_state.h"
#include "platform/test_mode.h"
#include "platform/window.h"
#include "shell/dispatcher.h"
#include "support/test_support.h"
#include "table/play_window.h"

// The reset comes after the window is made, so what the test platform noted during creation does
// not count in the test.
void WithTableWindow::SetUp() {
  create_play_window();
  platform::test::reset();
}

// Delivers the waiting messages before it returns, so the caller can check the effects of work
// that the command only posted.
void WithTableWindow::command(int id) {
  dispatch_command(play_window, id, nullptr, 0);
  platform::deliver_pending_messages();
}

std::string read_fixture(const std::string& name) {
  // Binary mode keeps line breaks and the suit code bytes exactly as they are in the file.
  std::ifstream in(test_support::fixture(name), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Does by hand what the opener does for a file, then runs the movie to its first stop, so the
// first page can be read as soon as this returns. The resets must come before run_movie, which
// starts from these globals.
void load_script_text(const std::string& text) {
  // One place is kept for the closing zero; a text longer than the buffer is cut without a
  // message.
  const std::size_t n = text.size() < script_text_size - 1 ? text.size() : script_text_size - 1;
  std::memcpy(script_text, text.data(), n);
  script_text[n] = 0;
  clear_segment_table();
  // The whole text is segment 1, and the start of segment 2 marks its end. Both are set after the
  // table is cleared, which would otherwise wipe them.
  segment_start[1] = 0;
  segment_start[2] = static_cast<int>(n);
  // The opener's per-file resets.
  deal_record_count = 0;
  deal_record_index = 0;
  trick_display_w = 0;
  heading_count = 0;
  // Counts the deal records by their "qx|" in either case: the index stands on the bar and looks
  // back two letters, and | 32 makes capitals small. In "qx|o1|" the match is found at index 2.
  for (std::size_t i = 2; i < n; ++i)
    if ((script_text[i - 2] | 32) == 'q' && (script_text[i - 1] | 32) == 'x' && script_text[i] == '|')
      ++deal_record_count;
  reset_movie_engine();
  reset_match_record();  // the record alone: an open book stays open
  // Tests may leave these switches set, as when one steps back with quick_play on, so every load
  // puts them back.
  quick_play = 0;
  stepping_back = 0;
  lesson_replay = 0;
  program_mode = 2;
  run_movie(1);
}

void open_script_file(const std::string& path) {
  copy_text(current_path, sizeof current_path, path.c_str());
  reset_match_record();  // the record alone: an open book stays open
  open_file();
}

// The length decides where the page ends, not a closing zero, so old characters beyond it are not
// taken in.
std::string page_text() { return std::string(commentary_text, static_cast<std::size_t>(commentary_length)); }

// Copies the state by value, so later steps do not change a snapshot already taken. The snapshot
// starts zeroed, so an array element that no loop fills still compares equal.
EngineSnapshot take_snapshot() {
  EngineSnapshot s{};
  s.page = page_text();
  s.step_count = step_count;
  s.resume_offset = resume_offset;
  s.text_mode = text_mode;
  s.big_text = big_text;
  s.hide_auction = hide_auction;
  s.heading_count = heading_count;
  // The stroke after each heading keeps "ab", "c" apart from "a", "bc" in the joined string.
  for (int i = 0; i < heading_count; ++i) s.headings += std::string(heading_lines[i]) + "/";
  for (int i = 0; i < 10; ++i) {
    s.colours[i] = colour_red[i];
    s.colours[10 + i] = colour_green[i];
    s.colours[20 + i] = colour_blue[i];
  }
  // One index runs through both highlight loops: 4 x 13 = 52 cards first, then 4 x 4 = 16 suits by
  // seat, 68 in all.
  int h = 0;
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank) {
      s.highlights[h++] = highlighted_cards[suit][rank];
      // Suits count from 1 and ranks from 2, so the ace of suit 2 goes to 13 + 14 - 2 = 25, and
      // the last card to 51.
      s.owners[(suit - 1) * 13 + rank - 2] = card_owner[suit][rank];
    }
  for (int seat = 1; seat <= 4; ++seat)
    for (int suit = 1; suit <= 4; ++suit) s.highlights[h++] = highlighted_suits[seat][suit];
  // Level and call share one number, so level 4 with call 1 gives 41. The two stay distinct as
  // long as call is from 0 to 9.
  for (int row = 1; row <= 20; ++row)
    for (int column = 1; column <= 4; ++column)
      s.auction[(row - 1) * 4 + column - 1] = auction_grid[row][column].level * 10 + auction_grid[row][column].call;
  int t = 0;
  for (int trick = 1; trick <= 13; ++trick)
    for (int pos = 1; pos <= 4; ++pos) {
      // trick_position is the next place to be filled. At trick 3, position 2, tricks 1 and 2
      // count in full and trick 3 only with its first card. Places further on are written as 0, so
      // cards left there from play that was stepped back make no difference.
      const bool played = trick < current_trick || (trick == current_trick && pos < trick_position);
      s.tricks[t++] = played ? trick_table[trick][pos].player : 0;
      s.tricks[t++] = played ? trick_table[trick][pos].rank : 0;
      s.tricks[t++] = played ? trick_table[trick][pos].suit : 0;
    }
  s.current_trick = current_trick;
  s.trick_position = trick_position;
  s.tricks_needed = tricks_needed;
  s.trump = trump;
  s.declarer = declarer;
  s.ns_tricks = ns_tricks;
  s.ew_tricks = ew_tricks;
  s.ns_vulnerable = ns_vulnerable;
  s.ew_vulnerable = ew_vulnerable;
  s.seat_to_act = seat_to_act;
  for (int seat = 1; seat <= 4; ++seat) s.balloons += std::string(seat_texts[seat]) + "/";
  const int switches[12] = {show_count,        trick_display_h, trick_display_s, trick_display_w,
                            danger_seat,       colour_index,    static_cast<int>(background_brush),
                            card_digits[3][1], card_digits[3][2], hb_index, title_banner_flag, no_vulnerability};
  // Copies all twelve values, so the array in the snapshot must have at least that many places; a
  // new switch means changing both.
  std::memcpy(s.switches, switches, sizeof switches);
  s.match = std::to_string(current_room) + "/" + std::to_string(current_board) + "/" + std::to_string(team_totals[0]) +
            "-" + std::to_string(team_totals[1]) + "/" + std::to_string(claimed_tricks) + "/" + board_result_line;
  return s;
}

// The arrays are compared byte by byte over their full size. A field added to the snapshot has to
// be added here as well, or a difference in it goes unnoticed.
bool EngineSnapshot::operator==(const EngineSnapshot& o) const {
  return page == o.page && step_count == o.step_count && resume_offset == o.resume_offset &&
         text_mode == o.text_mode && big_text == o.big_text && hide_auction == o.hide_auction &&
         heading_count == o.heading_count && headings == o.headings &&
         std::memcmp(colours, o.colours, sizeof colours) == 0 &&
         std::memcmp(highlights, o.highlights, sizeof highlights) == 0 &&
         std::memcmp(owners, o.owners, sizeof owners) == 0 && std::memcmp(auction, o.auction, sizeof auction) == 0 &&
         std::memcmp(tricks, o.tricks, sizeof tricks) == 0 && current_trick == o.current_trick &&
         trick_position == o.trick_position && tricks_needed == o.tricks_needed && trump == o.trump &&
         declarer == o.declarer && ns_tricks == o.ns_tricks && ew_tricks == o.ew_tricks &&
         ns_vulnerable == o.ns_vulnerable && ew_vulnerable == o.ew_vulnerable && seat_to_act == o.seat_to_act &&
         balloons == o.balloons && std::memcmp(switches, o.switches, sizeof switches) == 0 && match == o.match;
}

// Gives a short line for failure messages, not the whole state: colours, highlights, card owners,
// auction and played cards are left out, so two unequal snapshots can read the same.
std::string describe(const EngineSnapshot& s) {
  std::ostringstream out;
  out << "step " << s.step_count << " resume " << s.resume_offset << " page [" << s.page << "] trick "
      << s.current_trick << "." << s.trick_position << " needed " << s.tricks_needed << " declarer " << s.declarer
      << " ns " << s.ns_tricks << " ew " << s.ew_tricks << " act " << s.seat_to_act << " headings " << s.headings << " balloons " << s.balloons << " switches";
  for (int v : s.switches) out << " " << v;
  out << " match " << s.match;
  return out.str();
}
