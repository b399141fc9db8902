// The score window of the match editor made by hand: Up and Down choose a
// board inside the match and scroll the 12 rows, Enter loads the board, and
// the seat lines name the board's players.
#include <gtest/gtest.h>

#include <cstring>

#include "deals/deal_model.h"
#include "deals/opener.h"
#include "platform/canvas.h"
#include "platform/test_mode.h"
#include "script/match_record.h"
#include "script/score_window.h"
#include "script_test_support.h"

namespace {

// The match has 20 boards and the window 12 rows, so the list must scroll to reach them all. The
// script is loaded before the window is made, so the window finds the match already there.
class ScoreWindow : public WithTableWindow {
 protected:
  void SetUp() override {
    // The class as start-up registers it.
    if (!platform::window_class_registered("New Score Window"))
      platform::register_window_class({"New Score Window", score_window_proc, platform::class_double_clicks});
    WithTableWindow::SetUp();
    load_script_text("vg|Cup,Final,I,1,20,Lions,0,Tigers,0|nt|x|pg||");
    create_score_window();
    ASSERT_NE(score_window, nullptr);
  }
  void TearDown() override { destroy_score_window(); }
  // Each press is a message of its own sent straight to the score window, so the keys do not
  // depend on which window has the focus.
  void press(unsigned key, int times = 1) {
    for (int i = 0; i < times; ++i) platform::send_message(score_window, platform::msg_key_down, key);
  }
};

// Row r shows board resume_first_board + r. The first row can therefore go no higher than board 20
// - 11 = 9, which puts board 20 in the last row.
TEST_F(ScoreWindow, UpAndDownStayInsideTheMatchAndScrollTheRows) {
  ASSERT_EQ(current_board, 1);
  EXPECT_EQ(score_list_board(0), 1);
  EXPECT_EQ(score_list_board(11), 12);
  press(platform::key_up);
  EXPECT_EQ(current_board, 1) << "nothing before the first board";
  press(platform::key_down, 11);
  EXPECT_EQ(current_board, 12);
  EXPECT_EQ(resume_first_board, 1) << "board 12 is still in the last row";
  // Board 13 does not fit below board 12, so the list moves by just one: 13 - 11 = 2 becomes the
  // first row.
  press(platform::key_down);
  EXPECT_EQ(current_board, 13);
  EXPECT_EQ(resume_board, 13);
  EXPECT_EQ(score_list_board(0), 2);
  EXPECT_EQ(score_list_board(11), 13);
  // Only seven of these presses can move, from 13 to 20; the others must change nothing.
  press(platform::key_down, 30);
  EXPECT_EQ(current_board, 20) << "nothing after the last board";
  EXPECT_EQ(resume_first_board, 9);
  EXPECT_EQ(score_list_board(11), 20);
  // Twelve up from 20 is board 8, one above the first row 9, so the list follows it by one row.
  press(platform::key_up, 12);
  EXPECT_EQ(current_board, 8);
  EXPECT_EQ(resume_first_board, 8) << "the chosen board scrolls into the first row";
  press(platform::key_up, 30);
  EXPECT_EQ(resume_first_board, 1);
}

TEST_F(ScoreWindow, EnterLoadsTheChosenBoard) {
  press(platform::key_down);
  press(platform::key_return);
  // Seats are numbered 1 South, 2 West, 3 North and 4 East, so the dealer goes from 4 on board 2
  // to 1 on board 3.
  EXPECT_EQ(dealer, 4) << "board 2 is dealt by East";
  EXPECT_EQ(ns_vulnerable, 1);
  press(platform::key_down);
  press(platform::key_return);
  EXPECT_EQ(dealer, 1) << "board 3 is dealt by South";
  EXPECT_EQ(reload_without_file, 0) << "later opens read their files again";
}

TEST_F(ScoreWindow, TheSeatLinesNameTheBoardsPlayers) {
  // The indexes are room, board counted from 0, and seat. West and East stay empty so that the
  // missing lines can be checked.
  std::strcpy(board_player_names[0][0][1], "Ann");
  std::strcpy(board_player_names[0][0][3], "Cid");
  std::strcpy(board_player_names[1][0][1], "Eve");
  char line[40];
  current_room = 0;
  seat_name_line(1, line, sizeof line);
  // The first character is passed over, so the test does not fix the letter that stands for the
  // seat.
  EXPECT_STREQ(line + 1, ": Ann");
  // The buffer still holds South's line, so a seat without a name must write an empty string and
  // not just return.
  seat_name_line(2, line, sizeof line);
  EXPECT_STREQ(line, "") << "no name, no line";
  current_room = 1;
  seat_name_line(1, line, sizeof line);
  EXPECT_STREQ(line + 1, ": Eve");
  current_room = 0;

  platform::Canvas dc = platform::Canvas::create(200, 100);
  dc.fill_rect({0, 0, 200, 100}, platform::rgb(255, 255, 255));
  dc.set_text_colour(platform::rgb(0, 0, 0));
  paint_seat_names(dc, 2, 0);
  const int line_height = dc.text_metrics().height;
  // Looks for any pixel that is not background across the whole width of one text line. A seat
  // without a name keeps its place, which is why North is looked for two lines down and not one.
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
  // The names are globals that outlive the test, so board 1 is cleared in both rooms for the tests
  // that follow.
  for (auto& room : board_player_names)
    for (auto& name : room[0]) name[0] = 0;
}

TEST_F(ScoreWindow, DestroyingForgetsTheWindow) {
  // score_window is null after the destroy, so the old handle has to be kept to ask whether the
  // window is really gone.
  platform::WindowHandle made = score_window;
  destroy_score_window();
  EXPECT_EQ(score_window, nullptr);
  EXPECT_FALSE(platform::is_window(made));
  create_score_window();
  EXPECT_NE(score_window, nullptr);
}

}  // namespace
