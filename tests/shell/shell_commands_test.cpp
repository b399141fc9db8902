// Commands of the table window on the shell's own small book: the previous
// and next chapter buttons follow the chapter, the close commands, the colour
// and restore ids, and the font command's edit box.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "deals/deal_model.h"
#include "deals/play_messages.h"
#include "lessons/book.h"
#include "platform/controls.h"
#include "script/token_state.h"
#include "lessons/link_follower.h"
#include "script/script_engine.h"
#include "platform/files.h"
#include "platform/test_mode.h"
#include "script/stepping.h"
#include "shell/command_ids.h"
#include "shell/command_state.h"
#include "shell/about_dialog.h"
#include "shell/dispatcher.h"
#include "shell/settings_files.h"
#include "shell/options.h"
#include "shell_test_support.h"
#include "shell/startup.h"
#include "support/program_run.h"
#include "support/test_support.h"
#include "table/contents.h"
#include "table/deal_chooser.h"
#include "table/table_fonts.h"
#include "table/play_window.h"
#include "table/toolbar.h"

namespace {

class ShellCommands : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::begin_program_run(test_support::fixture("shell/program")));
    ASSERT_EQ(init_instance(1), 1);
    ASSERT_EQ(chapter_count, 3);
  }
  void TearDown() override { test_support::finish_program_run(); }
};

TEST_F(ShellCommands, PreviousAndNextChapterButtonsFollowTheChapter) {
  const struct {
    int chapter;
    int previous;
    int next;
  } cases[] = {{0, 0, 1}, {1, 1, 1}, {2, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chapter);
    current_chapter = c.chapter;
    open_chapter(1);
    ASSERT_EQ(selection_screen, 0);
    EXPECT_EQ(toolbar_command_hidden(cmd_previous_chapter), 0);
    EXPECT_EQ(toolbar_command_enabled(cmd_previous_chapter), c.previous);
    EXPECT_EQ(toolbar_command_enabled(cmd_next_chapter), c.next);
  }
  // The button's command goes one chapter back, and the states follow.
  dispatch_command(play_window, cmd_previous_chapter, nullptr, 0);
  EXPECT_EQ(current_chapter, 1);
  EXPECT_EQ(toolbar_command_enabled(cmd_previous_chapter), 1);
  EXPECT_EQ(toolbar_command_enabled(cmd_next_chapter), 1);
  // The contents grey both again.
  show_contents();
  EXPECT_EQ(toolbar_command_enabled(cmd_previous_chapter), 0);
  EXPECT_EQ(toolbar_command_enabled(cmd_next_chapter), 0);
}

// 1025 and 1097 close the book and the deal first; 1025 then runs the "Open"
// chooser (cancelled here), 1097 opens the deal chooser.
TEST_F(ShellCommands, CloseCommandsCloseTheBookFirst) {
  for (int id : {cmd_open_chooser, cmd_deal_chooser}) {
    SCOPED_TRACE(id);
    current_chapter = 1;
    open_chapter(1);
    ASSERT_EQ(program_mode, 2);
    enable_nav_button(0, 1);
    dispatch_command(play_window, id, nullptr, 0);
    EXPECT_EQ(book_open, 0);
    EXPECT_EQ(current_chapter, 0);
    EXPECT_EQ(program_mode, 0);
    EXPECT_EQ(nav_button_enabled[0], 0);
    EXPECT_EQ(selection_screen, id == cmd_deal_chooser ? 2 : 0);
    EXPECT_EQ(user_id_box != nullptr, id == cmd_deal_chooser);
    close_user_id_box();
    ASSERT_EQ(init_instance(1), 1);  // the book again for the next command
  }
}

// 1029 closes the file and the table window without a resume record; 1026
// ends the program through the table window's close, which writes it.
TEST_F(ShellCommands, CloseFileAndExit) {
  dispatch_command(play_window, cmd_close_file, nullptr, 0);
  EXPECT_EQ(play_window, nullptr);
  EXPECT_EQ(book_open, 0);
  EXPECT_FALSE(shell_test::user_file_exists("lastfile"));

  ASSERT_EQ(init_instance(1), 1);
  dispatch_command(play_window, cmd_exit, nullptr, 0);
  EXPECT_EQ(play_window, nullptr);
  EXPECT_TRUE(shell_test::user_file_exists("lastfile"));
  EXPECT_TRUE(shell_test::user_file_exists("profiles/nprofile.OSK"));
}

// Each colour id chooses its own colour; 1100 reads the colour file again.
TEST_F(ShellCommands, ColourIdsChooseTheirColourAndRestoreReadsTheFile) {
  const struct {
    int id;
    Colour* colour;
  } ids[] = {{1051, &deal_colour},      {1052, &auction_colour}, {1053, &current_trick_colour},
             {1054, &names_colour},     {1055, &background_colour}, {1056, &hand_colour},
             {1057, &dummy_colour},     {1058, &played_cards_colour}, {1059, &whose_turn_colour}};
  for (const auto& c : ids) {
    SCOPED_TRACE(c.id);
    const Colour chosen = platform::rgb(c.id % 256, 1, 2);
    platform::test::set_colour_hook([chosen](Colour& colour) {
      colour = chosen;
      return true;
    });
    dispatch_command(play_window, c.id, nullptr, 0);
    EXPECT_EQ(*c.colour, chosen);
  }
  EXPECT_EQ(hand_brush.colour, platform::rgb(1056 % 256, 1, 2));
  dispatch_command(play_window, cmd_restore_colours, nullptr, 0);
  EXPECT_EQ(deal_colour, default_colour_set.deal_colour);
  EXPECT_EQ(whose_turn_colour, default_colour_set.whose_turn_colour);
  EXPECT_EQ(hand_brush.colour, default_colour_set.hand_colour);
}

