// Questions of a lesson in the table window, headless: for each kind the
// panel's picture, right and wrong answers by mouse and by keys, the feedback
// line and the comments that replace it, Tell me, a question that steps on
// when answered right, a wrong answer's clip or sound, and stepping back
// over an answered question.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "deals/deal_model.h"
#include "deals/opener.h"
#include "lessons/answer_checking.h"
#include "lessons/answer_entry.h"
#include "lessons/point_counting.h"
#include "lessons/question_panel.h"
#include "lessons/questions.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "platform/test_mode.h"
#include "platform/window.h"
#include "script/script_engine.h"
#include "script/script_state.h"
#include "script/stepping.h"
#include "script/token_state.h"
#include "shell/command_ids.h"
#include "shell/dispatcher.h"
#include "shell/language_tables.h"
#include "shell/options.h"
#include "shell/program_random.h"
#include "shell/settings_files.h"
#include "support/test_support.h"
#include "table/bidding_box.h"
#include "table/cards.h"
#include "table/contents.h"
#include "table/table_fonts.h"
#include "table/play_window.h"
#include "table/repaint.h"
#include "table/table_input.h"

namespace fs = std::filesystem;

namespace {

using platform::Colour;
using platform::Rect;

// The deal of the lessons: South AK32 QJ2 Q32 432 (12 points, 4-3-3-3).
const char* const deal_line = "MD|1SAK32HQJ2DQ32C432,SQJ9HAK5DAK5CJT98,ST8765H9876DJ4CK6,S4HT43DT9876CAQ753|";

// Fixture for lessons run through the real table window. A test writes its lesson as a file, opens
// it, and then drives it by pointer, keys and commands. Questions, answers and hit rectangles are
// globals filled by opening, answering and painting, so the helpers that act on the window end
// with a paint, and a test reads a rectangle only after one.
class Questions : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_support::make_temp_folder("ui-questions");
    // Both the program folder and the language are saved before they are changed, since TearDown
    // puts back whatever these members hold.
    saved_folder_ = platform::program_folder();
    fs::create_directories(folder_ / "hands" / "tst");
    const fs::path content = SELVARIN_SOURCE_CONTENT;
    // Linked, not copied: the window gets the real pictures and sounds, while the lessons and
    // clips a test needs stay in the temporary folder.
    fs::create_directory_symlink(content / "resources", folder_ / "resources");
    fs::create_directory_symlink(content / "sounds", folder_ / "sounds");
    // The clips hold a word instead of video. That is enough because the tests look at the media
    // commands sent, not at anything played.
    for (const char* clip : {"why1.mpg", "why2h.mpg", "whyp.mpg"})
      std::ofstream(folder_ / "hands" / "tst" / clip) << "clip";
    platform::set_program_folder(folder_);
    saved_language_ = language_id;
    language_id = language_english;
    // The id is set first and the tables are applied after it. TearDown and the Danish test keep
    // the same pair; changing the id alone would leave the tables of the previous language in use.
    apply_language_tables();
    pictures_of_cards = 1;
    sound_on = 1;
    selection_screen = 0;
    text_mode = big_text = 0;
    set_default_colours();
    create_play_window();
    // A fatal failure here leaves SetUp and skips the test body, but TearDown still runs. By now
    // the saved folder and language are already filled in, so it has valid values to restore.
    ASSERT_NE(play_window, nullptr);
    create_table_window_fonts();
    load_deck_bitmaps();
    platform::show_window(play_window, platform::Show::normal);
    platform::test::reset();
    // A fixed seed makes the random choices repeat from run to run. The tests still don't rely on
    // what it yields: they accept either of two comments and read the right point button from
    // point_offset.
    seed_program_random(11);
  }

  void TearDown() override {
    close_bid_box();
    question_open = 0;
    language_id = saved_language_;
    apply_language_tables();
    sound_on = -1;
    // The program folder is pointed back before the temporary one is deleted.
    platform::set_program_folder(saved_folder_);
    // remove_all deletes symbolic links themselves and does not follow them, so the source content
    // behind resources and sounds survives.
    fs::remove_all(folder_);
  }

  // Writes the lesson (lines joined with CR LF) and opens it to its first stop.
  void open_lesson(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    // Binary mode keeps the CR LF pairs as written; in text mode Windows would turn each LF into a
    // second CR LF. The stream is a temporary, so the file is flushed and closed at the end of
    // this statement, before open_file reads it.
    std::ofstream(folder_ / "hands" / "tst" / "Q.LIN", std::ios::binary) << text;
    // open_file takes no argument: the lesson is passed through current_path, as a path relative
    // to the program folder set in SetUp.
    std::snprintf(current_path, sizeof current_path, "hands\\tst\\Q.LIN");
    open_file();
    platform::deliver_pending_messages();
    // A failed assertion leaves only this helper, not the calling test, which goes on without the
    // paint. Tests therefore assert the state they depend on again after the call.
    ASSERT_EQ(program_mode, 2);
    paint();
  }

  // Marks the window for repainting and then has it painted at once, so that pixels and hit
  // rectangles match the current state when the caller looks at them.
  static void paint() {
    repaint_play_window(1);
    platform::update_window(play_window);
  }
  static void save(const std::string& name) {
    paint();
    platform::test::save_window_png(play_window, test_support::output_folder() / ("question_" + name + ".png"));
  }
  static Colour pixel(int x, int y) { return platform::test::window_pixel(play_window, x, y); }
  // The centre is worked out before any event is sent. The argument is often a reference to a
  // global hit rectangle that a repaint may change, and the press and release must land on one
  // point. The pointer is moved there first, as hovering comes before a press.
  static void click(const Rect& r) {
    const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    platform::test::mouse_move(play_window, x, y);
    platform::test::click(play_window, x, y);
    paint();
  }
  // A point inside the button but away from its label.
  static Colour fill_of(const Rect& r) { return pixel(r.left + 3, (r.top + r.bottom) / 2); }
  static void type(char c) {
    platform::test::type_text(play_window, std::string(1, c));
    paint();
  }
  static void next() {
    dispatch_command(play_window, cmd_next, nullptr, 0);
    platform::deliver_pending_messages();
    paint();
  }
  static void back() {
    dispatch_command(play_window, cmd_back, nullptr, 0);
    platform::deliver_pending_messages();
    paint();
  }
  // The list grows over a whole test, oldest first. Tests compare its size with an earlier count
  // or look at its last entry.
  static std::vector<std::string> sounds() { return platform::test::played_sounds(); }
  // Searches for the clip name inside the recorded commands, because a command may hold more than
  // the name. Like the sounds, earlier commands stay in the list, so a match means the clip was
  // named at some time during the test.
  static bool media_named(const std::string& clip) {
    for (const std::string& c : platform::test::media_commands())
      if (c.find(clip) != std::string::npos) return true;
    return false;
  }

  fs::path folder_, saved_folder_;
  int saved_language_ = 0;
};

