// A team match of our own, eight boards in both rooms with claims, a
// passed-out board and carry-overs, played from its first board to its last:
// at each record's end the contract, declarer and tricks are those of RS, the
// result line and the running totals are the board's, and the players are
// the room's. Stepping back in a 64-board movie is fast.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "deals/deal_model.h"
#include "deals/play_messages.h"
#include "lessons/book.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "shell/pictures.h"
#include "script/later_tokens.h"
#include "script/match_movie.h"
#include "script/script_engine.h"
#include "script/stepping.h"
#include "script/token_state.h"
#include "script_test_support.h"
#include "support/test_support.h"

namespace {

// One row for each board of the fixture. The totals run on and include what the teams carried in:
// board 1 gives Lions 10 IMPs and ends at 17 to 3, so the match began at 7 to 3. A push leaves
// both totals as they were.
struct BoardEnd {
  int board;
  const char* line;
  int lions, tigers;
};

// Swings of the fixture's results, worked out by hand from the scoring laws.
const BoardEnd board_ends[] = {
    {1, "10 IMPs to Lions", 17, 3}, {2, "12 IMPs to Lions", 29, 3}, {3, "3 IMPs to Tigers", 29, 6},
    {4, "Push Board", 29, 6},       {5, "1 IMP  to Lions", 30, 6},  {6, "13 IMPs to Tigers", 30, 19},
    {7, "6 IMPs to Lions", 36, 19}, {8, "5 IMPs to Tigers", 36, 24},
};

// Indexed by seat number, which starts at 1 (South, West, North, East), so entry 0 is a filler the
// checks skip.
const char* const open_players[5] = {"", "Ann", "Bob", "Cid", "Dee"};
const char* const closed_players[5] = {"", "Eve", "Fay", "Gus", "Hal"};

// The stop at a record's end: the claim has been made, or the auction was
// passed out.
bool at_record_end() { return claimed_tricks >= 0 || (pass_count >= 3 && tricks_needed == 0); }

}  // namespace

// Steps through the whole movie but checks only the stops where a record has ended. Each such stop
// is compared with the tables RS filled when the text was loaded, and with the hand-worked rows in
// board_ends.
TEST(MatchMovie, EightBoardsFromFirstToLast) {
  load_script_text(read_fixture("script/team_match.lin"));
  ASSERT_EQ(match_header_seen, 1);
  EXPECT_EQ(first_board, 1);
  EXPECT_EQ(last_board, 8);
  // These equal the last row of board_ends. Inside the loop the same totals must instead follow
  // the board being shown.
  EXPECT_EQ(team_totals[0], 36) << "RS scores the whole match at once";
  EXPECT_EQ(team_totals[1], 24);
  int records = 0;
  while (resume_offset > 0) {
    step_forward();
    if (!at_record_end()) continue;
    const int b = current_board - first_board;
    ASSERT_TRUE(b >= 0 && b < 8) << current_board;
    const BoardEnd& e = board_ends[b];
    const int room = current_room;
    SCOPED_TRACE("board " + std::to_string(current_board) + (room == 0 ? " open" : " closed"));
    EXPECT_EQ(current_board, e.board);
    // Each board comes as its open room (0), then its closed room (1), so the parity of the count
    // gives the room: records 0 and 1 are board 1, records 2 and 3 board 2.
    EXPECT_EQ(room, records % 2);
    // The table's contract is the one RS gives for this room.
    EXPECT_EQ(tricks_needed, board_tricks_needed[room][b]);
    // A passed-out record has tricks_needed 0 and so no declarer, trump or claim to compare.
    if (tricks_needed > 0) {
      EXPECT_EQ(declarer, board_declarers[room][b]);
      EXPECT_EQ(trump, board_strains[room][b]);
      EXPECT_EQ(doubling, board_doubling[room][b]);
      EXPECT_EQ(claimed_tricks, board_tricks_made[room][b]);
    }
    // The expected row depends on the board alone, so both rooms must show the same result line
    // and totals.
    EXPECT_STREQ(board_result_line, e.line);
    EXPECT_EQ(team_totals[0], e.lions);
    EXPECT_EQ(team_totals[1], e.tigers);
    for (int seat = 1; seat <= 4; ++seat)
      EXPECT_STREQ(player_names[room][seat], room == 0 ? open_players[seat] : closed_players[seat]);
    ++records;
    // Without this the claim could still be standing at the next stop, and at_record_end() would
    // count the same record twice.
    claimed_tricks = -1;
  }
  // Eight boards in two rooms. The count also proves that the checks in the loop were reached for
  // every record.
  EXPECT_EQ(records, 16);
  EXPECT_EQ(board_tricks_needed[0][2], 0) << "board 3's open room passed out";
  EXPECT_EQ(board_doubling[0][6], 4) << "board 7's open room redoubled";
}

