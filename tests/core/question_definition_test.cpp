// The LB argument read into the QuestionSet: every kind letter, the '>' form,
// the link form, an unknown letter, the thirteenth-card skip, the point set-up
// and fields longer than their slots.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "deals/deal_model.h"
#include "lessons/point_counting.h"
#include "lessons/questions.h"
#include "shell/program_random.h"

namespace {

// The leading space in both strings makes a letter's position its number: S is 1, C is 4, T is 10,
// A is 14. The spade ace is therefore 1 * 20 + 14 = 34. Pass upper-case letters: for one not in
// the string, find returns npos and the code is useless.
int card(char suit, char rank) {
  const std::string suits = " SHDC";
  const std::string ranks = " 123456789TJQKA";
  return static_cast<int>(suits.find(suit)) * 20 + static_cast<int>(ranks.find(rank));
}

// Zero entries are empty places and are dropped; the cards keep their stored order. Slot 0 is the
// one the definitions here fill.
std::vector<int> hand(int h) {
  std::vector<int> cards;
  for (int code : question_cards[0][h])
    if (code != 0) cards.push_back(code);
  return cards;
}

class QuestionDefinition : public testing::Test {
 protected:
  void SetUp() override {
    reset_deal_state();
    count_seat = 0;
    // A point question draws the place of its right number at random, so a fixed seed makes a
    // failing run repeat.
    seed_program_random(7);
  }
};

TEST_F(QuestionDefinition, EachKindLetterGivesItsKindAndFields) {
  struct Case {
    const char* argument;
    int result;
    int advance;
    const char* prompt;
    const char* choices;
    const char* answer;
  };
  // After the mode character and the kind letter come prompt, choices, answer and hand, parted by
  // '^'. A '~' in the choices is stored as '|', a point question keeps no answer text, and an
  // absent field, as in *Y, reads as empty.
  const Case cases[] = {
      {"*BWhat do you bid?^^1N,2C", kind_call, 0, "What do you bid?", "", "1N,2C"},
      {">bYour call?^^P", kind_call, 1, "Your call?", "", "P"},
      {"*CLead a card^^SQ,HQ^SAKQ", kind_card, 0, "Lead a card", "", "SQ,HQ"},
      {"*HWhich hand?^^2^SAK^SQJ", kind_hand, 0, "Which hand?", "", "2"},
      {"*MBest plan?^~&Draw trumps~&Ruff~&Cash^2", kind_choice, 0, "Best plan?", "|&Draw trumps|&Ruff|&Cash", "2"},
      {"*yOpen?^^y", kind_yes_no, 0, "Open?", "", "y"},
      {"*Y", kind_yes_no, 0, "", "", ""},
      {"*PCount^^ignored^SAK", kind_points, 0, "Count", "", ""},
      {"*lLength^^^SAK2", kind_points, 0, "Length", "", ""},
      {"*T^^^SA", kind_points, 0, "", "", ""},
      {"*S^^^SA", kind_points, 0, "", "", ""},
      {">D^^^SA", kind_points, 1, "", "", ""},
  };
  // Nothing is reset between cases, so a definition must overwrite the one before: *Y has to clear
  // the prompt and answer left by *yOpen?^^y. The index staying at 0 shows that slot 0 is
  // replaced, not added to.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    EXPECT_EQ(define_question(c.argument), c.result);
    EXPECT_EQ(advance_on_correct, c.advance);
    EXPECT_EQ(question_kinds[0], c.result);
    EXPECT_EQ(question_flags[0], 1);
    EXPECT_EQ(current_question, 0);
    EXPECT_EQ(question_last, 0);
    EXPECT_EQ(answer_state, 0);
    EXPECT_STREQ(question_prompts[0], c.prompt);
    EXPECT_STREQ(question_choices[0], c.choices);
    EXPECT_STREQ(question_answers[0], c.answer);
  }
}

TEST_F(QuestionDefinition, PointLettersSetWhatIsCountedAndHow) {
  struct Case {
    char letter;
    int point_kind, method;
  };
  const Case cases[] = {{'P', 1, 1}, {'L', 2, 1}, {'T', 0, 1}, {'S', 2, 2}, {'D', 0, 2}};
  for (const Case& c : cases) {
    const std::string argument = std::string("*") + c.letter + "Count^^^SAK";
    ASSERT_EQ(define_question(argument.c_str()), kind_points) << argument;
    EXPECT_EQ(point_kinds[0], c.point_kind) << argument;
    EXPECT_EQ(distribution_methods[0], c.method) << argument;
  }
}

TEST_F(QuestionDefinition, TheLinkFormAndAnUnknownLetterDefineNothing) {
  // A complete question comes first, so the calls below that define nothing have a slot they could
  // damage.
  ASSERT_EQ(define_question(">MPick^~A~B^1"), kind_choice);
  EXPECT_EQ(advance_on_correct, 1);
  // A link target: nothing of the question changes but the advance mode.
  EXPECT_EQ(define_question("CHAPTER2.LIN"), question_link_form);
  EXPECT_EQ(advance_on_correct, 0);
  EXPECT_EQ(question_kinds[0], kind_choice);
  EXPECT_STREQ(question_prompts[0], "Pick");
  EXPECT_EQ(question_last, 0);
  // An unknown letter still sets the mode from the first character.
  EXPECT_EQ(define_question(">ZWhat?"), question_none);
  EXPECT_EQ(advance_on_correct, 1);
  EXPECT_STREQ(question_prompts[0], "Pick");
  EXPECT_EQ(define_question("*"), question_none);
  EXPECT_EQ(advance_on_correct, 0);
  EXPECT_EQ(define_question(""), question_link_form);
}

