// The question box window, headless: created hidden inside the table window,
// its controls made by their own routine, laid out by the box's width,
// erased in the colour of the question's kind, and its commands answering
// through the same checkers as the question panel.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "deals/content_path.h"
#include "deals/deal_model.h"
#include "lessons/answer_entry.h"
#include "lessons/answer_texts.h"
#include "lessons/card_layouts.h"
#include "lessons/question_box.h"
#include "lessons/question_panel.h"
#include "lessons/questions.h"
#include "platform/controls.h"
#include "platform/test_mode.h"
#include "platform/window.h"
#include "shell/language_tables.h"
#include "shell/settings_files.h"
#include "support/test_support.h"
#include "table/bidding_box.h"
#include "table/play_window.h"

namespace {

using platform::Rect;
using platform::WindowHandle;

// Drives the question box inside the real table window: a test defines a question in slot 0, makes
// the box and its controls, then clicks buttons or sends commands and reads the outcome from
// shared globals. There answer_state is 0 while unanswered, -1 after a wrong answer and 1 after a
// right one, with the feedback in message_text. These globals and the table window outlive a test,
// so SetUp and TearDown have to put back what the tests change.
class QuestionBox : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_language_ = language_id;
    language_id = language_english;
    apply_language_tables();
    set_default_colours();
    // This runs before each test, so registering again in the same process has to report 1 as
    // well.
    ASSERT_EQ(register_lesson_classes(), 1);
    create_play_window();
    ASSERT_NE(play_window, nullptr);
    platform::show_window(play_window, platform::Show::normal);
    platform::test::reset();
    // The auction starts empty, with no level and no call picked (-1), so a call question does not
    // depend on what an earlier test bid.
    call_count = 0;
    pass_count = -1;
    bid_chosen_level = bid_chosen_call = -1;
  }
  void TearDown() override {
    // Tests that have already closed the box come through here too, so closing has to accept that
    // there is none.
    close_question_box();
    program_mode = 0;
    reset_page_questions();
    message_text[0] = 0;
    next_question_link[0] = 0;
    language_id = saved_language_;
    apply_language_tables();
  }

  // The question in slot 0 with a box showing its controls, 500 x 300.
  static void open_box(const char* argument) {
    // A failed ASSERT in a helper leaves just the helper, and the calling test goes on.
    ASSERT_GE(define_question(argument), 0);
    question_open = 1;
    ASSERT_NE(create_question_box(), nullptr);
    create_question_box_controls();
    // The box is 10 x 10 when created, so the move is what gives the controls their sizes: at 500
    // wide a tenth is 50 and a fifth is 100, the widths the tests expect.
    platform::move_window(question_box, 0, 0, 500, 300);
    platform::show_window(question_box, platform::Show::normal);
  }
  static WindowHandle item(unsigned id) { return platform::child_by_id(question_box, id); }
  static Rect at(unsigned id) { return platform::window_rect(item(id)); }
  static bool shown(unsigned id) { return platform::is_window_visible(item(id)); }
  static void press(unsigned id) { platform::click_button(item(id)); }
  // Packs the control id and its notification code into one parameter, as a control would. The
  // send returns after the box has handled it, so the result can be checked on the next line.
  static void command(unsigned id, unsigned code = 0) {
    platform::send_message(question_box, platform::msg_command, platform::make_wparam(id, code), 0);
  }
  // Repaints first, so the pixel belongs to the current question. The point lies 5 pixels from the
  // right edge of a box 500 wide and therefore needs the size set by open_box.
  static platform::Colour erased_colour() {
    platform::invalidate(question_box);
    platform::update_window(question_box);
    return platform::test::window_pixel(question_box, 495, 150);
  }

  int saved_language_ = 0;
};

TEST_F(QuestionBox, IsMadeHiddenInTheTableWindowWithoutControls) {
  // The letter after the star picks the kind, and ^ separates the fields: here the prompt, an
  // empty field and the answer Y.
  ASSERT_GE(define_question("*YA question?^^Y"), 0);
  WindowHandle box = create_question_box();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(platform::parent_window(box), play_window);
  EXPECT_FALSE(platform::is_window_visible(box));
  EXPECT_EQ(platform::client_rect(box).width(), 10);
  EXPECT_EQ(platform::client_rect(box).height(), 10);
  EXPECT_EQ(item(box_close_id), nullptr) << "nothing in the running program makes its controls";
  EXPECT_EQ(create_question_box(), box) << "an open box is kept";

  // Closing it closes the question.
  question_open = 1;
  // Set by hand so that the return to 0 on closing can be seen.
  answer_state = -1;
  close_question_box();
  EXPECT_EQ(question_box, nullptr);
  EXPECT_FALSE(platform::is_window(box));
  EXPECT_EQ(question_open, 0);
  EXPECT_EQ(answer_state, 0);
}