TEST(MatchMovie, StepBackInASixtyFourBoardMovieIsFast) {
  // 64 boards in both rooms, each with its auction, a trick and a claim.
  std::string text = "vg|Long Teams,Final,I,1,64,Lions,0,Tigers,0|pn|A,B,C,D,E,F,G,H|rs|";
  // The open room makes 4S and the closed room goes one down. The mc tokens below must agree: 10
  // tricks and 9.
  for (int b = 1; b <= 64; ++b) text += "4SN=,4SN-1,";
  text += "|aq|Start|";
  for (int b = 1; b <= 64; ++b)
    for (int room = 0; room < 2; ++room) {
      text += "qx|" + std::string(room == 0 ? "o" : "c") + std::to_string(b) + "|";
      // South deals, so after two passes the 4S bid is North's, as RS says. East then leads the
      // D4, and South, West and North follow in turn.
      text += "md|1SAK43HKJ5DQ72C854,S87HQT982DAJ3CKJ6,SQJT92HA43DK5CAQ7,|mb|p|mb|p|mb|4S|mb|p|mb|p|mb|p|pg||";
      text += "nt|The lead.|pc|D4|pc|D2|pc|D3|pc|DK|pg||mc|" + std::string(room == 0 ? "10" : "9") + "|aq|Next|";
    }
  load_script_text(text);
  while (resume_offset > 0) step_forward();
  ASSERT_EQ(current_board, 64);
  const int last_step = step_count;
  // The clock runs for one step back only; building the text and stepping through its 128 records
  // stay outside the measurement.
  const auto start = std::chrono::steady_clock::now();
  quick_play = 1;
  step_back();
  quick_play = 0;
  const auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(step_count, last_step - 1);
  // The last record has more than one stop, so one step back stays in board 64's closed room.
  EXPECT_EQ(current_board, 64);
  EXPECT_EQ(current_room, 1);
  std::printf("[ figure ] step back at the end of a 64-board match movie: %.2f ms (%zu bytes of script)\n", elapsed,
              text.size());
  EXPECT_LT(elapsed, 50.0);
}

TEST(MatchMovie, TheHeaderClosesTheBookWithoutItsResumeRecord) {
  new_book();
  ASSERT_EQ(book_open, 1);
  load_script_text("vg|E,S,I,1,2,Lions,0,Tigers,0|nt|x|pg||");
  EXPECT_EQ(book_open, 0);
  EXPECT_FALSE(platform::file_exists("lastfile")) << "no resume record is written";
  // The script has no qx record, so the board is the first one named in the header.
  EXPECT_EQ(current_board, 1);
  EXPECT_EQ(call_count, 0);
}

TEST(MatchMovie, TeamFlagsByNameAndNoFlagForAStrangeName) {
  const auto folder = test_support::make_temp_folder("match_flags");
  const auto saved = platform::program_folder();
  // The program folder is global, so the old one is kept in saved and put back at the end for the
  // tests that follow.
  platform::set_program_folder(folder);
  std::filesystem::create_directories(folder / "flags");
  std::array<platform::Colour, 256> palette{};
  auto flag = platform::Bitmap::create_indexed(8, 6, palette);
  ASSERT_TRUE(platform::save_bitmap_bmp(flag, folder / "flags" / "Lions.bmp"));
  // This file does exist, and ../flags/x would lead to it. Slot 3 can therefore stay empty only
  // because the name is refused, not because a picture is lacking.
  ASSERT_TRUE(platform::save_bitmap_bmp(flag, folder / "flags" / "x.bmp"));
  load_script_text("vg|E,S,I,1,2,Lions,0,../flags/x,0|nt|x|pg||");
  EXPECT_EQ(slot_has_picture(2), 1);
  EXPECT_EQ(slot_has_picture(3), 0) << "a name that is no plain name gives no flag";
  platform::set_program_folder(saved);
}

TEST(MatchMovie, ABoardCommandShowsThatBoardsRecord) {
  load_script_text(read_fixture("script/team_match.lin"));
  step_forward();
  // The room comes first, then the board: this asks for the closed room of board 2.
  go_to_board(1, 2);
  EXPECT_EQ(current_board, 2);
  EXPECT_EQ(current_room, 1);
  EXPECT_EQ(page_text().find("^*G"), std::string::npos) << "the page is the record's, not the link";
  EXPECT_EQ(dealer, 4) << "board 2's deal is on the table";
  EXPECT_STREQ(heading_lines[1], "Closed room");
}

class PlayedOutMatch : public WithTableWindow {};

// The open room is played to the last card and the closed room ends in a claim. Both ways of
// ending must bring up the same result line.
TEST_F(PlayedOutMatch, TheBoardShowsItsResultLineAsAClaimedOneDoes) {
  load_script_text(read_fixture("script/played_out_match.lin"));
  while (resume_offset > 0 && !(current_room == 0 && current_trick == 14)) step_forward();
  // current_trick names the trick to be played next, so 14 means that thirteen are complete.
  ASSERT_EQ(current_trick, 14) << "the open room plays all thirteen tricks";
  EXPECT_EQ(claimed_tricks, -1);
  EXPECT_STREQ(play_result_text, "13 Tricks taken");
  // The difference is 250 points, which falls in the 220 to 260 step of the IMP scale and is worth
  // 6.
  EXPECT_STREQ(board_result_line, "6 IMPs to Tigers") << "+260 against +510";
  while (resume_offset > 0 && claimed_tricks < 0) step_forward();
  EXPECT_EQ(current_room, 1);
  EXPECT_STREQ(board_result_line, "6 IMPs to Tigers") << "the claimed room shows the same line";
  // The swing belongs to the board, so it is counted once although both rooms show it.
  EXPECT_EQ(team_totals[1], 6);
}
