// The movie keys of a script: the arrows, Home and End stand for the step
// buttons while those are enabled, and Enter presses the continue button.
#include <gtest/gtest.h>

#include "platform/test_mode.h"
#include "platform/window.h"
#include "script/later_tokens.h"
#include "script/script_engine.h"
#include "script/stepping.h"
#include "script_test_support.h"
#include "table/play_window.h"
#include "table/toolbar.h"

namespace {

class MovieKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    create_play_window();
    platform::test::reset();
  }
  static void key(unsigned k) {
    platform::test::key(play_window, k);
    platform::deliver_pending_messages();
  }
};

TEST_F(MovieKeys, ArrowsHomeAndEndStepThroughTheLesson) {
  load_script_text("nt|one|pg||nt|two|pg||nt|three|pg||qx|r2|nt|four|pg||nt|five|pg||");
  update_nav_buttons();
  EXPECT_EQ(page_text(), "one");
  EXPECT_EQ(toolbar_command_enabled(1030), 0);
  key(platform::key_left);  // back is disabled on the first page: nothing happens
  EXPECT_EQ(page_text(), "one");
  key(platform::key_right);
  EXPECT_EQ(page_text(), "two");
  key(platform::key_up);
  EXPECT_EQ(page_text(), "three");
  key(platform::key_down);
  EXPECT_EQ(page_text(), "two");
  key(platform::key_home);
  EXPECT_EQ(page_text(), "one");
  key(platform::key_end);  // to the first page of the next deal record
  EXPECT_EQ(page_text(), "four");
  key(platform::key_right);
  EXPECT_EQ(page_text(), "five");
  key(platform::key_right);  // the end of the text
  EXPECT_EQ(toolbar_command_enabled(1064), 0);
  const int steps = step_count;
  key(platform::key_right);  // next is disabled at the end
  EXPECT_EQ(step_count, steps);
}

TEST_F(MovieKeys, EnterPressesTheContinueButton) {
  load_script_text("nt|one|aq|Continue|nt|two|pg||");
  ASSERT_EQ(continue_button_shown, 1);
  key(platform::key_return);
  EXPECT_EQ(page_text(), "two");
}

}  // namespace