TEST_F(QuestionDefinition, HandsCarryTheSuitAndEndAtTheirThirteenthCard) {
  // A hand starts in spades, so AKQ needs no suit letter, and small letters change the suit too: 3
  // + 3 + 3 + 4 cards make thirteen. The S2 after the '^' then belongs to the second hand.
  ASSERT_EQ(define_question("*H^^1^AKQhJT9d876c5432^S2"), kind_hand);
  const std::vector<int> first = hand(0);
  ASSERT_EQ(first.size(), 13u);
  EXPECT_EQ(first[0], card('S', 'A'));
  EXPECT_EQ(first[3], card('H', 'J'));
  EXPECT_EQ(first[12], card('C', '2'));
  EXPECT_EQ(hand(1), std::vector<int>{card('S', '2')});
  EXPECT_EQ(own_hand_flags[0][0], 1);
  EXPECT_EQ(own_hand_flags[0][1], 1);

  // The suit of the first hand carries into the second; other characters are ignored.
  ASSERT_EQ(define_question("*H^^1^S A-K xH Q^J 10"), kind_hand);
  EXPECT_EQ(hand(0), (std::vector<int>{card('S', 'A'), card('S', 'K'), card('H', 'Q')}));
  // The J has no suit letter of its own and takes hearts from the Q before it. The 1 and 0 add no
  // card: a ten is written T.
  EXPECT_EQ(hand(1), std::vector<int>{card('H', 'J')});

  // A 13th card followed directly by a card letter: that letter is skipped.
  ASSERT_EQ(define_question("*H^^1^AKQJT98765432QJ"), kind_hand);
  EXPECT_EQ(hand(0).size(), 13u);
  EXPECT_EQ(hand(1), std::vector<int>{card('S', 'J')});

  // A 13th card at the very end skips nothing past the end.
  ASSERT_EQ(define_question("*H^^1^AKQJT98765432"), kind_hand);
  EXPECT_EQ(hand(0).size(), 13u);
  // The definition before this one gave slot 0 a second hand, so the flag has to be cleared again.
  EXPECT_EQ(own_hand_flags[0][1], 0);
}

TEST_F(QuestionDefinition, OverlongFieldsAreCutWithinTheirSlots) {
  const std::string prompt(80, 'p');
  const std::string choices = "~" + std::string(70, 'c');
  const std::string answer(40, 'a');
  const std::string argument = "*M" + prompt + "^" + choices + "^" + answer + "^SA";
  ASSERT_EQ(define_question(argument.c_str()), kind_choice);
  // The cut keeps 49 of the 80 letters, but the reader must still run on to the next '^', or the
  // leftover letters would be taken for the following field.
  EXPECT_EQ(std::strlen(question_prompts[0]), 49u);
  EXPECT_EQ(std::strlen(question_choices[0]), 49u);
  EXPECT_EQ(question_choices[0][0], '|');
  EXPECT_EQ(std::strlen(question_answers[0]), 19u);
  // The hand after the long fields is still read.
  EXPECT_EQ(hand(0), std::vector<int>{card('S', 'A')});
}

TEST_F(QuestionDefinition, AShorterNewAnswerLeavesNothingOfTheOldOne) {
  ASSERT_EQ(define_question("*C^^SQ,HQ,DQ^SQ"), kind_card);
  ASSERT_EQ(define_question("*C^^SK^SK"), kind_card);
  EXPECT_STREQ(question_answers[0], "SK");
  // EXPECT_STREQ stops at the first zero byte. Had SK merely been copied over SQ,HQ,DQ, the bytes
  // HQ,DQ would remain behind it, and this loop would find them.
  for (std::size_t i = 2; i < sizeof question_answers[0]; ++i) EXPECT_EQ(question_answers[0][i], 0);
}

