// The match record: the header and its bounds, players, results of both
// rooms, the swing of a board in IMPs and board-a-match with its result line,
// passed-out boards, a room without a result, and the totals with
// carry-overs.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "deals/deal_model.h"
#include "script/match_record.h"
#include "script/token_state.h"
#include "shell/language_tables.h"

namespace {

// Puts the record into its starting state before reading a VG argument, so nothing from the
// previous test or table row remains. ASSERT_TRUE needs a void function and, on failure, leaves
// only this helper: the calling test goes on.
void header(const char* vg) {
  closed_room_pass = 0;
  reset_match_record();
  ASSERT_TRUE(parse_vg(vg)) << vg;
}

// The result line of the shown board b (index) for its swing.
std::string line_of(int b) {
  // A line is written only while the board asked for is the shown one, so the index is turned back
  // into a board number: with first_board 11, index 2 shows board 13.
  current_board = first_board + b;
  // Cleared first, because write_result_line may write nothing; otherwise the line of an earlier
  // call would come back as this board's.
  board_result_line[0] = 0;
  write_result_line(b, board_swings[b]);
  return board_result_line;
}

}  // namespace

TEST(MatchRecord, HeaderFieldsAndTheirBounds) {
  header("Club Teams,Final,I,1,8,Lions,12,Tigers,3");
  EXPECT_STREQ(event_title, "Club Teams");
  EXPECT_STREQ(event_segment, "Final");
  EXPECT_EQ(scoring_form, 0);
  EXPECT_EQ(first_board, 1);
  EXPECT_EQ(last_board, 8);
  EXPECT_STREQ(team_names[0], "Lions");
  EXPECT_EQ(carry_overs[0], 12);
  EXPECT_EQ(carry_overs[1], 3);
  EXPECT_EQ(team_totals[0], 12) << "the totals start at the carry-overs";
  EXPECT_EQ(team_totals[1], 3);
  EXPECT_EQ(match_header_seen, 1);

  // Numbers of any size stay inside the record: no sum overflows.
  const struct {
    const char* vg;
    // A first board below 1 becomes 1, and a last board below the first becomes the first: 9 to 3
    // is read as 9 to 9. The span is cut to 64 boards, so 5 to 200 ends at 5 + 63 = 68. A
    // carry-over too large for an int ends at the bound of its own sign.
    int first, last, carry1, carry2;
  } cases[] = {
      {"E,S,I,2147483647,2147483647,A,0,B,0", match_board_number_max - 64, match_board_number_max - 1, 0, 0},
      {"E,S,I,2147483648,9,A,0,B,0", match_board_number_max - 64, match_board_number_max - 64, 0, 0},
      {"E,S,I,-2147483648,-5,A,0,B,0", 1, 1, 0, 0},
      {"E,S,I,5,200,A,99999999999999999999,B,-99999999999999999999", 5, 68, match_carry_over_max,
       -match_carry_over_max},
      {"E,S,B,9,3,A,1,B", 9, 9, 1, 0},
  };
  for (const auto& c : cases) {
    header(c.vg);
    EXPECT_EQ(first_board, c.first) << c.vg;
    EXPECT_EQ(last_board, c.last) << c.vg;
    EXPECT_LT(last_board - first_board, match_board_limit);
    EXPECT_EQ(carry_overs[0], c.carry1) << c.vg;
    EXPECT_EQ(carry_overs[1], c.carry2) << c.vg;
  }
  // Without the team names the header is not read.
  reset_match_record();
  // The loop left match_header_seen at 1, so the reset above is needed for the next two checks to
  // show that a refused header sets neither the flag nor a name.
  EXPECT_FALSE(parse_vg("Only a title,Segment,I,1,2"));
  EXPECT_EQ(match_header_seen, 0);
  EXPECT_STREQ(team_names[0], "Team 1");
}