TEST_F(Questions, AMultipleChoiceBeforeAnyTextIsShownAndAnsweredByMouseAndKeys) {
  // In the question text ~ starts an answer and & marks its key, so "~&Draw trumps" gives D. The
  // final ^2 counts from one while the arrays count from zero: the right answer is
  // choice_rects[1], Ruff a heart. The 1 before why1.mpg ties that clip to the first answer in the
  // same way.
  open_lesson({deal_line, "AS|1why1.mpg|", "LB|*MWhat is the best plan?^~&Draw trumps~&Ruff a heart~&Cash winners^2|",
               "NT|Done|", "PG||"});
  ASSERT_EQ(question_open, 1);
  ASSERT_EQ(text_mode, 0) << "no text token before the question";
  ASSERT_EQ(answer_choice_last, 2) << "the panel is painted although the page has no text yet";
  save("choice");
  EXPECT_EQ(fill_of(choice_rects[0]), names_brush.colour);
  EXPECT_EQ(choice_hot_letters[0], 'D');
  EXPECT_EQ(choice_hot_letters[1], 'R');
  EXPECT_LT(choice_rects[0].right, choice_rects[1].left);
  // A button that is on show has its bottom at or below its top; a hidden Tell me has a bottom of
  // -1, as checked after the right answer.
  EXPECT_GE(tell_me_rect.bottom, tell_me_rect.top);

  // Hovered: light grey.
  platform::test::mouse_move(play_window, choice_rects[2].left + 3, choice_rects[2].top + 3);
  paint();
  EXPECT_EQ(choice_hover, 2);
  EXPECT_EQ(fill_of(choice_rects[2]), Colour(platform::rgb(192, 192, 192)));

  // Pressed on one answer and released on another: nothing is answered.
  platform::test::left_down(play_window, choice_rects[1].left + 3, choice_rects[1].top + 3);
  platform::test::left_up(play_window, choice_rects[2].left + 3, choice_rects[2].top + 3);
  EXPECT_EQ(answer_state, 0);

  // Wrong by mouse: the first button has an explanation clip, so no sound.
  click(choice_rects[0]);
  EXPECT_EQ(answer_state, -1);
  EXPECT_STREQ(message_text, "That answer is not correct.");
  EXPECT_TRUE(media_named("why1.mpg"));
  EXPECT_TRUE(sounds().empty());
  save("choice_wrong");

  // Wrong by key: a lose sound.
  type('c');
  EXPECT_EQ(answer_state, -1);
  EXPECT_EQ(chosen_answer, 2);
  // One sound in all: the earlier wrong answer, which had a clip, added none.
  ASSERT_EQ(sounds().size(), 1u);
  // rfind with position 0 tests for a prefix, so whichever lose sound is picked passes.
  EXPECT_EQ(sounds()[0].rfind("sounds\\lose", 0), 0u);

  // Right by key: the right button takes the auction colour, Tell me goes.
  type('r');
  EXPECT_EQ(answer_state, 1);
  EXPECT_STREQ(message_text, "That is the correct answer.");
  EXPECT_EQ(sounds().back().rfind("sounds\\win", 0), 0u);
  EXPECT_EQ(tell_me_rect.bottom, -1);
  EXPECT_EQ(fill_of(choice_rects[1]), auction_brush.colour);
  save("choice_right");
  // Further answers are ignored.
  type('d');
  click(choice_rects[0]);
  EXPECT_EQ(answer_state, 1);
  EXPECT_STREQ(message_text, "That is the correct answer.");
}

