// The question panel as a window of its own ("Quest Innr"), headless: it
// paints the open question over its erase colour, and its pointer, keys and
// commands reach the answer routines.
#include <gtest/gtest.h>

#include "lessons/answer_entry.h"
#include "lessons/question_panel.h"
#include "lessons/question_panel_window.h"
#include "lessons/questions.h"
#include "platform/test_mode.h"
#include "platform/window.h"
#include "shell/language_tables.h"
#include "shell/settings_files.h"
#include "shell/startup.h"
#include "support/test_support.h"
#include "table/play_window.h"

namespace {

using platform::WindowHandle;

class QuestionPanelWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(register_window_classes(0), 1);
    language_id = language_english;
    apply_language_tables();
    set_default_colours();
    // Without a table window: the panel's own paint holds the hit rectangles.
    saved_play_window_ = play_window;
    play_window = nullptr;
    parent_ = platform::create_window("Contents window", "", platform::style_child, 0, 0, 640, 480);
    ASSERT_NE(parent_, nullptr);
    platform::test::reset();
  }
  void TearDown() override {
    platform::destroy_window(parent_);
    play_window = saved_play_window_;
    question_open = 0;
    reset_page_questions();
  }
  static void paint(WindowHandle w) {
    platform::invalidate(w);
    platform::update_window(w);
  }
  WindowHandle parent_ = nullptr;
  WindowHandle saved_play_window_ = nullptr;
};

TEST_F(QuestionPanelWindow, PaintsTheQuestionAndAnswersItsPointerAndKeys) {
  ASSERT_GE(define_question("*MPick the plan^~&Draw trumps~&Ruff a heart^2"), 0);
  question_open = 1;
  WindowHandle panel = create_question_panel_window(parent_, 7, 0, 300, 600, 160);
  ASSERT_NE(panel, nullptr);
  paint(panel);
  platform::test::save_window_png(panel, test_support::output_folder() / "question_panel_window.png");
  EXPECT_EQ(answer_choice_last, 1);
  EXPECT_EQ(platform::test::window_pixel(panel, 2, 150), names_brush.colour) << "erased by the kind (id 7)";
  EXPECT_LT(choice_rects[1].bottom, 160) << "the buttons lie inside the panel window";
  EXPECT_EQ(platform::test::window_pixel(panel, choice_rects[0].left + 3, (choice_rects[0].top + choice_rects[0].bottom) / 2),
            names_brush.colour);

  // The first answer by the pointer: wrong.
  const platform::Rect first = choice_rects[0];
  platform::test::click(panel, first.left + 3, first.top + 3);
  EXPECT_EQ(answer_state, -1);
  // The second by its letter: right.
  platform::test::type_text(panel, "r");
  EXPECT_EQ(answer_state, 1);

  // Commands 100 and 101 give the focus to the table window.
  platform::set_focus(panel);
  play_window = parent_;
  platform::send_message(panel, platform::msg_command, 101);
  EXPECT_EQ(platform::focus_window(), parent_);
  play_window = nullptr;

  // Id 0 is erased in the class's white.
  EXPECT_EQ(question_panel_colour(0, kind_choice), platform::rgb(255, 255, 255));
  EXPECT_EQ(question_panel_colour(3, kind_call), auction_brush.colour);
}

}  // namespace
