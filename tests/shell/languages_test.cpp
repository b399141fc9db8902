// Language tables, the SL token's selection by name, and the rewrite of texts
// already shown when the language changes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "deals/deal_model.h"
#include "deals/play_messages.h"
#include "platform/text_encoding.h"
#include "platform/window.h"
#include "shell/languages.h"

namespace {

// Sets language_id, calls set_language_strings() and reads back the globals that follow from it:
// seat names, rank letters and the keyboard charset. select_language_by_name() is checked as the
// other way in, which starts from a name and changes the same state. Because that state outlives a
// test, the fixture puts Polish back after each one; the test of the start language depends on
// this when others have run before it.
struct LanguageRow {
  int number;
  const char* name;
  const char* seats[4];
  const char* letters;
};

class Languages : public testing::Test {
 protected:
  void TearDown() override {
    language_id = language_polish;
    set_language_strings();
  }
};

TEST_F(Languages, TablesOfAllTenLanguages) {
  const LanguageRow rows[] = {
      {1, "Dansk", {"Syd", "Vest", "Nord", "Øst"_cp1252}, "TBDKE"},
      {2, "Nederlands", {"Zuid", "West", "Noord", "Oost"}, "TBVHA"},
      {3, "English", {"South", "West", "North", "East"}, "TJQKA"},
      {4, "Français"_cp1252, {"Sud", "Ouest", "Nord", "Est"}, "TVDRA"},
      {5, "Deutsch", {"Süd"_cp1252, "West", "Nord", "Ost"}, "ZBDKA"},
      {6, "Italiano", {"Sud", "Ovest", "Nord", "Est"}, "TFDRA"},
      {7, "Espanol", {"Sur", "Oeste", "Norte", "Este"}, "TJQKA"},
      {8, "Norsk", {"Syd", "Vest", "Nord", "Øst"_cp1252}, "TJQKA"},
      {9, "Svenska", {"Syd", "Väst"_cp1252, "Nord", "Öst"_cp1252}, "TkDKE"},
      {10, "Polski", {"S", "W", "N", "E"}, "TWDKA"},
  };
  for (const LanguageRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_STREQ(LanguageNames[row.number], row.name);
    language_id = row.number;
    set_language_strings();
    // seat_names counts from 1 and the row from 0: South is seat_names[1] and seats[0].
    for (int seat = 1; seat <= 4; ++seat) EXPECT_STREQ(seat_names[seat], row.seats[seat - 1]);
    // A rank is its own index: a blank at 0, the digits at 1 to 9, then five letters at 10 to 14,
    // which makes 15.
    EXPECT_EQ(std::strlen(rank_letters), 15u);
    EXPECT_EQ(std::string(rank_letters, 10), " 123456789");
    EXPECT_EQ(std::string(rank_letters + 10), row.letters);
    // Script letters stay English in every language, so a script reads the same whatever is on
    // screen.
    EXPECT_STREQ(script_rank_letters, " 123456789TJQKA");
  }
  // A number without texts of its own is English.
  for (int other : {0, 11, 12, 14, 99, -3}) {
    // The first pass starts from the Polish texts left by the loop above, so "South" there shows
    // that the tables were written again.
    language_id = other;
    set_language_strings();
    EXPECT_STREQ(seat_names[1], "South") << other;
    EXPECT_STREQ(rank_letters + 10, "TJQKA") << other;
  }
}

TEST_F(Languages, StartLanguageIsPolish) {
  EXPECT_EQ(language_id, language_polish);
  set_language_strings();
  EXPECT_STREQ(seat_names[1], "S");
  EXPECT_EQ(rank_letters[11], 'W');
}

TEST_F(Languages, TypedLettersFollowTheLanguagesCodePage) {
  language_id = language_polish;
  set_language_strings();
  EXPECT_EQ(platform::keyboard_charset_in_use(), 238);
  language_id = language_english;
  set_language_strings();
  EXPECT_EQ(platform::keyboard_charset_in_use(), 0);
}

TEST_F(Languages, SelectByNameIgnoresAsciiCase) {
  for (const char* spelling : {"English", "ENGLISH", "english", "eNgLiSh"}) {
    // Starting from Polish each time keeps an earlier match from hiding a spelling that is not
    // recognised.
    language_id = language_polish;
    // A writable copy, because the call changes its argument and writing to a string literal is
    // undefined.
    char arg[20];
    std::strcpy(arg, spelling);
    select_language_by_name(arg);
    EXPECT_EQ(language_id, language_english) << spelling;
    EXPECT_STREQ(seat_names[1], "South");
  }
  char french[20];
  std::strcpy(french, "Français"_cp1252);
  select_language_by_name(french);
  EXPECT_EQ(language_id, language_french);
  char unknown[20] = "Klingon";
  select_language_by_name(unknown);
  // An unknown name leaves the language chosen before it.
  EXPECT_EQ(language_id, language_french);
  EXPECT_STREQ(unknown, "KLINGON");  // the argument is upper-cased in place
}

TEST_F(Languages, SwitchingRewritesTheTrickWinnerShown) {
  language_id = language_english;
  set_language_strings();
  current_trick = 3;
  trick_position = 5;
  // Seat 1 wins trick 3, so the German text must contain "Süd".
  trick_winner[3] = 1;
  trick_table[3][4].winner_player = 1;
  format_trick_winner();
  // Copied, since the switch overwrites result_word.
  std::string english = result_word;
  char german[20] = "Deutsch";
  select_language_by_name(german);
  EXPECT_STREQ(rank_letters + 10, "ZBDKA");
  EXPECT_NE(std::string(result_word), english);
  EXPECT_NE(std::string(result_word).find("Süd"_cp1252.c_str()), std::string::npos) << result_word;
  // The fixture restores only the language, so the trick counters are put back here.
  trick_position = 1;
  current_trick = 1;
}

}  // namespace