TEST_F(Questions, YesNoCommentsReplaceTheLineAndTellMeReveals) {
  // AC lists the comments for right answers and AI those for wrong ones, separated by ^. The two
  // LB questions are separate stops, so the first must be left with next before the second opens.
  open_lesson({deal_line, "NT|Page|", "AC|Well done!^Exactly so!|", "AI|Only one|",
               "LB|*YShould South open the bidding?^^Y|", "LB|*YIs this hand balanced?^^Y|", "PG||"});
  ASSERT_EQ(answer_choice_last, 1);
  save("yes_no");
  click(choice_rects[1]);
  // A list of one comment is never used.
  EXPECT_STREQ(message_text, "That answer is not correct.");
  click(choice_rects[0]);
  EXPECT_EQ(answer_state, 1);
  // Either of the two comments may be picked, so both are accepted.
  EXPECT_TRUE(std::strcmp(message_text, "Well done!") == 0 || std::strcmp(message_text, "Exactly so!") == 0)
      << message_text;

  next();
  ASSERT_EQ(question_open, 1);
  EXPECT_EQ(answer_state, 0);
  // The right answer above may already have added a sound, so the reveal is measured against the
  // count at this point.
  const std::size_t sounds_before = sounds().size();
  type('t');  // Tell me in English
  EXPECT_EQ(answer_state, 1);
  EXPECT_STREQ(message_text, "The correct answer is Yes.");
  EXPECT_EQ(sounds().size(), sounds_before) << "a reveal plays no sound";
  EXPECT_EQ(fill_of(choice_rects[0]), auction_brush.colour);
  save("yes_no_revealed");
}

