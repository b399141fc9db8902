// Trick-winner texts, result words, play results and card size, by language.
#include <gtest/gtest.h>

#include <string>

#include "deals/deal_model.h"
#include "deals/intro_page.h"
#include "deals/play_messages.h"
#include "platform/text_encoding.h"
#include "script/script_buffers.h"
#include "shell/languages.h"
#include "table/play_window.h"

namespace {

// Handles nothing itself; the tests need a real window only as a target for repaints and timers.
long plain_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  return platform::default_window_proc(window, message, wparam, lparam);
}

platform::WindowHandle window_for_test() {
  // The static makes the lambda run on the first call only, so the class is registered once and
  // every later call returns the same window.
  static platform::WindowHandle window = [] {
    platform::register_window_class({"Deal message test window", plain_proc});
    return platform::create_window("Deal message test window", "", platform::style_popup, 0, 0, 50, 50);
  }();
  return window;
}

// Setting language_id alone is not enough, as the strings are filled in by set_language_strings.
// Tests that change the language end by going back to Polish, since the setting is shared by the
// whole program.
void in_language(int language) {
  language_id = language;
  set_language_strings();
}

}  // namespace

TEST(PlayMessages, TrickWinnerTextPerLanguage) {
  // North (3) wins trick 10, a number of two digits, so the text must carry both.
  current_trick = 10;
  trick_winner[10] = 3;
  struct Case {
    int language;
    std::string format;
  };
  // Polish and the unknown number 42 fall back on the English text. The French literal is split
  // after \xe9 because the hex escape would otherwise take in the "e" that follows.
  const Case cases[] = {
      {language_english, "%s wins trick 10."},   {language_polish, "%s wins trick 10."},
      {language_german, "%s gewinnt Stich 10"},  {language_norwegian, "%s vinner stikk 10."},
      {language_danish, "%s tager stik 10"},      {language_dutch, "%s wint slag 10"},
      {language_french, std::string("%s fait lev\xe9" "e 10")},
      {language_italian, "%s vince la presa 10"}, {language_spanish, "%s gana la baza 10"},
      {language_swedish, "%s vinner stick 10"},  {42, "%s wins trick 10."},
  };
  for (const Case& c : cases) {
    in_language(c.language);
    format_trick_winner();
    std::string expected = c.format;
    // Replaces the leading "%s" with the seat's name. This comes after in_language so that the
    // name is the one in the language being tested.
    expected.replace(0, 2, seat_names[3]);
    EXPECT_EQ(std::string(result_word), expected) << c.language;
  }
  in_language(language_polish);
}

TEST(PlayMessages, ResultWordsPerLanguage) {
  struct Case {
    int language;
    const char *made, *defeated, *incomplete;
  };
  // Only German and Italian have their own word for success; the other languages show "Correct"
  // and differ only in the other two words. Accented letters are single bytes.
  const Case cases[] = {
      {language_english, "Correct", "Incorrect", "Incomplete"},
      {language_polish, "Correct", "Incorrect", "Incomplete"},
      {language_danish, "Correct", "Ukorrekt", "Afbrudt"},
      {language_dutch, "Correct", "Fout", "Onvolledig"},
      {language_french, "Correct", "Incorrecte", "Incompl\xe8te"},
      {language_german, "Richtig", "Falsch", "Unvollst\xe4ndig"},
      {language_italian, "Bene!", "Non corretta", "Non giocata"},
      {language_spanish, "Correct", "Incorrecto", "Incompleto"},
      {language_norwegian, "Correct", "Ukorrekt", "Ufullstendig"},
      {language_swedish, "Correct", "Felaktigt spelat", "Oavslutad"},
  };
  for (const Case& c : cases) {
    in_language(c.language);
    result_correct();
    EXPECT_STREQ(result_word, c.made) << c.language;
    result_incorrect();
    EXPECT_STREQ(result_word, c.defeated) << c.language;
    result_incomplete();
    EXPECT_STREQ(result_word, c.incomplete) << c.language;
  }
  in_language(language_polish);
}

TEST(PlayMessages, PlayResultOfABoard) {
  platform::WindowHandle saved = play_window;
  struct Case {
    int language, needed, trick, position, declarer_seat, ns, ew;
    const char* text;
  };
  // Zero tricks needed means the deal was passed out. Otherwise declarer's side is counted: South
  // with 1 for north-south gives 1, East with 10 for east-west gives 10. Play is over at trick 14,
  // or at trick 13 with position 5, when all four cards lie on the table. English has a singular
  // for one trick, while the Italian text keeps its plural.
  const Case cases[] = {
      {language_english, 0, 1, 1, 1, 0, 0, "Passed out"},
      {language_italian, 0, 1, 1, 1, 0, 0, "Tutti Passano"},
      {language_english, 10, 14, 1, 1, 1, 12, "1 Trick taken"},
      {language_english, 10, 14, 1, 4, 3, 10, "10 Tricks taken"},
      {language_italian, 10, 13, 5, 1, 1, 12, "1 prese realizzate"},
      {language_swedish, 10, 14, 1, 3, 9, 4, "Spelf\xf6raren tog 9 stick"},
  };
  for (const Case& c : cases) {
    in_language(c.language);
    tricks_needed = c.needed;
    current_trick = c.trick;
    trick_position = c.position;
    declarer = c.declarer_seat;
    ns_tricks = c.ns;
    ew_tricks = c.ew;
    play_window = window_for_test();  // the text is shown through the table window
    show_play_result();
    EXPECT_STREQ(play_result_text, c.text) << c.text;
    EXPECT_EQ(rating_state, -1);
  }
  // The timer belongs to the test window, so it is stopped before play_window goes back to the
  // saved one.
  platform::kill_timer(play_window, trick_pause_timer);
  trick_pause_count = 0;
  play_window = saved;
  in_language(language_polish);
}

TEST(PlayMessages, CardSize) {
  // The three sizes follow from big_cards_active only when set_card_size is called, so each change
  // of the flag needs a call. The last one leaves the ordinary sizes for later tests.
  big_cards_active = 0;
  set_card_size();
  EXPECT_EQ(card_width, 71);
  EXPECT_EQ(card_height, 96);
  EXPECT_EQ(card_covered_height, 74);
  big_cards_active = 1;
  set_card_size();
  EXPECT_EQ(card_width, 87);
  EXPECT_EQ(card_height, 120);
  EXPECT_EQ(card_covered_height, 91);
  big_cards_active = 0;
  set_card_size();
}

TEST(IntroPage, ContractAndLanguage) {
  tricks_needed = 9;
  // Trump 0 and 5 both stand for no trump, and 9 tricks less 6 give the 3. Each round ends in
  // English, which the page text below depends on.
  for (int t : {0, 5}) {
    trump = t;
    in_language(language_german);
    char text[16];
    intro_contract_text(text, sizeof text);
    EXPECT_STREQ(text, "3SA");
    in_language(language_english);
    intro_contract_text(text, sizeof text);
    EXPECT_STREQ(text, "3NT");
  }
  trump = 2;
  write_intro_page();
  EXPECT_NE(std::string(commentary_text).find("You are the declarer in 3@H"), std::string::npos);
  EXPECT_EQ(commentary_text[0], '\r');
  in_language(language_polish);
}
