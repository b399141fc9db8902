// The script engine with the table window: the toolbar commands and keys
// step through a lesson, the pause timer continues by itself, trick pauses
// end at the next step, and a full page buffer beeps.
#include <gtest/gtest.h>

#include <vector>

#include "deals/deal_model.h"
#include "platform/test_mode.h"
#include "platform/window.h"
#include "script/deal_tokens.h"
#include "script/later_tokens.h"
#include "script/script_engine.h"
#include "script/stepping.h"
#include "script/token_state.h"
#include "script_test_support.h"
#include "shell/command_ids.h"
#include "shell/dispatcher.h"
#include "table/play_window.h"

namespace {

class WithTableWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    create_play_window();
    platform::test::reset();
  }
  void command(int id) {
    dispatch_command(play_window, id, nullptr, 0);
    platform::deliver_pending_messages();
  }
};

TEST_F(WithTableWindow, NextAndBackCommandsStepThroughALesson) {
  const std::string text =
      "md|3SAK43HKJ5DQ72C854,S87HQT982DAJ3CKJ6,SQJT2HA43DK95CAQ7,|mb|1S|mb|p|mb|2S|mb|p|mb|4S|mb|p|mb|p|mb|p|"
      "nt|one|pg||nt|two|pc|H7|pc|H5|pc|HQ|pc|HA|pg||nt|three|pc|SQ|pg||nt|four|pg||";
  load_script_text(text);
  command(cmd_next);
  EXPECT_EQ(page_text(), "two");
  EXPECT_EQ(trick_position == 5 || current_trick == 2, true);
  command(cmd_next);
  EXPECT_EQ(page_text(), "three");
  EXPECT_EQ(current_trick, 2) << "the waiting trick was completed before the next card";
  EXPECT_EQ(trick_table[2][1].rank, 12);
  command(cmd_back);
  EXPECT_EQ(page_text(), "two");
  finish_waiting_trick();
  EXPECT_EQ(current_trick, 2);
  EXPECT_EQ(trick_position, 1);
  EXPECT_EQ(quick_play, 0);
  command(cmd_back);
  EXPECT_EQ(page_text(), "one");
  EXPECT_EQ(current_trick, 1);
  EXPECT_EQ(trick_position, 1);
  EXPECT_EQ(card_owner[2][7], 4);
}

TEST_F(WithTableWindow, TimedPauseContinuesByItself) {
  load_script_text("nt|a|pg||nt|b|pa|2|at|c|pg||");
  command(cmd_next);
  ASSERT_EQ(page_text(), "b");
  platform::test::advance_clock(1900);
  EXPECT_EQ(page_text(), "b");
  platform::test::advance_clock(200);
  platform::deliver_pending_messages();
  EXPECT_EQ(page_text(), "bc");
}

TEST_F(WithTableWindow, AFullPageBufferBeepsOncePerAppend) {
  std::string text;
  for (int i = 0; i < 9; ++i) text += "at|" + std::string(11000, 'x') + "|";
  text += "at|" + std::string(11000, 'y') + "|at|z|";
  const int before = platform::test::beep_count();
  load_script_text(text);
  EXPECT_EQ(commentary_length, commentary_text_size - 1);
  EXPECT_EQ(platform::test::beep_count() - before, 2);
}

}  // namespace