TEST_F(Questions, DanishYesNoButtonsAndTheirTellMe) {
  language_id = language_danish;
  apply_language_tables();
  open_lesson({"NT|Side|", "LB|*YSkal Syd åbne?^^N|", "PG||"});
  save("yes_no_danish");
  // "Ja" is narrower than "Yes": the common width is the widest label + 10.
  EXPECT_EQ(choice_rects[0].width(), choice_rects[1].width());
  // The Danish Tell me has the letter G where the English one has T.
  type('g');
  EXPECT_EQ(answer_state, 1);
  EXPECT_STREQ(message_text, "Det rigtige svar er Nej.");
}

TEST_F(Questions, ACardQuestionMarksTheChosenAndTheRightCards) {
  // The field before the hand lists the right cards, and SK before the clip name ties the clip to
  // the spade king. The hand has 4+3+3+2 = 12 cards, so the last index is 11. They are numbered in
  // the order written: spades 0 to 3, hearts 4 to 6, diamonds from 7.
  open_lesson({"NT|Page|", "AS|SKwhy2h.mpg|", "LB|*CWhich card do you lead?^^SQ,HQ^SKQJ2HQJ3DA54C32|", "PG||"});
  ASSERT_EQ(answer_choice_last, 11);
  save("card");
  // Keys choose no card.
  type('q');
  EXPECT_EQ(answer_state, 0);
  click(panel_card_rects[0]);  // the spade king: its clip plays
  EXPECT_EQ(answer_state, -1);
  EXPECT_STREQ(message_text, "That card is not correct.");
  EXPECT_TRUE(media_named("why2h.mpg"));
  click(panel_card_rects[7]);  // the diamond ace: a lose sound
  // Just one sound after two wrong cards, because the king played its clip instead.
  EXPECT_EQ(sounds().size(), 1u);
  click(panel_card_rects[4]);  // the heart queen, the second alternative
  EXPECT_EQ(answer_state, 1);
  EXPECT_STREQ(message_text, "That is the correct card.");
  save("card_right");
}

TEST_F(Questions, ACardRevealNamesEveryAlternativeWithSuitSymbols) {
  open_lesson({"NT|Page|", "LB|*CWhich card?^^SQ,HQ^SKQJ2HQJ3DA54C32|", "PG||"});
  click(tell_me_rect);
  EXPECT_EQ(answer_state, 1);
  EXPECT_STREQ(message_text, "The @SQ or the @HQ is the correct card.");
  EXPECT_EQ(feedback_suit_marks, 1);
  save("card_revealed");
}

TEST_F(Questions, AHandQuestionChoosesOneOfTwoHands) {
  // The 2 is the number of the right hand counted from one, so the right hand is index 1. Here a
  // panel_card_rects entry covers a whole hand, not a single card.
  open_lesson({"NT|Page|", "LB|*HWhich hand opens 1NT?^^2^SAK2HQ32DJ54C9876^SAK2HKQ3DJ54CQ876|", "PG||"});
  ASSERT_EQ(answer_choice_last, 1);
  save("hand");
  EXPECT_LT(panel_card_rects[0].right, panel_card_rects[1].left);
  click(panel_card_rects[0]);
  EXPECT_EQ(answer_state, -1);
  EXPECT_STREQ(message_text, "That hand is not correct.");
  click(panel_card_rects[1]);
  EXPECT_EQ(answer_state, 1);
  EXPECT_EQ(chosen_hand, 1);
  EXPECT_STREQ(message_text, "That is the correct hand.");
  save("hand_right");
}

