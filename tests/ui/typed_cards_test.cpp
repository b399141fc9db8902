// Cards chosen by typing their suit and rank letters in a practice deal, in
// English, German and French (each with letters of its own): Enter then
// plays the chosen card; a letter that names no card of the seat beeps and
// plays nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/deal_bytes.h"
#include "deals/declarer_play.h"
#include "deals/deal_model.h"
#include "deals/hand_types.h"
#include "deals/opener.h"
#include "platform/files.h"
#include "platform/test_mode.h"
#include "platform/window.h"
#include "script/later_tokens.h"
#include "shell/language_tables.h"
#include "shell/languages.h"
#include "shell/options.h"
#include "support/test_support.h"
#include "table/card_flight.h"
#include "table/contents.h"
#include "table/play_window.h"

namespace fs = std::filesystem;

namespace {

class TypedCards : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_support::make_temp_folder("ui-typed-cards");
    saved_folder_ = platform::program_folder();
    fs::create_directories(folder_ / "hands" / "tst");
    std::ofstream(folder_ / "HTYPES") << "TST,Test deals\r\n";
    const std::vector<unsigned char> deal = deal_test::sample_deal_bytes();
    std::ofstream(folder_ / "hands" / "tst" / "TST01.S01", std::ios::binary)
        .write(reinterpret_cast<const char*>(deal.data()), static_cast<std::streamsize>(deal.size()));
    platform::set_program_folder(folder_);
    read_hand_types();
    pictures_of_cards = -1;
    animate_cards = -1;
    confirm_end_of_trick = -1;
    sound_on = -1;
    selection_screen = 0;
    create_play_window();
    ASSERT_NE(play_window, nullptr);
    platform::show_window(play_window, platform::Show::normal);
    platform::test::reset();
  }
  void TearDown() override {
    platform::kill_timer(play_window, trick_pause_timer);
    trick_pause_count = 0;
    language_id = 3;
    set_language_strings();
    pictures_of_cards = 1;
    animate_cards = 1;
    platform::set_program_folder(saved_folder_);
    fs::remove_all(folder_);
  }

  void open_deal() {
    std::snprintf(current_path, sizeof current_path, "hands\\tst\\TST01.S01");
    ASSERT_EQ(open_file(), 1);
    platform::deliver_pending_messages();
    ASSERT_EQ(trick_position, 2) << "West's lead is on the table";
  }

  // A card the seat to play may play now, the highest first.
  static int playable_card() {
    const int seat = seat_to_play;
    const int led = trick_position > 1 ? led_suit[current_trick] : 0;
    for (int pass = 0; pass < 2; ++pass)
      for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 14; rank >= 2; --rank)
          if (card_owner[suit][rank] == seat && (pass == 1 || suit == led) &&
              (led == 0 || suit == led || suit_length[seat][led] == 0))
            return card_code(suit, rank);
    return 0;
  }

  static void type(char c) { platform::test::type_text(play_window, std::string(1, c)); }

  fs::path folder_, saved_folder_;
};

}  // namespace

TEST_F(TypedCards, SuitAndRankLettersChooseTheCardInThreeLanguages) {
  struct Language {
    int id;
    const char* suits;  // spades, hearts, diamonds, clubs
  };
  const int beeps = platform::test::beep_count();
  for (const Language& language : {Language{3, "SHDC"}, Language{5, "PCKT"}, Language{4, "POCT"}}) {
    language_id = language.id;
    set_language_strings();
    open_deal();
    for (int card = 0; card < 3; ++card) {
      if (trick_pause_count > 0 || trick_position == 5) platform::test::key(play_window, platform::key_space);
      const int seat = seat_to_play;
      const int code = playable_card();
      ASSERT_NE(code, 0);
      const int suit = code_suit(code), rank = code_rank(code);
      type(language.suits[suit - 1]);
      EXPECT_EQ(selected_suit, suit) << "language " << language.id;
      type(rank_letters[rank]);
      EXPECT_EQ(selected_rank, rank) << "language " << language.id << ", rank letter " << rank_letters[rank];
      platform::test::key(play_window, platform::key_return);
      EXPECT_EQ(card_owner[suit][rank], -seat) << "language " << language.id << ": the typed card is played";
      platform::deliver_pending_messages();
    }
  }
  EXPECT_EQ(platform::test::beep_count(), beeps) << "no beep for letters that name cards, nor for Enter";
}

