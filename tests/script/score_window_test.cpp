// The score window of the match editor made by hand: Up and Down choose a
// board inside the match and scroll the 12 rows, Enter loads the board, and
// the seat lines name the board's players.
#include <gtest/gtest.h>

#include <cstring>

#include "deals/deal_model.h"
#include "deals/opener.h"
#include "platform/canvas.h"
#include "platform/test_mode.h"
#include "script/dormant_tools.h"
#include "script/match_record.h"
#include "script/score_window.h"
#include "script_test_support.h"

namespace {

// Gives each test a table window, a match of 20 boards and an open score window. Twenty boards are
// more than the 12 rows hold, so the list has to scroll.
class ScoreWindow : public WithTableWindow {
 protected:
  // Window classes outlast a single test, hence the check before registering. The script is loaded
  // before the score window is made, so the window opens on a match that already has its board
  // range.
  void SetUp() override {
    // The class as start-up registers it.
    if (!platform::window_class_registered("New Score Window"))
      platform::register_window_class({"New Score Window", score_window_proc, platform::class_double_clicks});
    WithTableWindow::SetUp();
    load_script_text("vg|Cup,Final,I,1,20,Lions,0,Tigers,0|nt|x|pg||");
    create_score_window();
    ASSERT_NE(score_window, nullptr);
  }
  void TearDown() override {
    destroy_score_window();
    // A loaded board is a layout rebuilt from memory: the next test opens its own content.
    hand_layout_loaded = 0;
    board_from_memory = 0;
    // Cleared here as well as in the editor test, so a failed assertion there cannot leave the
    // editor mode on.
    match_editor = 0;
  }
  // The key goes straight to the window procedure, so the checks can follow without delivering
  // queued messages.
  void press(unsigned key, int times = 1) {
    for (int i = 0; i < times; ++i) platform::send_message(score_window, platform::msg_key_down, key);
  }
};

TEST_F(ScoreWindow, UpAndDownStayInsideTheMatchAndScrollTheRows) {
  ASSERT_EQ(current_board, 1);
  EXPECT_EQ(score_list_board(0), 1);
  EXPECT_EQ(score_list_board(11), 12);
  press(platform::key_up);
  EXPECT_EQ(current_board, 1) << "nothing before the first board";
  press(platform::key_down, 11);
  EXPECT_EQ(current_board, 12);
  EXPECT_EQ(resume_first_board, 1) << "board 12 is still in the last row";
  // Row 11 shows the first listed board plus 11. Board 13 no longer fits below board 1, so the
  // list moves down by just one.
  press(platform::key_down);
  EXPECT_EQ(current_board, 13);
  EXPECT_EQ(resume_board, 13);
  EXPECT_EQ(score_list_board(0), 2);
  EXPECT_EQ(score_list_board(11), 13);
  // Extra presses are ignored at board 20, and the list stops at 9 because 9 + 11 = 20.
  press(platform::key_down, 30);
  EXPECT_EQ(current_board, 20) << "nothing after the last board";
  EXPECT_EQ(resume_first_board, 9);
  EXPECT_EQ(score_list_board(11), 20);
  // From 20, twelve presses lead to board 8, one above the top row at 9, so the list moves up by
  // one.
  press(platform::key_up, 12);
  EXPECT_EQ(current_board, 8);
  EXPECT_EQ(resume_first_board, 8) << "the chosen board scrolls into the first row";
  press(platform::key_up, 30);
  EXPECT_EQ(resume_first_board, 1);
}

TEST_F(ScoreWindow, EnterLoadsTheChosenBoard) {
  // The board in memory: the spade ace South's, the heart ace played by West.
  card_owner[1][14] = 1;
  // Indexed by suit and rank. A negative owner marks a card already played from that seat's hand,
  // so -2 must become 2 again when the board is loaded.
  card_owner[2][14] = -2;
  auction_grid[1][1] = AuctionCall{1, 1};
  press(platform::key_down);
  press(platform::key_return);
  EXPECT_EQ(current_board, 2);
  // Dealer and vulnerability follow from the board number, as on duplicate boards: board 2 has
  // East dealing and North-South vulnerable.
  EXPECT_EQ(dealer, 4) << "board 2 is dealt by East";
  EXPECT_EQ(ns_vulnerable, 1);
  EXPECT_EQ(auction_column, 3) << "the auction starts in East's column";
  EXPECT_EQ(card_owner[1][14], 1) << "the board's hands stay";
  EXPECT_EQ(card_owner[2][14], 2) << "play starts again: the played card is West's again";
  EXPECT_EQ(auction_grid[1][1].level, 0) << "no call is left from before";
  EXPECT_EQ(current_trick, 1);
  EXPECT_EQ(match_header_seen, 1) << "still the same match";
  press(platform::key_down);
  press(platform::key_return);
  EXPECT_EQ(dealer, 1) << "board 3 is dealt by South";
  EXPECT_EQ(reload_without_file, 0) << "later opens read their files again";
}

TEST_F(ScoreWindow, InTheEditorTheBoardIsShownAsRecorded) {
  // Board 2, open room: East deals; 1S P P 4S P P P, and the record has 4S by North.
  load_script_text("vg|Cup,Final,I,1,20,Lions,0,Tigers,0|"
                   "md|1SAK43HKJ5DQ72C854,S87HQT982DAJ3CKJ6,SQJT2HA43DK95CAQ7,|nt|x|pg||");
  match_editor = 1;
  current_board = 2;
  current_room = 0;
  std::strcpy(board_player_names[0][1][3], "Nora");
  // A bid is level times ten plus strain, so 11 is 1S and 41 is 4S; 1 alone is a pass. With East
  // dealing, the fourth call, 4S, is North's.
  const int calls[] = {11, 1, 1, 41, 1, 1, 1};
  for (int i = 0; i < 7; ++i) call_list[i] = calls[i];
  call_count = 7;
  card_list[0] = 0;
  // The first index is the room and the second the board counted from zero, so [0][1] is board 2
  // in the open room.
  board_tricks_needed[0][1] = 10;
  board_strains[0][1] = 1;
  board_declarers[0][1] = 3;
  board_doubling[0][1] = 0;
  load_table();
  EXPECT_STREQ(player_names[0][3], "Nora");
  EXPECT_EQ(next_call_index, 7) << "the room's auction is rebuilt";
  EXPECT_EQ(auction_grid[1][3].level, 1) << "East's one spade in East's column";
  EXPECT_EQ(tricks_needed, 10);
  EXPECT_EQ(trump, 1);
  EXPECT_EQ(declarer, 3);
  EXPECT_EQ(trick_leader[1], 4) << "East leads against North";
  match_editor = 0;
  // Set to -1 and not to 0, since 0 tricks needed stands for a passed-out board.
  board_tricks_needed[0][1] = -1;
}

TEST_F(ScoreWindow, TheSeatLinesNameTheBoardsPlayers) {
  std::strcpy(board_player_names[0][0][1], "Ann");
  std::strcpy(board_player_names[0][0][3], "Cid");
  std::strcpy(board_player_names[1][0][1], "Eve");
  char line[40];
  current_room = 0;
  seat_name_line(1, line, sizeof line);
  // The first character is the seat's letter; the comparison starts after it.
  EXPECT_STREQ(line + 1, ": Ann");
  seat_name_line(2, line, sizeof line);
  EXPECT_STREQ(line, "") << "no name, no line";
  current_room = 1;
  seat_name_line(1, line, sizeof line);
  EXPECT_STREQ(line + 1, ": Eve");
  current_room = 0;

  platform::Canvas dc = platform::Canvas::create(200, 100);
  dc.fill_rect({0, 0, 200, 100}, platform::rgb(255, 255, 255));
  dc.set_text_colour(platform::rgb(0, 0, 0));
  // Each seat keeps its own line in seat order. West's line stays blank and North's does not move
  // up into it.
  paint_seat_names(dc, 2, 0);
  const int line_height = dc.text_metrics().height;
  // Tells whether any pixel differs from the white background in the one text line that starts at
  // top.
  auto inked = [&](int top) {
    for (int y = top; y < top + line_height; ++y)
      for (int x = 0; x < 200; ++x)
        if (dc.pixel(x, y) != platform::rgb(255, 255, 255)) return true;
    return false;
  };
  EXPECT_TRUE(inked(0)) << "South's line";
  EXPECT_FALSE(inked(line_height)) << "West has no name";
  EXPECT_TRUE(inked(2 * line_height)) << "North's line";
  platform::test::reset();
  // The names are global, so board 1's are emptied in both rooms before other tests run.
  for (auto& room : board_player_names)
    for (auto& name : room[0]) name[0] = 0;
}

TEST_F(ScoreWindow, DestroyingForgetsTheWindow) {
  // Keeps the handle, because score_window itself is null after the call and could not show that
  // the real window is gone.
  platform::WindowHandle made = score_window;
  destroy_score_window();
  EXPECT_EQ(score_window, nullptr);
  EXPECT_FALSE(platform::is_window(made));
  create_score_window();
  EXPECT_NE(score_window, nullptr);
}

}  // namespace