TEST_F(Questions, AHandQuestionWithOneHandCentresIt) {
  open_lesson({"NT|Page|", "LB|*HIs this the hand?^^1^SAK2HQ32DJ54C9876|", "PG||"});
  ASSERT_EQ(answer_choice_last, 0);
  const int page_right = 800;
  const int middle = (panel_card_rects[0].left + panel_card_rects[0].right) / 2;
  EXPECT_NEAR(middle, page_right / 2, 6);
  click(tell_me_rect);
  EXPECT_STREQ(message_text, "The first hand.");
  EXPECT_EQ(chosen_hand, 0);
}

TEST_F(Questions, APointQuestionShowsItsNumbersAndAfterARightAnswerTheCounts) {
  open_lesson({deal_line, "NT|Page|", "LB|*PHow many high-card points does South hold?|", "PG||"});
  // South's spades count 4+3, the hearts 2+1 and the diamond queen 2, which makes 12.
  ASSERT_EQ(point_answer, 12);
  ASSERT_EQ(answer_choice_last, 4);
  save("points");
  // Five numbers are offered, and the place of the right one varies. point_offset is its index, so
  // the wrong button is any other: 1 when the right one is 0, otherwise 0.
  const int right = point_offset;
  const int wrong = right == 0 ? 1 : 0;
  click(choice_rects[wrong]);
  EXPECT_EQ(answer_state, -1);
  EXPECT_STREQ(message_text, "That is not correct.");
  click(choice_rects[right]);
  EXPECT_EQ(answer_state, 1);
  EXPECT_STREQ(message_text, "That is correct.");
  // Entry 1 is the spade suit, 4+3 = 7, and entry 0 is the total of the hand.
  EXPECT_EQ(suit_hcp[1], 7);
  EXPECT_EQ(suit_hcp[0], 12);
  save("points_right");
  // The whole hand stands above the band's bottom; each honour's figure is
  // drawn in its own card's strip, with a clear gap before the next card.
  const int band_bottom = platform::client_rect(play_window).height() - toolbar_height - 1;
  auto black = [](Colour c) { return platform::red_of(c) < 80 && platform::green_of(c) < 80 && platform::blue_of(c) < 80; };
  // The indexes follow the hand AK32 QJ2 Q32: spades 0 to 3, hearts 4 to 6, and the diamond queen
  // at 7.
  for (int i : {0, 1, 4, 5, 7}) {  // A K of spades, Q J of hearts, Q of diamonds
    const Rect& strip = panel_card_rects[i];
    ASSERT_GT(strip.width(), 0) << i;
    EXPECT_LT(strip.bottom, band_bottom) << i;
    const int middle = (strip.top + strip.bottom) / 2;
    int ink = 0, ink_at_edge = 0;
    // Counts dark pixels in a band of 20 rows around the middle of the strip. The last two columns
    // are counted apart: ink there would mean that the figure runs up against the next card.
    for (int y = middle - 10; y < middle + 10; ++y)
      for (int x = strip.left + 1; x < strip.right; ++x)
        if (black(pixel(x, y))) (x >= strip.right - 2 ? ink_at_edge : ink) += 1;
    EXPECT_GT(ink, 5) << "the figure of card " << i;
    EXPECT_EQ(ink_at_edge, 0) << "the figure of card " << i << " keeps clear of the next card";
  }
  // The prompt wraps to two lines, and both stand above the number buttons:
  // no ink of it between the buttons or beside them.
  int ink_beside_buttons = 0;
  // Scans the rows of the number buttons from the left margin to just short of the hand. Pixels
  // inside a button are skipped because its label is dark too; what remains could only be prompt
  // text that has slipped down.
  for (int y = choice_rects[0].top; y < choice_rects[0].bottom; ++y)
    for (int x = 5; x < panel_card_rects[0].left - 10; ++x) {
      bool in_button = false;
      for (int i = 0; i <= 4; ++i) in_button = in_button || choice_rects[i].contains(x, y);
      if (!in_button && black(pixel(x, y))) ++ink_beside_buttons;
    }
  EXPECT_EQ(ink_beside_buttons, 0);
}