TEST_F(QuestionDefinition, APointQuestionCountsItsHandAndPlacesTheRightNumber) {
  // 4-3-3-3 with 12 high-card points: T asks the total with length points.
  ASSERT_EQ(define_question("*T^^^AK32hQ32dJ32cK32"), kind_points);
  EXPECT_EQ(point_answer, 13);  // A K Q J K = 4 + 3 + 2 + 1 + 3
  EXPECT_STREQ(question_answers[0], "");
  // The diamond Q in place of the J adds one: 4 + 3 + 2 + 2 + 3 = 14. No suit is longer than four
  // cards, so length adds nothing in these hands.
  ASSERT_EQ(define_question("*T^^^AK32hQ32dQ32cK32"), kind_points);
  EXPECT_EQ(point_answer, 14);
  ASSERT_EQ(define_question("*T^^^AK32hQJ2dQ32c432"), kind_points);
  EXPECT_EQ(point_answer, 12);

  // With no hand of its own, P counts South's cards on the table, played ones too.
  card_owner[1][14] = 1;
  card_owner[2][13] = -1;  // played
  card_owner[3][12] = 2;   // West's
  ASSERT_EQ(define_question("*P"), kind_points);
  EXPECT_EQ(count_seat, 1);
  // The ace gives 4 and the played king 3; counting West's queen as well would give 9.
  EXPECT_EQ(point_answer, 7);

  // The right number's place never puts a button below 0.
  for (unsigned seed = 0; seed < 200; ++seed) {
    seed_program_random(seed);
    ASSERT_EQ(define_question("*P^^^AK"), kind_points);  // 7 points
    EXPECT_GE(point_offset, 0);
    EXPECT_LE(point_offset, 4);
    ASSERT_EQ(define_question("*P^^^Q"), kind_points);  // 2 points
    // The offset is at most the smaller of 4 and the answer, so for an answer of 2 the lowest
    // number is 2 - 2 = 0.
    EXPECT_LE(point_offset, 2);
    ASSERT_EQ(define_question("*P^^^2"), kind_points);  // 0 points
    EXPECT_EQ(point_offset, 0);
  }
}

TEST_F(QuestionDefinition, TheResetEmptiesEverySlot) {
  ASSERT_EQ(define_question("*C^~a~b^SQ^SQ^HK"), kind_card);
  constraint_sets[2][3].max_points = 5;
  set_message_text("kept");
  answer_state = -1;
  reset_page_questions();
  EXPECT_EQ(question_last, -1);
  EXPECT_EQ(current_question, -1);
  EXPECT_EQ(current_kind(), -1);
  EXPECT_EQ(own_hand_flags[0][0], 0);
  EXPECT_EQ(question_cards[0][1][0], 0);
  // The limits open fully again instead of going to 0: 37 is the most that thirteen cards can
  // count, 16 + 12 + 8 + 1 for the aces, kings, queens and one jack.
  EXPECT_EQ(constraint_sets[2][3].max_points, 37);
  EXPECT_EQ(constraint_sets[2][3].max_length[4], 13);
  for (int i = 0; i < question_slots; ++i) {
    EXPECT_EQ(question_flags[i], 1);
    EXPECT_EQ(distribution_methods[i], 1);
  }
  // The answer state and the feedback line are not the reset's.
  EXPECT_EQ(answer_state, -1);
  EXPECT_STREQ(message_text, "kept");
}

TEST_F(QuestionDefinition, TheFeedbackLineKnowsWhenItHoldsSuitMarks) {
  set_message_text("The correct call is 1NT or 2@C.");
  EXPECT_EQ(feedback_suit_marks, 1);
  set_message_text("Mail me @ home");
  // An '@' counts as a suit mark when a suit letter follows. Here a space does, and the 1 from the
  // call before must be cleared.
  EXPECT_EQ(feedback_suit_marks, 0);
  const std::string long_line(300, 'x');
  set_message_text(long_line.c_str());
  EXPECT_EQ(std::strlen(message_text), 199u);
}

TEST_F(QuestionDefinition, AnyArgumentLeavesTheSlotWellFormed) {
  // The C++ standard fixes the sequence of mt19937, and plain % keeps it so, whereas library
  // distributions may differ between platforms. A failing round can therefore be repeated.
  std::mt19937 generator(18);
  const std::string alphabet = "*>^~|BCHPLTSDYMbchy SHDCshdcAKQJT98765432x10&@,\xff";
  for (int round = 0; round < 3000; ++round) {
    std::string argument;
    const int length = static_cast<int>(generator() % 200);
    // Half the rounds begin with a mode character, since a random first one is mostly neither '*'
    // nor '>' and would not reach the field reading.
    if (round % 2 == 0) argument += "*>"[generator() % 2];
    for (int i = 0; i < length; ++i) argument += alphabet[generator() % alphabet.size()];
    const int result = define_question(argument.c_str());
    // After a negative result the slot may still hold an earlier question, so there is nothing new
    // to check.
    if (result < 0) continue;
    SCOPED_TRACE(argument);
    ASSERT_LT(std::strlen(question_prompts[0]), sizeof question_prompts[0]);
    ASSERT_LT(std::strlen(question_choices[0]), sizeof question_choices[0]);
    ASSERT_LT(std::strlen(question_answers[0]), sizeof question_answers[0]);
    for (int h = 0; h < 2; ++h) {
      int n = 0;
      for (int code : question_cards[0][h]) {
        if (code == 0) continue;
        ++n;
        ASSERT_TRUE(code / 20 >= 1 && code / 20 <= 4 && code % 20 >= 2 && code % 20 <= 14) << code;
      }
      ASSERT_EQ(own_hand_flags[0][h], n > 0 ? 1 : 0);
    }
    if (result == kind_points) {
      ASSERT_GE(point_answer, 0);
      ASSERT_GE(point_offset, 0);
      ASSERT_LE(point_offset, std::min(4, point_answer));
    }
  }
}

}  // namespace
