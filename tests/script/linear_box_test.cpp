// The commentary panel made by hand: it holds its question panel, shows the
// page text as plain words until KT hides it, and the continue button's hot
// letter typed into it runs the movie on.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/test_mode.h"
#include "script/continue_button.h"
#include "script/linear_box.h"
#include "script/script_buffers.h"
#include "script_test_support.h"
#include "shell/startup.h"
#include "table/play_window.h"

namespace {

class LinearBox : public WithTableWindow {
 protected:
  void SetUp() override {
    // The classes come from start-up's own registration, as in the program.
    ASSERT_EQ(register_window_classes(0), 1);
    WithTableWindow::SetUp();
    create_linear_box();
    ASSERT_NE(linear_box, nullptr);
  }
  void TearDown() override { destroy_linear_box(); }
};

TEST_F(LinearBox, ItHoldsAQuestionPanelAndGoesWithIt) {
  ASSERT_NE(linear_box_panel, nullptr);
  // The handle is copied first so that the old panel can still be asked about after the destroy.
  const platform::WindowHandle panel = linear_box_panel;
  destroy_linear_box();
  EXPECT_EQ(linear_box, nullptr);
  EXPECT_FALSE(platform::is_window(panel));
}

// A window of the class made by another caller also takes its panel along.
TEST_F(LinearBox, AnyPanelWindowTakesItsQuestionPanelAlong) {
  destroy_linear_box();
  const platform::WindowHandle other =
      platform::create_window("Linear box", "", platform::style_child, 0, 0, 400, 100, play_window);
  ASSERT_NE(linear_box_panel, nullptr);
  platform::destroy_window(other);
  EXPECT_EQ(linear_box_panel, nullptr);
}

TEST_F(LinearBox, ThePageTextShowsUntilKtHidesIt) {
  load_script_text("nt|Lead the spade ace|pg||kt||pg||");
  EXPECT_EQ(linear_box_text(), "Lead the spade ace");
  platform::test::advance_clock(linear_box_refresh_ms);
  continue_movie();
  EXPECT_EQ(linear_box_text(), "") << "KT hides the text in the panel";
  load_script_text("nt|x|pg||");
  // The literal is split because a hex escape takes in every hex digit after it: "\x06A" would be
  // the single character 0x6A.
  std::strcpy(commentary_text, "\x06" "A and \x03" "K");
  // The length is kept apart from the text, so a direct write must set both.
  commentary_length = static_cast<int>(std::strlen(commentary_text));
  EXPECT_EQ(linear_box_text(), "SA and HK");
}

TEST_F(LinearBox, TheHotLetterTypedInItContinuesTheMovie) {
  load_script_text("nt|one|aq|Go on|nt|two|pg||");
  ASSERT_EQ(continue_letter, 'G');
  platform::send_message(linear_box, platform::msg_char, 'x');
  EXPECT_EQ(page_text(), "one");
  // The letter is stored as 'G' and typed as 'g', so case does not matter.
  platform::send_message(linear_box, platform::msg_char, 'g');
  EXPECT_EQ(page_text(), "two");
}

}  // namespace