TEST_F(Questions, APointRevealNamesTheSeatAndMarksTheRightNumber) {
  // The question brings its own hand in the last field, so this lesson needs no deal line.
  open_lesson({"NT|Page|", "LB|*TCount this hand^^^SAK32HQJ2DQ32C432|", "PG||"});
  click(tell_me_rect);
  EXPECT_EQ(answer_state, 1);
  EXPECT_STREQ(message_text, "This hand has 12 total points.");
  EXPECT_EQ(chosen_answer, point_offset);
  EXPECT_EQ(fill_of(choice_rects[point_offset]), auction_brush.colour);
  save("points_revealed");
}

TEST_F(Questions, ACallQuestionUsesTheBiddingBoxAndAcceptsOnlyLegalCalls) {
  open_lesson({deal_line, "MB|1HP|", "NT|Page|", "LB|*BNorth: what do you respond?^^1S,2H|", "PG||"});
  ASSERT_EQ(bidding_box_shown, 1);
  // After 1H and a pass the turn is with seat 3, the North of the prompt.
  ASSERT_EQ(seat_to_act, 3);
  save("call");
  // The box offers no level below 1 and, at the one level, no strain below hearts.
  EXPECT_TRUE(bid_level_rects[1].height() > 0);
  click(bid_level_rects[1]);
  EXPECT_EQ(bid_chosen_level, 1);
  // The strains are numbered downwards from notrump: 0 is notrump, 1 spades, 3 diamonds. A strain
  // that can't be bid has a rectangle of no height.
  EXPECT_EQ(bid_strain_rects[3].height(), 0) << "1D is not offered after 1H";
  EXPECT_GT(bid_strain_rects[1].height(), 0);
  click(bid_strain_rects[0]);  // 1NT
  EXPECT_EQ(answer_state, -1);
  EXPECT_STREQ(message_text, "That call is not correct.");
  // Keys: 1 then D is ignored (below the last bid), 1 then S is right.
  type('1');
  type('d');
  // The refused D leaves the level chosen, so S alone completes 1S. The -1 in answer_state still
  // comes from the wrong 1NT.
  EXPECT_EQ(bid_chosen_level, 1);
  EXPECT_EQ(bid_chosen_call, -1);
  EXPECT_EQ(answer_state, -1);
  type('s');
  EXPECT_EQ(answer_state, 1);
  EXPECT_STREQ(message_text, "That is the correct call.");
  save("call_right");

  // A call that neither the box nor the keys offer is refused as illegal, without a sound.
  answer_state = 0;
  const std::size_t before = sounds().size();
  // One club, below the 1H already bid. It is set directly in the globals and checked by hand
  // because neither input route would let it through.
  bid_chosen_level = 1;
  bid_chosen_call = 4;
  check_call_answer();
  EXPECT_EQ(answer_state, -1);
  EXPECT_STREQ(message_text, "That is an illegal call.");
  EXPECT_EQ(sounds().size(), before);
}

TEST_F(Questions, TheKeysOfACallQuestionFollowTheLastBid) {
  open_lesson({deal_line, "MB|2NP|", "NT|Page|", "LB|*BYour call?^^3H|", "PG||"});
  type('2');
  EXPECT_EQ(bid_chosen_level, -1) << "after 2NT the two level is gone";
  type('3');
  type('h');
  EXPECT_EQ(answer_state, 1);
}