TEST(MatchRecord, PlayersPerRoomAndPerBoard) {
  header("E,S,I,1,3,Lions,0,Tigers,0");
  EXPECT_STREQ(player_names[1][2], seat_names[2]) << "a reset gives the seat names";
  // Eight names in a row: the first four go to seats 1 to 4 of room 0, the other four to the same
  // seats of room 1.
  parse_pn("Ann,Bob,Cid,Dee,Eve,Fay,Gus,Hal");
  EXPECT_EQ(players_given, 1);
  EXPECT_STREQ(player_names[0][1], "Ann");
  EXPECT_STREQ(player_names[0][4], "Dee");
  EXPECT_STREQ(player_names[1][1], "Eve");
  EXPECT_STREQ(player_names[1][4], "Hal");
  // The leading ~ sends the names to room 1. They come in fours, one group per board: Sam to Vic
  // for index 0, then an empty name, Wes and two more empty ones for index 1, and Xen opens index
  // 2.
  parse_pw("~Sam,Tom,Uma,Vic,,Wes,,,Xen");
  EXPECT_STREQ(board_player_names[1][0][1], "Sam");
  EXPECT_STREQ(board_player_names[1][1][1], "Sam") << "an empty name copies the board before";
  EXPECT_STREQ(board_player_names[1][1][2], "Wes");
  EXPECT_STREQ(board_player_names[1][1][4], "Vic");
  EXPECT_STREQ(board_player_names[1][2][1], "Xen");
  EXPECT_STREQ(board_player_names[0][0][1], "") << "the open room is untouched";
  parse_mp("60,40,55%,45%");
  EXPECT_STREQ(board_mp_texts[0][0], "60");
  EXPECT_STREQ(board_mp_texts[1][1], "45%");
  // Board numbers are bounded too: the second is too large for an int and ends at the maximum.
  parse_bn("17,99999999999,5");
  EXPECT_EQ(board_numbers[0], 17);
  EXPECT_EQ(board_numbers[1], match_board_number_max);
  parse_pn("");
  EXPECT_EQ(players_given, 0);
}

TEST(MatchRecord, ResultsOfBothRooms) {
  header("E,S,I,1,6,Lions,0,Tigers,0");
  // Fields alternate between the rooms, so field n belongs to board n / 2 and room n % 2: field 4,
  // 2SWXX-2, is room 0 of board index 2, and the empty field 5 is room 1 of the same board.
  parse_rs("3NN=,3NS-1,4HEX+1,P,2SWXX-2,,7CN+9,5DS+1,1NN,1NN=,");
  // Level 3 needs 6 + 3 = 9 tricks.
  EXPECT_EQ(board_tricks_needed[0][0], 9);
  EXPECT_EQ(board_strains[0][0], 0);
  EXPECT_EQ(board_declarers[0][0], 3);
  EXPECT_EQ(board_tricks_made[0][0], 9);
  // One down from nine gives 8. Tricks made are stored as a total, not as the difference written
  // in the field.
  EXPECT_EQ(board_tricks_made[1][0], 8);
  EXPECT_EQ(board_declarers[1][0], 1);
  // Stored as a multiplier: 2 for X and 4 for XX.
  EXPECT_EQ(board_doubling[0][1], 2);
  EXPECT_EQ(board_tricks_made[0][1], 11);
  EXPECT_EQ(board_tricks_needed[1][1], 0) << "passed out";
  // Zero tricks needed and zero made mark a passed-out board, which counts as a result; -1 is kept
  // for a room without one.
  EXPECT_EQ(board_tricks_made[1][1], 0);
  EXPECT_EQ(board_doubling[0][2], 4);
  EXPECT_EQ(board_tricks_made[0][2], 6);
  EXPECT_EQ(board_tricks_made[1][2], -1) << "an empty field";
  // 7 + 6 + 9 would be 22 tricks. The bad field costs only its own room's result; later fields
  // still land on their boards.
  EXPECT_EQ(board_tricks_made[0][3], -1) << "thirteen tricks at most: no result";
  EXPECT_EQ(board_tricks_made[0][4], -1) << "nothing after the declarer: no result";
  EXPECT_EQ(board_tricks_made[1][4], 7);
  EXPECT_EQ(board_tricks_made[0][5], -1) << "the argument ended";
}

TEST(MatchRecord, SwingsInImpsWithTheirLines) {
  header("Club Teams,Final,I,1,5,Lions,0,Tigers,0");
  // Board 1 nobody vulnerable: +400 and +50 to the closed room's defenders,
  // 450: 10 IMPs. Board 2 (N-S vulnerable): 110 - 140 = -30: 1 IMP to
  // Tigers. Board 3: passed out against 1NT made by North, -90: 3 IMPs to
  // Tigers. Board 4: one room missing. Board 5: the same result in both.
  parse_rs("3NN=,3NS-1,2SN=,3SN=,P,1NN=,4SN=,,4SN=,4SN=,");
  EXPECT_EQ(board_swings[0], 10);
  EXPECT_EQ(board_swings[1], -1);
  EXPECT_EQ(board_swings[2], -3);
  // Boards 4 and 5 both have swing 0. Only the line tells them apart: none for a board with a room
  // missing, Push Board for equal results.
  EXPECT_EQ(board_swings[3], 0);
  EXPECT_EQ(board_swings[4], 0);
  EXPECT_EQ(line_of(0), "10 IMPs to Lions");
  EXPECT_EQ(line_of(1), "1 IMP  to Tigers") << "one IMP: a blank in the plural's place";
  EXPECT_EQ(line_of(2), "3 IMPs to Tigers");
  EXPECT_EQ(line_of(3), "") << "a board with one room played has no line";
  EXPECT_EQ(line_of(4), "Push Board");
  EXPECT_EQ(team_totals[0], 10);
  // Tigers' total adds the sizes of the negative swings: 1 + 3 = 4.
  EXPECT_EQ(team_totals[1], 4);
  // Only the shown board gets a line; a pairs event gets none.
  current_board = 1;
  board_result_line[0] = 0;
  // Index 1 is board 2, while board 1 is shown.
  write_result_line(1, board_swings[1]);
  EXPECT_STREQ(board_result_line, "");
  pairs_event = 1;
  EXPECT_EQ(line_of(0), "");
  // The flag is a global that outlives this test, and while it is set line_of gives no line.
  pairs_event = 0;
}

