// Answers judged against their texts: card and call alternatives, buttons
// and hands, the explanation clips of a wrong answer, and the feedback and
// reveal sentences in English and in the languages with words of their own.
#include <gtest/gtest.h>

#include <string>

#include "lessons/answer_judging.h"
#include "lessons/answer_texts.h"
#include "lessons/questions.h"
#include "platform/text_encoding.h"
#include "shell/language_tables.h"

namespace {

// These numbers serve both in card codes and as the second value of a ChosenCall, where 0 stands
// for no-trump and 4 for clubs.
constexpr int S = 1, H = 2, D = 3;
// Packs a card into one number. Ranks run up to 14 for the ace, below the factor 20, so two cards
// can't share a code: the spade queen is 1 * 20 + 12 = 32 and the heart king 2 * 20 + 13 = 53.
int card(int suit, int rank) { return suit * 20 + rank; }

TEST(AnswerJudging, CardAlternatives) {
  struct Case {
    const char* answer;
    int code;
    bool right;
  };
  // Letters match in either case, and an alternative needs both a suit and a valid rank. "S1" is
  // refused even against the code 21 that its digit would give, because ranks start at 2.
  const Case cases[] = {
      {"SQ,HQ", card(S, 12), true},   {"SQ,HQ", card(H, 12), true},  {"SQ,HQ", card(D, 12), false},
      {"sq", card(S, 12), true},      {"ST", card(S, 10), true},     {"s2", card(S, 2), true},
      {"SA,HA,DA,CA,SK,HK", card(H, 13), true},                      // the sixth alternative
      {"SA,HA,DA,CA,SK,HK,DK", card(D, 13), false},                  // a seventh is not read
      {"S", card(S, 14), false},      {"", card(S, 14), false},      {"S1", card(S, 1), false},
      {"XQ,HQ", card(H, 12), true},   // a bad first alternative does not hide the second
  };
  for (const Case& c : cases) EXPECT_EQ(card_answer_is_right(c.answer, c.code), c.right) << c.answer;
  // The panel also reads the language's rank letters (Danish ace "E").
  int codes[6];
  // With the default letters "E" is no rank, so no alternative is found.
  EXPECT_EQ(card_answer_alternatives("SE", codes), 0);
  // A letter's index in the table is its rank, which is why a blank fills index 0. "E" stands at
  // index 14, so "SE" becomes 1 * 20 + 14 = 34. The 15 letters and the terminator fill the array.
  char danish[16] = " 123456789TBDKE";
  ASSERT_EQ(card_answer_alternatives("SE", codes, danish), 1);
  EXPECT_EQ(codes[0], card(S, 14));
}

TEST(AnswerJudging, CallAlternatives) {
  struct Case {
    const char* answer;
    // Level, then suit. At level 0 the second value picks a call without a suit instead: 1 is
    // pass, 2 double and 3 redouble.
    ChosenCall call;
    bool right;
  };
  // "8S" fails although the call given is the same, because levels end at 7. In the long rows each
  // alternative takes three characters with its comma, so 2C starts 15 characters in and is read,
  // while 2D starts 18 in and is not.
  const Case cases[] = {
      {"1N,2C", {2, 4}, true},  {"1N,2C", {1, 0}, true},   {"1N,2C", {2, 3}, false},
      {"p", {0, 1}, true},      {"X", {0, 2}, true},       {"R", {0, 3}, true},
      {"D", {0, 2}, false},     // double is X in an answer
      {"3h", {3, 2}, true},     {"7S", {7, 1}, true},      {"8S", {8, 1}, false},
      // Alternatives are read while they start at position 16 or before.
      {"1C,1D,1H,1S,1N,2C,2D", {2, 3}, false},
      {"1C,1D,1H,1S,1N,2C,2D", {2, 4}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(call_answer_is_right(c.answer, c.call), c.right) << c.answer;
}

TEST(AnswerJudging, ButtonsAndHands) {
  // The result is the button's index from 0, or -1 when the answer names no button. Numbered
  // choices count from 1 in the text, so "3" is button 2.
  EXPECT_EQ(right_choice_button(kind_yes_no, "Y"), 0);
  EXPECT_EQ(right_choice_button(kind_yes_no, "n"), 1);
  EXPECT_EQ(right_choice_button(kind_yes_no, ""), -1);
  EXPECT_EQ(right_choice_button(kind_choice, "3"), 2);
  EXPECT_EQ(right_choice_button(kind_choice, "x"), -1);
  // Suit buttons: clubs, diamonds, hearts, spades.
  EXPECT_EQ(right_choice_button(kind_suit, "S"), 3);
  EXPECT_EQ(right_choice_button(kind_suit, "c"), 0);
  EXPECT_EQ(right_choice_button(kind_suit, "N"), -1);
  // Case is ignored but the whole word must match. An empty answer text accepts nothing, not even
  // empty input.
  EXPECT_TRUE(word_answer_is_right("Stayman", "STAYMAN"));
  EXPECT_FALSE(word_answer_is_right("Stayman", "Stay"));
  EXPECT_FALSE(word_answer_is_right("", ""));
  // Both the bar and the comma separate links. The index counts from 0 across both, and one past
  // the last link gives an empty string.
  EXPECT_EQ(menu_link("A.LIN|B.LIN,C.LIN", 0), "A.LIN");
  EXPECT_EQ(menu_link("A.LIN|B.LIN,C.LIN", 2), "C.LIN");
  EXPECT_EQ(menu_link("A.LIN|B.LIN,C.LIN", 3), "");
  // The text counts hands from 1 and the chosen hand from 0, so "2" matches hand 1.
  EXPECT_TRUE(hand_answer_is_right("2", 1));
  EXPECT_FALSE(hand_answer_is_right("2", 0));
  EXPECT_FALSE(hand_answer_is_right("", 0));
}

TEST(AnswerJudging, ExplanationClipsMatchTheWrongAnswer) {
  const char letters[16] = " 123456789TJQKA";
  // Each entry is a key with the clip's name directly after it: "2HA.MPG" is the key 2H and the
  // clip A.MPG. An answer without an entry, such as 3H below, gives an empty string.
  const char* list = "2HA.MPG,PB.MPG,DC.MPG,1N.MPG";
  ChosenAnswer call;
  call.kind = kind_call;
  call.call = {2, 2};
  EXPECT_EQ(explanation_clip(list, call, letters), "A.MPG");
  call.call = {0, 1};
  EXPECT_EQ(explanation_clip(list, call, letters), "B.MPG");
  call.call = {0, 2};  // D is double in a clip key
  EXPECT_EQ(explanation_clip(list, call, letters), "C.MPG");
  call.call = {3, 2};
  EXPECT_EQ(explanation_clip(list, call, letters), "");

  ChosenAnswer choice;
  choice.kind = kind_choice;
  choice.button = 0;
  // A choice's key is the button number counted from 1, so button 0 finds "1". Button 1 looks for
  // "2" and gets nothing, as other entries are no fallback.
  EXPECT_EQ(explanation_clip("1why1.mpg,3why3.mpg", choice, letters), "why1.mpg");
  choice.button = 1;
  EXPECT_EQ(explanation_clip("1why1.mpg,3why3.mpg", choice, letters), "");

  ChosenAnswer lead;
  lead.kind = kind_card;
  lead.card_code = card(S, 12);
  EXPECT_EQ(explanation_clip("HQhq.mpg,SQsq.mpg", lead, letters), "sq.mpg");
  // Card keys use the language's rank letters.
  const char german[16] = " 123456789ZBDKA";
  // The D here is the German queen, at index 12 of the table, and not diamonds.
  EXPECT_EQ(explanation_clip("SDsq.mpg", lead, german), "sq.mpg");

  ChosenAnswer hand;
  hand.kind = kind_hand;
  // A hand answer gets no clip, even from a list with a numbered key.
  EXPECT_EQ(explanation_clip("1x.mpg", hand, letters), "");
}

TEST(AnswerTexts, FeedbackLinesByLanguage) {
  EXPECT_STREQ(feedback_text(Feedback::choice_right, language_english), "That is the correct answer.");
  // A language without its own wording for a line falls back to English, line by line: German has
  // its own text for the right hand but not for an illegal call.
  EXPECT_STREQ(feedback_text(Feedback::card_wrong, language_polish), "That card is not correct.");
  EXPECT_STREQ(feedback_text(Feedback::call_illegal, language_dutch), "Dat is een onvoldoende bod.");
  EXPECT_STREQ(feedback_text(Feedback::call_illegal, language_german), "That is an illegal call.");
  EXPECT_STREQ(feedback_text(Feedback::no_hand, language_danish), "You must select a hand.");
  EXPECT_STREQ(feedback_text(Feedback::hand_right, language_german), "Das ist die richtige Hand.");
  EXPECT_STREQ(feedback_text(Feedback::hand_right, language_italian), "That is the correct hand.");
  // Accented texts are compared as Windows-1252 bytes, so the expected literal has to be converted
  // from the source file's encoding first.
  EXPECT_STREQ(feedback_text(Feedback::call_right, language_swedish), "Det är rätt bud."_cp1252);
  EXPECT_STREQ(yes_no_label(language_danish, 0), "Ja");
  EXPECT_STREQ(yes_no_label(language_dutch, 1), "Nee");
  EXPECT_STREQ(yes_no_label(language_german, 1), "No");
  EXPECT_STREQ(tell_me_label(language_polish), "&Powiedz mi");
  EXPECT_STREQ(tell_me_label(language_german), "&Lösung"_cp1252);
  EXPECT_EQ(tell_me_hot_letter(language_dutch), 'V');
  // 0 means there is no hot letter.
  EXPECT_EQ(tell_me_hot_letter(language_french), 0);
}

TEST(AnswerTexts, RevealSentences) {
  EXPECT_EQ(point_reveal_text(language_english, false, "South", 1, 1, 1), "South has 1 high card point.");
  EXPECT_EQ(point_reveal_text(language_english, false, "South", 2, 1, 1), "South has 2 high card points.");
  // The flag replaces the name with "This hand", even when a name is passed. The number after the
  // points picks the form: 0 total, 1 high card, 2 suit length, where the last argument chooses
  // long (1) or short (0).
  EXPECT_EQ(point_reveal_text(language_english, true, "South", 14, 0, 1), "This hand has 14 total points.");
  EXPECT_EQ(point_reveal_text(language_english, true, "", 3, 2, 1), "This hand has 3 long suit points.");
  EXPECT_EQ(point_reveal_text(language_english, true, "", 3, 2, 0), "This hand has 3 short suit points.");
  EXPECT_EQ(point_reveal_text(language_german, false, "Süd"_cp1252, 1, 1, 1), "Süd hat 1 Figurenpunkt."_cp1252.c_str());
  // Dutch has its own words for the total and high-card forms only.
  EXPECT_EQ(point_reveal_text(language_dutch, true, "", 12, 1, 1), "Deze hand heeft 12 honneurpunten.");
  EXPECT_EQ(point_reveal_text(language_dutch, true, "", 2, 2, 1), "This hand has 2 long suit points.");

  EXPECT_EQ(hand_reveal_text(language_english, '2'), "The second hand.");
  // A character that is no hand number falls back to the first hand instead of an empty sentence.
  EXPECT_EQ(hand_reveal_text(language_english, 'x'), "The first hand.");

  EXPECT_EQ(choice_reveal_text(language_english, kind_yes_no, "N", ""), "The correct answer is No.");
  EXPECT_EQ(choice_reveal_text(language_italian, kind_yes_no, "Y", ""), "La risposta giusta è Si."_cp1252.c_str());
  // The list opens with a bar, so label n follows the nth bar. The & that marks a hot letter is
  // dropped from the sentence.
  EXPECT_EQ(choice_reveal_text(language_english, kind_choice, "2", "|&Draw trumps|&Ruff it"),
            "The correct answer is Ruff it.");
  EXPECT_EQ(choice_reveal_text(language_english, kind_choice, "3", "|Yes|No|unknown"),
            "The correct answer is \"unknown\".");
  // An answer beyond the last label, or an empty one, gives no sentence at all.
  EXPECT_EQ(choice_reveal_text(language_english, kind_choice, "4", "|Yes|No"), "");
  EXPECT_EQ(choice_reveal_text(language_english, kind_yes_no, "", ""), "");

  const char letters[16] = " 123456789TJQKA";
  // English keeps the suit as an @ code and writes T as 10, while German and Italian below spell
  // the suit out, Italian with the rank first.
  EXPECT_EQ(card_reveal_text(language_english, "SQ,HT", letters), "The @SQ or the @H10 is the correct card.");
  EXPECT_EQ(card_reveal_text(language_german, "SQ,HT", letters), "Die richtige Karte ist Pik Dame oder Herz 10.");
  EXPECT_EQ(card_reveal_text(language_italian, "CA", letters), "La carta giusta è asso di fiori."_cp1252.c_str());

  EXPECT_EQ(call_reveal_text(language_english, "1N,2C"), "The correct call is 1NT or 2@C.");
  EXPECT_EQ(call_reveal_text(language_english, "P,X"), "The correct call is Pass or Double.");
  // The suit word follows the level: singular at 1, plural at 2.
  EXPECT_EQ(call_reveal_text(language_norwegian, "1H,2H"), "Riktig melding er 1 hjerte eller 2 hjerter.");
  EXPECT_EQ(call_reveal_text(language_german, "1N,X"), "Das richtige Gebot ist 1 Sans Atout or Kontra.");
  EXPECT_EQ(call_reveal_text(language_dutch, "1N,2C"), "Het juiste bod is 2@C.");
}

}  // namespace