TEST_F(TypedCards, ALetterThatNamesNoCardBeepsAndPlaysNothing) {
  open_deal();
  const int seat = seat_to_play;
  const int before_position = trick_position;
  // A rank the seat does not hold in the selected suit, then a letter that
  // is neither a suit nor a rank.
  const int code = playable_card();
  type("SHDC"[code_suit(code) - 1]);
  int missing = 0;
  for (int rank = 2; rank <= 14 && !missing; ++rank)
    if (card_owner[code_suit(code)][rank] != seat) missing = rank;
  ASSERT_NE(missing, 0);
  const int beeps = platform::test::beep_count();
  type(rank_letters[missing]);
  EXPECT_EQ(platform::test::beep_count(), beeps + 1);
  type('Z');
  EXPECT_EQ(platform::test::beep_count(), beeps + 2);
  platform::test::key(play_window, platform::key_space);
  type(' ');
  EXPECT_EQ(platform::test::beep_count(), beeps + 2) << "a key that is no letter does not beep";
  EXPECT_EQ(trick_position, before_position) << "nothing is played";
  EXPECT_NE(selected_rank, missing);
}

TEST_F(TypedCards, ASuitTheSeatMayNotPlayIsNotChosen) {
  open_deal();
  const int seat = seat_to_play;
  const int led = led_suit[current_trick];
  if (suit_length[seat][led] == 0) GTEST_SKIP() << "the seat to play is void in the suit led";
  int other = 0;
  for (int suit = 1; suit <= 4 && !other; ++suit)
    if (suit != led && suit_length[seat][suit] > 0) other = suit;
  ASSERT_NE(other, 0);
  type("SHDC"[led - 1]);
  const int beeps = platform::test::beep_count();
  type("SHDC"[other - 1]);
  EXPECT_EQ(selected_suit, led) << "the seat must follow the suit led";
  EXPECT_EQ(platform::test::beep_count(), beeps + 1);
}

TEST_F(TypedCards, ALetterThatIsASuitAndARankIsTheRankRightAfterItsSuit) {
  // South on lead holding the spade ace, the diamond king and three, the
  // club ten and three, and the heart jack.
  program_mode = 1;
  current_trick = 1;
  trick_position = 1;
  for (auto& suit : card_owner)
    for (int& owner : suit) owner = 0;
  card_owner[1][14] = card_owner[3][13] = card_owner[3][3] = card_owner[4][10] = card_owner[4][3] = 1;
  card_owner[2][11] = 1;
  count_suit_lengths(1, 4, 1, 4);
  seat_to_play = 1;
  struct Case {
    int language;
    const char* typed;
    int suit, rank;
  };
  const Case cases[] = {
      {4, "T", 4, 3},    // French T: clubs, its lowest card
      {4, "TT", 4, 10},  // then T again: the ten
      {5, "K", 3, 3},    // German K: diamonds
      {5, "KK", 3, 13},  // then the king
      {5, "TZ", 4, 10},  // German Z: the ten
      {9, "Hk", 2, 11},  // Swedish lower-case k: the jack
      {9, "RK", 3, 13},  // Swedish K after diamonds: the king
      {9, "K", 4, 3},    // Swedish K first: clubs
      {8, "HJ", 2, 11},  // Norwegian J: the jack
      {3, "Dk", 3, 13},  // English letters in either case
  };
  for (const Case& c : cases) {
    language_id = c.language;
    set_language_strings();
    selected_suit = 1;
    selected_rank = 14;
    typed_key_state = 0;

    for (const char* p = c.typed; *p; ++p) type(*p);
    EXPECT_EQ(selected_suit, c.suit) << "language " << c.language << " typed " << c.typed;
    EXPECT_EQ(selected_rank, c.rank) << "language " << c.language << " typed " << c.typed;
  }
  program_mode = 0;
}