TEST_F(QuestionBox, AMultipleChoiceIsAnsweredByItsButtons) {
  // Each ~ starts an answer, & marks its hot letter, and the last field is the right answer
  // counted from 1. Button ids count from 500, so answer 2 is button 501.
  open_box("*MPick the plan^~&Draw trumps~&Ruff a heart~&Cash winners^2");
  for (unsigned id = 500; id < 503; ++id) EXPECT_TRUE(shown(id)) << id;
  EXPECT_FALSE(shown(503));
  EXPECT_FALSE(shown(box_edit_id));
  EXPECT_FALSE(shown(box_next_id)) << "one question: no next and previous";
  EXPECT_TRUE(shown(box_close_id));
  EXPECT_EQ(platform::window_text(item(501)), "&Ruff a heart");
  EXPECT_EQ(at(500).width(), 50) << "a tenth of the box";
  EXPECT_EQ(at(501).left, at(500).right);
  EXPECT_EQ(erased_colour(), names_brush.colour);
  platform::test::save_window_png(question_box, test_support::output_folder() / "question_box_choice.png");

  press(500);
  EXPECT_EQ(answer_state, -1);
  EXPECT_EQ(platform::item_text(question_box, box_message_id), "That answer is not correct.");
  // A wrong answer leaves the buttons working, so a second try is possible; the right one ends
  // that.
  press(501);
  EXPECT_EQ(answer_state, 1);
  EXPECT_EQ(platform::item_text(question_box, box_message_id), "That is the correct answer.");
  EXPECT_FALSE(platform::is_window_enabled(item(502))) << "answered: the buttons are disabled";
}

TEST_F(QuestionBox, AWordIsTypedAndChecked) {
  ASSERT_GE(define_question("*MWhich suit is trumps?^~&a^1"), 0);
  // The slot is turned into a word question before the box exists, so no refresh is needed as it
  // is in the tests that change a slot later.
  question_kinds[0] = kind_word;
  std::strcpy(question_answers[0], "Hearts");
  question_open = 1;
  ASSERT_NE(create_question_box(), nullptr);
  create_question_box_controls();
  platform::move_window(question_box, 0, 0, 400, 120);
  EXPECT_TRUE(shown(box_edit_id));
  EXPECT_TRUE(shown(box_check_id));
  EXPECT_FALSE(shown(500));
  // Half of the 400 pixels.
  EXPECT_EQ(at(box_edit_id).width(), 200);

  platform::set_item_text(question_box, box_edit_id, "spades");
  // The change is announced by hand. Handling it copies the field into question_edit_text.
  command(box_edit_id, platform::dialog_changed);
  press(box_check_id);
  EXPECT_EQ(answer_state, -1);
  // A change of the text clears the message.
  platform::set_item_text(question_box, box_edit_id, "HEARTS");
  command(box_edit_id, platform::dialog_changed);
  EXPECT_STREQ(message_text, "");
  EXPECT_STREQ(question_edit_text, "HEARTS");
  // Case does not count: HEARTS matches the stored Hearts.
  press(box_check_id);
  EXPECT_EQ(answer_state, 1);
  focus_question_controls();
  EXPECT_EQ(platform::focus_window(), item(box_edit_id));
}

TEST_F(QuestionBox, ACallIsBuiltFromItsButtonsAndTheWideOnesAreAFifth) {
  // TearDown sets the mode back to 0.
  program_mode = 2;
  open_box("*BOpen the bidding^^1S");
  // The level buttons start at 507, so level n is 506 + n; below them, 502 is hearts and 503
  // spades.
  for (unsigned id = 500; id <= 514; ++id) EXPECT_TRUE(shown(id)) << id;
  EXPECT_FALSE(shown(515));
  for (unsigned id : {504u, 505u, 506u, 514u}) EXPECT_EQ(at(id).width(), 100) << id;
  for (unsigned id : {500u, 507u, 513u}) EXPECT_EQ(at(id).width(), 50) << id;
  EXPECT_EQ(platform::window_text(item(514)), "Pass");
  EXPECT_EQ(erased_colour(), auction_brush.colour);

  press(503);  // a strain before a level is nothing
  EXPECT_EQ(bid_chosen_call, -1);
  press(508);  // 2
  EXPECT_EQ(bid_chosen_level, 2);
  // The strain completes the call and has it checked at once, without a check button.
  press(502);  // hearts: 2H is wrong
  EXPECT_EQ(answer_state, -1);
  // After a wrong call another can be built, again from the level up.
  press(507);
  press(503);  // 1S
  EXPECT_EQ(answer_state, 1);
}

TEST_F(QuestionBox, CardsOfAHandQuestionAreButtonsOfTheirHand) {
  // The 2 names the right hand, counted from 1, and each field after it is a hand of 13 cards.
  // Card buttons count on from 600 through both hands, so 600 to 612 are the first hand and 613 to
  // 625 the second.
  open_box("*HWhich hand opens 1NT?^^2^SAK2HQ32DJ54C9876^SAK2HKQ3DJ54CQ876");
  EXPECT_TRUE(shown(600));
  EXPECT_TRUE(shown(612));
  EXPECT_TRUE(shown(613));
  EXPECT_EQ(platform::window_text(item(600)), "SA");
  EXPECT_EQ(at(613).top, at(600).bottom) << "the second hand in the next row";
  EXPECT_EQ(erased_colour(), deal_brush.colour);
  press(605);
  EXPECT_EQ(answer_state, -1);
  EXPECT_EQ(chosen_hand, 0);
  // 620 is 613 + 7, a card of the second hand; any card stands for its whole hand.
  press(620);
  EXPECT_EQ(answer_state, 1);
  EXPECT_EQ(chosen_hand, 1);
}