TEST_F(Questions, ACallRevealShowsTheFirstRightCallInTheBox) {
  open_lesson({deal_line, "NT|Page|", "LB|*BOpen the bidding^^1N,2C|", "PG||"});
  click(tell_me_rect);
  EXPECT_EQ(answer_state, 1);
  // The text names both right calls, with @C standing for the club symbol, but the box can show
  // one call, so it takes the first: level 1, strain 0.
  EXPECT_STREQ(message_text, "The correct call is 1NT or 2@C.");
  EXPECT_EQ(bid_chosen_level, 1);
  EXPECT_EQ(bid_chosen_call, 0);
  save("call_revealed");
}

TEST_F(Questions, ARightAnswerToAnAdvancingQuestionStepsOnToAFreshQuestion) {
  // The > before the kind letter makes the question an advancing one: a right answer goes straight
  // on to the next stop.
  open_lesson({"NT|Page|", "LB|>MPick the first^~&One~&Two^1|", "LB|*YAnd now?^^N|", "PG||"});
  ASSERT_EQ(advance_on_correct, 1);
  click(choice_rects[1]);
  EXPECT_EQ(answer_state, -1) << "a wrong answer stays";
  click(choice_rects[0]);
  ASSERT_EQ(question_open, 1);
  // The state now belongs to the second question: slot 0 has been refilled, and the answer and the
  // advance flag have been cleared for it.
  EXPECT_EQ(question_kinds[0], kind_yes_no);
  EXPECT_EQ(answer_state, 0);
  EXPECT_EQ(advance_on_correct, 0);
  EXPECT_GE(tell_me_rect.bottom, tell_me_rect.top);
  save("advanced");
}

TEST_F(Questions, TellMeOnAnAdvancingQuestionStepsOnWithoutRevealing) {
  open_lesson({"NT|Page|", "LB|>MPick^~&One~&Two^1|", "LB|*YAnd now?^^N|", "PG||"});
  click(tell_me_rect);
  ASSERT_EQ(question_open, 1);
  EXPECT_EQ(question_kinds[0], kind_yes_no);
  EXPECT_EQ(answer_state, 0) << "the next question is not marked answered";
  click(choice_rects[1]);
  EXPECT_EQ(answer_state, 1);
}

TEST_F(Questions, SteppingBackOverAnAnsweredQuestionAsksItAgain) {
  open_lesson({"NT|Page|", "LB|*MPick^~&One~&Two^2|", "LB|*YAnd now?^^N|", "PG||"});
  type('t');
  ASSERT_EQ(answer_state, 1);
  next();
  ASSERT_EQ(question_kinds[0], kind_yes_no);
  click(choice_rects[1]);
  ASSERT_EQ(answer_state, 1);
  back();
  ASSERT_EQ(question_open, 1);
  EXPECT_EQ(question_kinds[0], kind_choice);
  EXPECT_EQ(answer_state, 0);
  EXPECT_GE(tell_me_rect.bottom, tell_me_rect.top);
  // Going forward again opens the second question afresh as well, although it had been answered
  // before the step back.
  next();
  ASSERT_EQ(question_kinds[0], kind_yes_no);
  EXPECT_EQ(answer_state, 0);
  EXPECT_EQ(answer_choice_last, 1);
}

TEST_F(Questions, ButtonsTooWideForOneRowGetWidthsOfTheirOwn) {
  // The widest label makes four common widths wider than the page.
  const std::string wide(40, 'W');
  open_lesson({"NT|Page|", "LB|*MPick^~" + wide + "~&b~&c~&d^1|", "PG||"});
  ASSERT_EQ(answer_choice_last, 3);
  EXPECT_LT(choice_rects[1].width(), choice_rects[0].width() / 4);
  // With widths of their own the buttons still keep a gap of 15 pixels.
  EXPECT_EQ(choice_rects[1].left - choice_rects[0].right, 15);
  save("wide_choices");
}

