// Card and call entry through the question box (entry mode 2, which nothing
// sets): the box the entry step makes, its suit and rank buttons, a card
// nobody holds, a card of another seat, and calls that go into the auction.
#include <gtest/gtest.h>

#include <cstring>

#include "lessons/answer_entry.h"
#include "lessons/book_file.h"
#include "lessons/card_entry.h"
#include "lessons/question_box.h"
#include "lessons/questions.h"
#include "platform/controls.h"
#include "platform/test_mode.h"
#include "platform/window.h"
#include "play_fixture.h"
#include "script/later_tokens.h"
#include "shell/dispatcher.h"
#include "shell/options.h"
#include "shell/languages.h"
#include "shell/settings_files.h"
#include "table/bidding_box.h"
#include "table/play_window.h"

namespace {

class EntryBox : public ::testing::Test {
 protected:
  void SetUp() override {
    language_id = 3;
    set_language_strings();
    set_default_colours();
    ASSERT_EQ(register_lesson_classes(), 1);
    create_play_window();
    ASSERT_NE(play_window, nullptr);
    load_deal_a();
    program_mode = 2;
    entry_mode = 2;
    entry_active = 1;
    start_play();
  }
  void TearDown() override {
    close_question_box();
    entry_mode = 0;
    entry_active = 0;
    program_mode = 0;
    std::memset(entered_card_marks, 0, sizeof entered_card_marks);
    platform::destroy_window(play_window);
    play_window = nullptr;
    clear_fixture();
  }
  // The controls of the box the entry step made, 500 x 300.
  static void show_controls() {
    ASSERT_NE(question_box, nullptr);
    create_question_box_controls();
    platform::move_window(question_box, 0, 0, 500, 300);
  }
  static platform::WindowHandle item(unsigned id) { return platform::child_by_id(question_box, id); }
  static void press(unsigned id) { platform::click_button(item(id)); }
};

TEST_F(EntryBox, ACardIsEnteredBySuitAndRankAndTheLedSuitIsTheDefault) {
  // West is on lead; its spade king is not dealt.
  card_owner[1][13] = 0;
  --suit_length[2][1];
  seat_to_act = seat_to_play;
  open_card_entry_box();
  EXPECT_STREQ(question_prompts[0], "Enter card for West:");
  ASSERT_NE(question_box, nullptr);
  EXPECT_FALSE(platform::is_window_visible(question_box));
  show_controls();
  for (unsigned id = 500; id <= 516; ++id) EXPECT_TRUE(platform::is_window_visible(item(id))) << id;
  EXPECT_FALSE(platform::is_window_visible(item(517)));
  EXPECT_EQ(platform::window_text(item(500)), "C");
  EXPECT_EQ(platform::window_text(item(516)), "A");
  EXPECT_EQ(platform::window_rect(item(504)).width(), 100) << "504 to 506 are a fifth of the box";
  EXPECT_EQ(platform::window_rect(item(507)).width(), 50);

  press(503);  // spades
  press(515);  // king: nobody held it, so it is West's and marked
  EXPECT_EQ(card_owner[1][13], -2) << "West's, and played";
  EXPECT_EQ(entered_card_marks[1][13], 1);
  EXPECT_EQ(trick_position, 2);

  // North's box: the led suit is meant until a suit button is pressed; the
  // spade ace is South's.
  EXPECT_STREQ(question_prompts[0], "Enter card for North:");
  show_controls();
  press(516);
  EXPECT_STREQ(message_text, "That is an illegal play.");
  EXPECT_EQ(trick_position, 2);
  press(506);  // the spade four is North's own
  EXPECT_EQ(trick_position, 3);
  EXPECT_EQ(entered_card_marks[1][4], 0);
}

TEST_F(EntryBox, EnteredCallsGoIntoTheAuctionUntilThreePasses) {
  reset_deal_for_dealer(1);
  open_call_entry_box();
  EXPECT_STREQ(question_prompts[0], "Enter bid for South:");
  EXPECT_EQ(bidding_box_shown, 1);
  show_controls();
  for (unsigned id = 500; id <= 514; ++id) EXPECT_TRUE(platform::is_window_visible(item(id))) << id;
  press(507);  // 1
  press(504);  // notrump
  EXPECT_EQ(call_count, 1);
  EXPECT_EQ(call_list[0], 10);
  // Typed call letters press the box's buttons: X is the double button.
  char_input('x');
  EXPECT_EQ(call_count, 2);
  EXPECT_EQ(call_list[1], 2);
  press(514);
  char_input('p');
  char_input('P');
  EXPECT_EQ(call_count, 5);
  EXPECT_EQ(pass_count, 3);
  EXPECT_EQ(contract_level, 1);
}


// Outside a book, 107 and 1075 start call entry for the seat to act, or in a
// declarer-play deal select the default suit; 108 gives the focus back to
// the question controls.
TEST_F(EntryBox, CallEntryCommandsStartEntryOrSelectTheDefaultSuit) {
  for (int id : {cmd_call_entry, cmd_call_entry_2}) {
    SCOPED_TRACE(id);
    close_question_box();
    reset_deal_for_dealer(1);
    dispatch_command(play_window, id, nullptr, 0);
    ASSERT_NE(question_box, nullptr);
    EXPECT_STREQ(question_prompts[0], "Enter bid for South:");
    EXPECT_EQ(bidding_box_shown, 1);
  }
  // In a book the command does nothing.
  close_question_box();
  book_open = 1;
  dispatch_command(play_window, cmd_call_entry, nullptr, 0);
  EXPECT_EQ(question_box, nullptr);
  book_open = 0;

  load_deal_a();
  program_mode = 1;
  start_play();
  selected_suit = 0;
  dispatch_command(play_window, cmd_call_entry, nullptr, 0);
  EXPECT_EQ(question_box, nullptr);
  EXPECT_NE(selected_suit, 0);
  program_mode = 2;

  platform::set_focus(nullptr);
  const int option = option_108;
  dispatch_command(play_window, cmd_option_108, nullptr, 0);
  EXPECT_EQ(option_108, -option);
  EXPECT_EQ(platform::focus_window(), play_window);
  dispatch_command(play_window, cmd_option_108, nullptr, 0);
}

}  // namespace
