// The toolbar: which buttons this edition shows and where, the picture
// places, the forced view, and states by command id.
#include <gtest/gtest.h>

#include "deals/deal_model.h"
#include "lessons/book.h"
#include "platform/controls.h"
#include "platform/window.h"
#include "script/script_engine.h"
#include "shell/command_ids.h"
#include "shell/options.h"
#include "support/test_support.h"
#include "table/play_window.h"
#include "table/toolbar.h"
#include "table/toolbar_pictures.h"

namespace {

class Toolbar : public ::testing::Test {
 protected:
  void SetUp() override {
    create_play_window();
    ASSERT_NE(play_window, nullptr);
    ASSERT_NE(play_toolbar, nullptr);
    // The running program makes the toolbar before the default book opens.
    if (book_open == 1) {
      book_open = 0;
      recreate_toolbar();
      book_open = 1;
    }
  }
};

TEST(ToolbarPictures, PlaceOfEachButtonInTheStrip) {
  struct Case {
    int command;
    int x;
  };
  const Case cases[] = {
      {1146, 0},       {cmd_contents, 40}, {cmd_next, 360},  {cmd_show_movie, 480},
      {cmd_print, 800}, {cmd_claim, -1},    {12345, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(toolbar_button_x(c.command), c.x) << c.command;
  // Every place lies inside the 928-pixel strip.
  for (int i = 0; toolbar_buttons[i].command != -1; ++i)
    EXPECT_LE(toolbar_button_x(toolbar_buttons[i].command) + 40, toolbar_strip_width);
  EXPECT_EQ(draw_toolbar_pictures().width(), toolbar_strip_width);
}

TEST_F(Toolbar, TheTenButtonsOfThisEditionShowAndTheFirstGroupsHaveNoGaps) {
  const int shown[] = {cmd_first_page, cmd_restart, cmd_run_to_end, cmd_back, cmd_next,
                       cmd_options, cmd_pictures_of_cards, cmd_show_played_cards, cmd_sound, cmd_print};
  const int hidden[] = {1146, cmd_stop_autoscroll, cmd_other_room, cmd_scoreboard, cmd_show_movie,
                        cmd_contents, cmd_previous_chapter, cmd_next_chapter, cmd_big_deal};
  for (int id : shown) EXPECT_EQ(toolbar_command_hidden(id), 0) << id;
  for (int id : hidden) EXPECT_EQ(toolbar_command_hidden(id), 1) << id;

  auto left = [](int id) { return platform::toolbar_button_rect(play_toolbar, id).left; };
  int step = left(cmd_restart) - left(cmd_first_page);
  EXPECT_GT(step, 0);
  EXPECT_EQ(left(cmd_run_to_end) - left(cmd_restart), step);
  EXPECT_EQ(left(cmd_back) - left(cmd_run_to_end), step);  // no gap: no book when it was made
  EXPECT_EQ(left(cmd_next) - left(cmd_back), step);        // the hidden stop button takes no room
  EXPECT_GT(left(cmd_options) - left(cmd_next), step);     // the separators after next
  // Step buttons start disabled, the view buttons enabled.
  EXPECT_EQ(toolbar_command_enabled(cmd_back), 0);
  EXPECT_EQ(toolbar_command_enabled(cmd_options), 1);
  // An id that is not on the toolbar changes nothing and reads as absent.
  enable_toolbar_command(cmd_claim, 1);
  EXPECT_EQ(toolbar_command_enabled(cmd_claim), -1);
}

TEST_F(Toolbar, ForcedViewDisablesThePicturesButtonAndGivesTheStudentsChoiceBack) {
  pictures_of_cards = -1;
  pictures_of_cards_saved = -99;
  big_text = 0;
  force_view_mode('Y');
  EXPECT_EQ(pictures_of_cards, 1);
  EXPECT_EQ(toolbar_command_enabled(cmd_pictures_of_cards), 0);
  force_view_mode('n');  // a second forcing keeps the first remembered choice
  EXPECT_EQ(pictures_of_cards, -1);
  force_view_mode('Y');
  force_view_mode('x');
  EXPECT_EQ(pictures_of_cards, -1);
  EXPECT_EQ(pictures_of_cards_saved, -99);
  EXPECT_EQ(toolbar_command_enabled(cmd_pictures_of_cards), 1);
  // Even while the page text fills the window the student's choice comes back.
  force_view_mode('Y');
  big_text = 1;
  force_view_mode(0);
  big_text = 0;
  EXPECT_EQ(pictures_of_cards, -1);
  pictures_of_cards = 1;
}

TEST_F(Toolbar, ViewButtonsFollowThePageAndTheForcedView) {
  int saved_mode = program_mode;
  program_mode = 2;
  big_text = 1;
  update_view_buttons();
  EXPECT_EQ(toolbar_command_enabled(cmd_show_played_cards), 0);
  EXPECT_EQ(toolbar_command_enabled(cmd_pictures_of_cards), 0);
  big_text = 0;
  update_view_buttons();
  EXPECT_EQ(toolbar_command_enabled(cmd_show_played_cards), 1);
  EXPECT_EQ(toolbar_command_enabled(cmd_pictures_of_cards), 1);
  pictures_of_cards_saved = 1;  // a script forces the view
  update_view_buttons();
  EXPECT_EQ(toolbar_command_enabled(cmd_pictures_of_cards), 0);
  program_mode = 1;  // declarer play keeps the button
  update_view_buttons();
  EXPECT_EQ(toolbar_command_enabled(cmd_pictures_of_cards), 1);
  pictures_of_cards_saved = -99;
  program_mode = saved_mode;
}

}  // namespace