TEST_F(Questions, BigTextPutsThePanelAtItsRow) {
  open_lesson({"BT||", "HF|J|", "NT|Page|", "LB|*YA question?^^Y|", "PG||"});
  ASSERT_EQ(big_text, 1);
  // Row J of 26 rows of the 525-pixel page: 181, above the table's strip.
  const PanelBand band = question_panel_band(525);
  EXPECT_EQ(band.top, 181);
  // The row moves only the top of the band; its height is still that of the strip under the table.
  EXPECT_EQ(band.height, 525 - bottom_strip_y);
  EXPECT_EQ(choice_rects[0].top, 181 + band.height / 4 + 3);
  save("big_text");
}

TEST_F(Questions, TheQuestionBoxCommandsThatNothingSendsStillWork) {
  open_lesson({"NT|Page|", "LB|*MPick^~&One~&Two^2|", "PG||"});
  // A second slot, as a question set would give it.
  question_last = 1;
  question_kinds[1] = kind_word;
  std::snprintf(question_answers[1], sizeof question_answers[1], "Stayman");
  // Command 101 goes to the next slot and 103 to the one before, 1 checks the typed word, 102
  // clears the feedback line and 2 closes the question.
  question_box_command(101);
  EXPECT_EQ(current_question, 1);
  // Typed in lower case on purpose: the comparison with "Stayman" ignores case.
  std::snprintf(question_edit_text, sizeof question_edit_text, "stayman");
  question_box_command(1);
  EXPECT_EQ(answer_state, 1);
  EXPECT_STREQ(message_text, "That is the correct answer.");
  question_box_command(102);
  EXPECT_STREQ(message_text, "");
  question_box_command(103);
  EXPECT_EQ(current_question, 0);
  EXPECT_EQ(answer_state, 0);
  question_box_command(103);
  EXPECT_EQ(current_question, 0) << "no slot before the first";
  question_box_command(2);
  EXPECT_EQ(question_open, 0);
}

TEST_F(Questions, AQuestionNotToBeAskedShowsNoButtonsAndAPointQuestionItsCounts) {
  open_lesson({"NT|Page|", "LB|*TCount this hand^^^SAK32HQJ2DQ32C432|", "PG||"});
  ASSERT_EQ(answer_choice_last, 4);
  // The flag is cleared after the lesson has opened; the paint inside save then lays the panel out
  // again without buttons.
  question_flags[0] = 0;
  save("points_not_asked");
  EXPECT_EQ(answer_choice_last, -1);
  EXPECT_EQ(tell_me_rect.bottom, -1);
  EXPECT_EQ(suit_hcp[0], 12);
  // Presses and keys reach no answer.
  platform::test::click(play_window, 400, 500);
  type('t');
  EXPECT_EQ(answer_state, 0);
}

TEST_F(Questions, TheLargeLayoutPutsThePanelUnderItsLargerTable) {
  open_lesson({deal_line, "NT|Page|", "LB|*PHow many points?|", "PG||"});
  // The screen size is set before the window is maximized, since maximizing is what brings in the
  // large layout checked below.
  platform::set_screen_size_for_tests(1280, 1024);
  play_window_shown = 1;
  platform::show_window(play_window, platform::Show::maximized);
  platform::deliver_pending_messages();
  ASSERT_EQ(large_layout, 1);
  save("points_large");
  const PanelBand band = question_panel_band(client_height() - toolbar_height);
  EXPECT_EQ(band.top, bottom_strip_y);
  for (int i = 0; i <= answer_choice_last; ++i) {
    EXPECT_GE(choice_rects[i].top, band.top);
    EXPECT_LE(choice_rects[i].bottom, band.bottom);
    // The panel keeps within 1024 pixels although the screen is 1280 wide.
    EXPECT_LE(choice_rects[i].right, 1024);
  }
  click(choice_rects[point_offset]);
  EXPECT_EQ(answer_state, 1);
  // TearDown does not touch the window state or the screen size, so the test puts them back itself
  // for the tests that follow.
  platform::show_window(play_window, platform::Show::normal);
  platform::deliver_pending_messages();
  play_window_shown = 0;
  platform::set_screen_size_for_tests(0, 0);
}

}  // namespace
