// The toolbar: which buttons this edition shows and where, the picture
// places, the forced view, and states by command id.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "deals/deal_model.h"
#include "lessons/book.h"
#include "platform/controls.h"
#include "platform/window.h"
#include "script/later_tokens.h"
#include "script/match_record.h"
#include "script/script_engine.h"
#include "script/script_state.h"
#include "script/token_state.h"
#include "shell/command_ids.h"
#include "shell/languages.h"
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

namespace {

// The ten visible buttons answer in every language: a language with its own
// wording of a text gets it, every other language (Greek, Japanese, Romanian
// and Chinese among them) the English text.
TEST_F(Toolbar, TheVisibleButtonsAnswerWithTheirTooltipInEveryLanguage) {
  program_mode = 2;
  match_editor = match_header_seen = 0;
  deal_record_index = -1;  // no deal record passed: restart names the previous topic
  book_open = 1;
  pictures_of_cards = 1;
  show_played_cards = -1;
  sound_on = 1;
  struct Case {
    int command;
    const char* english;
    std::vector<int> own;
  };
  const std::vector<int> all{1, 2, 4, 5, 6, 7, 8, 9, 10};
  const std::vector<int> most{1, 2, 5, 6, 8, 9, 10};
  const Case cases[] = {
      {cmd_first_page, "First page of this chapter", most},
      {cmd_restart, "First page of previous topic", most},
      {cmd_run_to_end, "First page of next topic", most},
      {cmd_back, "Previous page", all},
      {cmd_next, "Next page", all},
      {cmd_options, "Options", all},
      {cmd_pictures_of_cards, "Hand diagram", all},
      {cmd_show_played_cards, "Show played cards", all},
      {cmd_sound, "Sound effects off", {1, 2, 5, 6, 9, 10}},
      {cmd_print, "Print", most},
  };
  const int saved = language_id;
  for (const Case& c : cases)
    for (int language = 1; language <= 15; ++language) {  // 11-14 have no own wording yet; 15 stands for 42
      language_id = language == 15 ? 42 : language;
      std::string text = platform::toolbar_tooltip(play_toolbar, c.command);
      bool own = std::find(c.own.begin(), c.own.end(), language) != c.own.end();
      if (!own) {
        EXPECT_EQ(text, c.english) << c.command << " language " << language_id;
      } else if (!(c.command == cmd_options && language == 4)) {  // French "Options"
        EXPECT_FALSE(text.empty()) << c.command << " language " << language_id;
        EXPECT_NE(text, c.english) << c.command << " language " << language_id;
      }
    }
  language_id = saved;
}

TEST_F(Toolbar, TooltipsFollowThePlayAndTheOptions) {
  const int saved = language_id;
  language_id = 3;
  program_mode = 1;
  match_editor = match_header_seen = 0;
  current_trick = 1;
  trick_position = 2;  // only the opening lead is out
  std::string first = platform::toolbar_tooltip(play_toolbar, cmd_restart);
  EXPECT_TRUE(first == "First page of this topic" || first == "First page of previous topic") << first;
  EXPECT_EQ(platform::toolbar_tooltip(play_toolbar, cmd_back), "Previous page");
  trick_position = 3;
  EXPECT_EQ(platform::toolbar_tooltip(play_toolbar, cmd_restart), "Replay deal");
  EXPECT_EQ(platform::toolbar_tooltip(play_toolbar, cmd_back), "Take back last play");
  language_id = 10;
  EXPECT_EQ(platform::toolbar_tooltip(play_toolbar, cmd_restart), "Replay deal") << "Polish has no own text";
  language_id = 4;
  EXPECT_EQ(platform::toolbar_tooltip(play_toolbar, cmd_first_page), "First page of this chapter");
  pictures_of_cards = -1;
  EXPECT_EQ(platform::toolbar_tooltip(play_toolbar, cmd_pictures_of_cards), "Images des cartes");
  pictures_of_cards = 1;
  language_id = 3;
  program_mode = 2;
  match_header_seen = 1;
  EXPECT_EQ(platform::toolbar_tooltip(play_toolbar, cmd_restart), "Start of deal");
  EXPECT_EQ(platform::toolbar_tooltip(play_toolbar, cmd_run_to_end), "End");
  match_header_seen = 0;
  // The topic texts follow the step of the last deal record passed; an index
  // outside the table counts as not beyond it.
  deal_record_index = 0;
  deal_record_steps[0] = 2;
  step_count = 4;
  EXPECT_EQ(platform::toolbar_tooltip(play_toolbar, cmd_restart), "First page of this topic");
  step_count = 3;
  EXPECT_EQ(platform::toolbar_tooltip(play_toolbar, cmd_restart), "First page of previous topic");
  deal_record_index = 5000;
  step_count = 40;
  EXPECT_EQ(platform::toolbar_tooltip(play_toolbar, cmd_restart), "First page of previous topic");
  deal_record_index = 0;
  step_count = 0;
  show_played_cards = 1;
  sound_on = -1;
  EXPECT_EQ(platform::toolbar_tooltip(play_toolbar, cmd_show_played_cards), "Hide played cards");
  EXPECT_EQ(platform::toolbar_tooltip(play_toolbar, cmd_sound), "Sound effects on");
  show_played_cards = -1;
  sound_on = 1;
  EXPECT_EQ(platform::toolbar_tooltip(play_toolbar, 99999), "");
  language_id = saved;
}

}  // namespace