TEST(MatchRecord, BoardAMatch) {
  header("E,S,B,1,3,Lions,0,Tigers,0");
  parse_rs("4SN=,4SN=,4SN=,4SN+1,4SN=,3NS=,");
  EXPECT_EQ(board_swings[0], 0);
  // Only the sign of the difference counts here: 30 points lose one board, just as 20 points win
  // one on the next. A push goes into bam_pushes and adds to neither total.
  EXPECT_EQ(board_swings[1], -1) << "620 against 650";
  EXPECT_EQ(board_swings[2], 1) << "420 against 400";
  EXPECT_EQ(line_of(0), "Push Board");
  EXPECT_EQ(line_of(1), "Tigers wins board");
  EXPECT_EQ(line_of(2), "Lions wins board");
  EXPECT_EQ(bam_pushes, 1);
  EXPECT_EQ(team_totals[0], 1);
  EXPECT_EQ(team_totals[1], 1);
}

TEST(MatchRecord, TotalsUpToABoardWithCarryOvers) {
  header("E,S,I,11,14,Lions,5,Tigers,7");
  parse_rs("3NN=,3NS-1,4SN=,4SN-1,3NE=,3NS=,2HS=,2HS=,");
  // Copied, because match_totals below writes team_totals anew.
  const int after_rs[2] = {team_totals[0], team_totals[1]};
  EXPECT_EQ(after_rs[0], 5 + 10 + 12) << "RS totals every board";
  // The limit is a board number, not an index, and includes that board: only board 11 counts, so
  // Lions have 5 + 10 = 15 and Tigers keep their carry-over of 7.
  scoring_board_limit = 11;
  match_totals();
  EXPECT_EQ(team_totals[0], 15);
  EXPECT_EQ(team_totals[1], 7);
  EXPECT_EQ(scoring_board_limit, -1) << "the limit serves once";
  // A board index outside the record scores nothing.
  EXPECT_EQ(score_board(-1), 0);
  EXPECT_EQ(score_board(4), 0);
  EXPECT_EQ(match_board_index(10), -1);
  EXPECT_EQ(match_board_index(14), 3);
  EXPECT_EQ(match_board_index(15), -1);
  // INT_MIN - 11 does not fit in an int, so subtracting the first board cannot by itself decide
  // whether a number is in range.
  EXPECT_EQ(match_board_index(INT_MIN), -1);
}

TEST(MatchRecord, OtherRoomAuctionStopsAtTenRounds) {
  reset_match_record();
  other_room_row = 1;
  other_room_column = 2;
  // Calls fill a row from the set column: 1S, pass and 2H take columns 2 to 4, and the double
  // wraps to column 1 of row 2.
  parse_ob("1SP2HX");
  EXPECT_EQ(other_room_auction[1][2].level, 1);
  EXPECT_EQ(other_room_auction[1][3].call, call_pass);
  EXPECT_EQ(other_room_auction[1][4].level, 2);
  EXPECT_EQ(other_room_auction[2][1].call, call_double);
  EXPECT_EQ(other_room_last_row, 2);
  // Ten rows of four hold 40 calls, so 80 passes overrun the table wherever they begin. The row
  // ends at 11, one past the last row filled.
  parse_ob(std::string(80, 'P').c_str());
  EXPECT_EQ(other_room_last_row, 10);
  EXPECT_EQ(other_room_row, 11);
}

TEST(MatchRecord, NumbersOfAnySize) {
  EXPECT_EQ(match_number("12", 0, 13), 12);
  // A leading blank and a sign are accepted, and reading stops at the first byte that is no digit.
  EXPECT_EQ(match_number(" -3x", -5, 5), -3);
  EXPECT_EQ(match_number("99999999999999999999999", 0, 13), 13);
  EXPECT_EQ(match_number("-99999999999999999999999", 0, 13), 0);
  EXPECT_EQ(match_number("", 1, 9), 1);
}