// A font command gives the deal chooser's user-ID box the new list font.
TEST_F(ShellCommands, FontCommandGivesTheUserIdBoxTheListFont) {
  dispatch_command(play_window, cmd_deal_chooser, nullptr, 0);
  ASSERT_NE(user_id_box, nullptr);
  dispatch_command(play_window, cmd_font_times, nullptr, 0);
  ASSERT_TRUE(user_id_box_font().valid());
  EXPECT_EQ(user_id_box_font().impl_, list_font.impl_);
  EXPECT_EQ(user_id_box_font().spec().face, list_font.spec().face);
  close_user_id_box();
  dispatch_command(play_window, cmd_font_arial, nullptr, 0);
}

// 1108 goes back to the lesson step a link left for a deal; the chapter's own
// start step stays.
TEST_F(ShellCommands, ReturnToLessonReopensTheChapterAtTheLinksStep) {
  current_chapter = 0;
  open_chapter(1);
  step_forward();
  step_forward();
  const int step = step_count;
  ASSERT_GT(step, 0);
  std::strcpy(pending_link_text, "deal");
  chapter_step = step;
  step_forward();
  ASSERT_NE(step_count, step);
  dispatch_command(play_window, cmd_return_to_lesson, nullptr, 0);
  EXPECT_EQ(current_chapter, 0);
  EXPECT_EQ(program_mode, 2);
  EXPECT_EQ(step_count, step);
  EXPECT_EQ(pending_link_text[0], 0);
  EXPECT_EQ(chapter_start_step[0], 0);
  EXPECT_EQ(quick_play, 0);
  // Without a link nothing is reopened.
  step_forward();
  const int later = step_count;
  dispatch_command(play_window, cmd_return_to_lesson, nullptr, 0);
  EXPECT_EQ(step_count, later);
}


// The claim outside declarer play asks "Tricks claimed:" and shows the
// answer as the play result; a cancelled prompt keeps the old claim.
TEST_F(ShellCommands, ClaimOutsideDeclarerPlayShowsTheTricksClaimed) {
  current_chapter = 1;
  open_chapter(1);
  ASSERT_EQ(program_mode, 2);
  tricks_needed = 9;
  current_trick = 6;
  trick_position = 1;
  claimed_tricks = -1;
  struct Answer {
    const char* text;
    unsigned button;
    int claimed;
    const char* shown;
  };
  for (const Answer& a : {Answer{"9", platform::answer_ok, 9, "9 Tricks claimed"},
                          Answer{"1", platform::answer_ok, 1, "1 Trick claimed"},
                          Answer{"40", platform::answer_ok, 13, "13 Tricks claimed"},
                          Answer{"4", platform::answer_cancel, 13, "13 Tricks claimed"}}) {
    SCOPED_TRACE(a.text);
    static Answer answer;
    answer = a;
    platform::test::set_dialog_hook([](platform::WindowHandle dialog, const platform::DialogSpec& spec) {
      EXPECT_EQ(spec.caption, "Tricks claimed:");
      platform::set_item_text(dialog, 1066, answer.text);
      platform::test::click_item(dialog, answer.button);
      return 1;
    });
    dispatch_command(play_window, cmd_claim, nullptr, 0);
    EXPECT_EQ(claimed_tricks, a.claimed);
    EXPECT_STREQ(play_result_text, a.shown);
  }
  platform::test::set_dialog_hook(nullptr);
}

// The launcher's buttons act once the box has closed: 100 the deal chooser,
// 101 a match file, 102 and 110 (with a beep) a book of the books folder.
TEST_F(ShellCommands, LauncherButtonsOpenTheirChoosers) {
  struct Choice {
    unsigned button;
    const char* folder;
    int beeps;
  };
  for (const Choice& c : {Choice{101, "matches", 0}, Choice{102, "BOOKS", 0}, Choice{110, "BOOKS", 1}}) {
    SCOPED_TRACE(c.button);
    platform::test::reset();
    std::string asked;
    platform::test::set_dialog_hook([&](platform::WindowHandle dialog, const platform::DialogSpec&) {
      platform::test::click_item(dialog, c.button);
      return 0;
    });
    platform::test::set_open_file_hook(
        [&](const std::string& folder, const std::string&, const std::string&) -> std::optional<std::string> {
          asked = folder;
          if (c.button == 110) return std::string("BOOKS\\vrln.lin");
          return std::nullopt;
        });
    show_about_dialog(2);
    if (c.button != 110) {  // the book opened shows its own box
      EXPECT_EQ(about_mode, static_cast<int>(c.button));
    }
    EXPECT_EQ(asked, c.folder);
    EXPECT_EQ(platform::test::beep_count(), c.beeps);
  }
  // The chosen book is opened.
  EXPECT_EQ(book_open, 1);
  EXPECT_EQ(selection_screen, 1);

  platform::test::set_dialog_hook([](platform::WindowHandle dialog, const platform::DialogSpec&) {
    platform::test::click_item(dialog, 100);
    return 0;
  });
  show_about_dialog(2);
  EXPECT_EQ(selection_screen, 2);
  EXPECT_NE(user_id_box, nullptr);
  close_user_id_box();
  platform::test::reset();
}

}  // namespace
