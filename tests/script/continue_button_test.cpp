// The continue button of an AQ stop: a real button of the table window with
// its caption and place; a click, its letter and Alt with its letter each
// continue exactly once; HQ moves it; a continue while a trick waits for its
// pause plays the next card in the next trick.
#include <gtest/gtest.h>

#include "deals/deal_model.h"
#include "deals/opener.h"
#include "platform/controls.h"
#include "platform/test_mode.h"
#include "platform/window.h"
#include "script/later_tokens.h"
#include "script/script_engine.h"
#include "script/script_state.h"
#include "script/stepping.h"
#include "script/token_state.h"
#include "script_test_support.h"
#include "shell/startup.h"
#include "table/play_window.h"

namespace {

class ContinueButton : public WithTableWindow {};

TEST_F(ContinueButton, AnAqStopShowsARealButtonWithItsCaption) {
  load_script_text("nt|a|aq|Next page|at|b|pg||");
  ASSERT_NE(continue_button, nullptr);
  EXPECT_TRUE(platform::is_window_visible(continue_button));
  EXPECT_EQ(platform::window_text(continue_button), "&Next page");
  EXPECT_EQ(continue_letter, 'N');
  // Without HQ it sits 5 pixels above the toolbar, in the middle fifth.
  const platform::Rect r = platform::window_rect(continue_button);
  // The toolbar takes the lower strip of the client area, so its height comes off before a place
  // above it is worked out.
  const int drawing_height = client_height() - toolbar_height;
  // These numbers fit a client width of 800: fifths of 160 pixels, the third of which starts at
  // 320.
  EXPECT_EQ(r.left, 320);
  EXPECT_EQ(r.width(), 160);
  EXPECT_EQ(r.height(), 33);
  EXPECT_EQ(r.top, drawing_height - 5 - 33);
  platform::click_button(continue_button);
  // The page is read only once the pending messages are delivered, so a continue that the click
  // leaves queued has run by then.
  platform::deliver_pending_messages();
  EXPECT_EQ(page_text(), "ab");
  EXPECT_EQ(continue_button, nullptr) << "a page stop takes the button away";
}

TEST_F(ContinueButton, HqPlacesItOnItsRow) {
  load_script_text("hq|a|aq|Top|pg||");
  ASSERT_NE(continue_button, nullptr);
  EXPECT_EQ(platform::window_rect(continue_button).top, 0);
  load_script_text("hq|M|aq|Middle|pg||");
  const int drawing_height = client_height() - toolbar_height;
  // The letter gives a row counted from zero, so M is row 12 of 26. Dividing by 26.0 keeps the
  // fraction until the cast: a height of 500 gives 230, where whole-number division would give 19
  // * 12 = 228.
  EXPECT_EQ(platform::window_rect(continue_button).top, static_cast<int>(drawing_height / 26.0 * 12));
  load_script_text("hq|z|aq|Low|pg||");
  // Row 25 of 26 would leave less than the button's 33 pixels and its 5-pixel gap in a drawing
  // area under 988 pixels high, so the button gets the same place as without HQ.
  EXPECT_EQ(platform::window_rect(continue_button).top, drawing_height - 5 - 33) << "never below the bottom strip";
}

TEST_F(ContinueButton, EachPressContinuesExactlyOnce) {
  // The digits number the stops. Loading runs to the first AQ, which makes step_count 1; a press
  // that continued twice would raise the count by two and also put a digit too many on the page.
  load_script_text("nt|0|aq|Next|at|1|aq|Next|at|2|aq|Next|at|3|aq|Next|at|4|aq|Next|at|5|pg||");
  ASSERT_EQ(step_count, 1);
  platform::click_button(continue_button);
  platform::deliver_pending_messages();
  EXPECT_EQ(step_count, 2) << "a click";
  platform::test::key(play_window, 'N');
  EXPECT_EQ(step_count, 3) << "its letter typed on the table";
  platform::set_message_filter(startup_message_filter);  // as the program's message loop has it
  platform::test::key(play_window, 'N', true);
  // The filter is a global hook, so it is taken out before the next key, which must reach the
  // button without it.
  platform::set_message_filter(nullptr);
  EXPECT_EQ(step_count, 4) << "Alt and its letter";
  platform::test::key(continue_button, 'N');
  EXPECT_EQ(step_count, 5) << "its letter typed on the button";
  platform::test::key(play_window, 'X');
  EXPECT_EQ(step_count, 5) << "another letter does nothing";
  EXPECT_EQ(page_text(), "01234");
}

TEST_F(ContinueButton, AContinueDuringATrickPauseDoesNotOverrun) {
  load_script_text(
      "md|3SAK43HKJ5DQ72C854,S87HQT982DAJ3CKJ6,SQJT2HA43DK95CAQ7,|mb|1S|mb|p|mb|2S|mb|p|mb|4S|mb|p|mb|p|mb|p|"
      "pg||pc|H7|pc|H5|pc|HQ|pc|HA|aq|Go on|pc|SQ|pg||");
  // Loading stopped at the PG after the auction. This step plays East's H7, South's H5, West's HQ
  // and North's HA, then stops at the AQ with the trick complete but not yet cleared.
  step_forward();
  ASSERT_NE(continue_button, nullptr);
  ASSERT_EQ(trick_position, 5) << "the trick waits for its pause";
  platform::click_button(continue_button);
  platform::deliver_pending_messages();
  EXPECT_EQ(current_trick, 2);
  // trick_position is the next free place in a trick, so 5 means four cards are down. North's ace
  // won, North leads SQ as card 1 of trick 2, and the next place is 2.
  EXPECT_EQ(trick_position, 2);
  EXPECT_EQ(trick_table[2][1].rank, 12);
  EXPECT_EQ(trick_table[2][1].player, 3);
}

TEST_F(ContinueButton, InStepListModeOnlyAnAqAtTheAuctionsFirstCellHasAButton) {
  struct Case {
    const char* name;
    const char* text;
    bool button;
  };
  const Case cases[] = {
      {"no call made", "nt|a|pg||aq|Go|nt|b|pg||", true},
      {"the auction passed out", "md|1,,,|mb|p|mb|p|mb|p|mb|p|nt|a|pg||aq|Go|nt|b|pg||", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load_script_text(c.text);
    // The mode is set after the load and cleared before the first assertion, so only this one step
    // runs in it and a failed ASSERT cannot leave it on for later tests.
    step_list_mode = 1;
    step_forward();
    step_list_mode = 0;
    // Without a proven stop, the missing button of the second case could just as well mean that
    // the script had run to its end.
    ASSERT_GT(resume_offset, 0) << "the AQ is the stop";
    EXPECT_EQ(continue_button != nullptr, c.button);
  }
}

TEST_F(ContinueButton, ContinuingClearsTheTitleBannerOutsideAHandLayoutOnly) {
  for (int layout : {0, 1}) {
    load_script_text("nt|a|pg||nt|b|pg||");
    // Both flags are set by hand after the load, so the continue is the only thing that can change
    // the banner. The expected flag equals the layout: 0 is cleared, 1 is kept.
    hand_layout_loaded = layout;
    title_banner_flag = 1;
    continue_movie();
    EXPECT_EQ(title_banner_flag, layout) << (layout ? "a hand layout keeps its banner" : "a banner is one page's");
    hand_layout_loaded = 0;
  }
}

}  // namespace