TEST_F(QuestionBox, NextAndPreviousWalkTheSlotsThenTheFurtherLink) {
  open_box("*MFirst^~&a~&b^1");
  // question_last is the index of the last slot, so 1 means two questions. Slot 1 is filled by
  // hand, and its flag of 1 marks it as one to be asked.
  question_last = 1;
  question_kinds[1] = kind_yes_no;
  question_flags[1] = 1;
  std::strcpy(question_answers[1], "N");
  refresh_question_box();
  EXPECT_TRUE(shown(box_next_id));
  press(box_next_id);
  EXPECT_EQ(current_question, 1);
  EXPECT_EQ(platform::window_text(item(500)), std::string(yes_no_label(language_id, 0)));
  press(box_previous_id);
  EXPECT_EQ(current_question, 0);
  press(box_previous_id);
  EXPECT_EQ(current_question, 0) << "no slot before the first";
  // Past the last slot the further link is followed (a missing file beeps).
  std::strcpy(next_question_link, "more.lin");
  // The count is compared with its earlier value: the first press still finds slot 1 and must not
  // beep, the second has no slot left and tries the link.
  const int beeps = platform::test::beep_count();
  press(box_next_id);
  EXPECT_EQ(platform::test::beep_count(), beeps);
  press(box_next_id);
  EXPECT_EQ(platform::test::beep_count(), beeps + 1);
  EXPECT_STREQ(image_path, "more.lin");
}

TEST_F(QuestionBox, ALinkMenuChoiceIsFollowedOnceTheBoxIsGone) {
  open_box("*MRead on^~&One~&Two^1");
  question_kinds[0] = kind_link_menu;
  // For a link menu the prompt holds the files, separated by commas in the order of the buttons,
  // so 501 stands for the second name.
  std::strcpy(question_prompts[0], "first.lin,second.lin");
  refresh_question_box();
  const int beeps = platform::test::beep_count();
  press(501);
  EXPECT_EQ(question_box, nullptr);
  EXPECT_EQ(question_open, 0);
  EXPECT_EQ(platform::test::beep_count(), beeps + 1) << "second.lin does not exist";
  EXPECT_STREQ(image_path, "second.lin");
}

TEST_F(QuestionBox, CloseEndsTheQuestion) {
  open_box("*YA question?^^Y");
  answer_state = -1;
  press(box_close_id);
  EXPECT_EQ(question_box, nullptr);
  EXPECT_EQ(question_open, 0);
  EXPECT_EQ(answer_state, 0);
}

TEST_F(QuestionBox, CardLayoutsPlaceEachHandBySuitButTheirClassIsNeverRegistered) {
  open_box("*HWhich hand opens 1NT?^^2^SAK2HQ32DJ54C9876^SAK2HKQ3DJ54CQ876");
  const std::vector<CardPlace> places = card_layout(0, 520, 200);
  ASSERT_EQ(places.size(), 26u);
  // First hand: the spade ace at the top left, the club six in the last row.
  EXPECT_EQ(places[0].card, 1 * 20 + 14);
  // A hand gets half the width shared by 13 columns, and a quarter of the height for each suit:
  // 520 / 2 / 13 = 20 by 200 / 4 = 50.
  EXPECT_EQ(places[0].rect, (Rect{0, 0, 20, 50}));
  const CardPlace& club_six = places[12];
  // A card is its suit times 20 plus its rank, with spades 1, clubs 4 and the ace 14. The six is
  // the fourth club, so it starts at 3 * 20 = 60 in the row from 150.
  EXPECT_EQ(club_six.card, 4 * 20 + 6);
  EXPECT_EQ(club_six.rect, (Rect{60, 150, 80, 200}));
  // The second hand in the right half.
  EXPECT_EQ(places[13].hand, 1);
  EXPECT_EQ(places[13].rect.left, 260);
  EXPECT_TRUE(card_layout(0, 0, 200).empty());

  EXPECT_FALSE(platform::window_class_registered(card_window_class));
  // Without the class no card window can be created, so the count is 0.
  EXPECT_EQ(lay_out_question_cards(), 0);
  platform::WindowClass wc;
  wc.name = card_window_class;
  wc.procedure = platform::default_window_proc;
  ASSERT_TRUE(platform::register_window_class(wc));
  EXPECT_EQ(lay_out_question_cards(), 26);
  EXPECT_EQ(lay_out_question_cards(), 26) << "the earlier card windows go first";
  // A card window has its card number as id: 1 * 20 + 14 = 34. Both hands hold the spade ace, but
  // their columns are equally wide, here 250 / 13 = 19 in whole pixels.
  WindowHandle ace = platform::child_by_id(question_box, 34);
  ASSERT_NE(ace, nullptr);
  EXPECT_EQ(platform::window_rect(ace).width(), 500 / 2 / 13);
}

}  // namespace
