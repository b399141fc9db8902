// Golden play-throughs of the fixture deals, the trick-winner rule over ruffs,
// overruffs and discards, and the result words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "deals/content_stream.h"
#include "deals/deal_file.h"
#include "deals/deal_tools.h"
#include "deals/opener.h"
#include "deals/play_messages.h"
#include "play_fixture.h"
#include "search_oracle.h"
#include "shell/languages.h"
#include "shell/program_random.h"

namespace {

std::string played(int t, int p) { return card_name(trick_table[t][p].suit, trick_table[t][p].rank); }

// The student plays the solver's best (or worst) card until the deal ends.
void play_out(bool best) {
  for (int guard = 0; guard < 60 && student_to_play(); ++guard) {
    int code = oracle_card(best);
    ASSERT_TRUE(student_plays(code / 20, code % 20));
  }
}

class PlayLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    language_id = 3;
    seed_program_random(1);
  }
  void TearDown() override { clear_fixture(); }
};

}  // namespace

TEST_F(PlayLoop, TheScriptedLineIsFollowedToItsFreeEnd) {
  DealA d = load_deal_a();
  begin_declarer_play();
  EXPECT_EQ("SK", played(1, 1));
  EXPECT_EQ(2, trick_table[1][1].player);
  EXPECT_EQ(-1, seat_visibility[3]) << "the dummy is shown after the lead";
  EXPECT_EQ(3, seat_to_play);

  ASSERT_TRUE(student_plays("S6"));  // touches the scripted four
  EXPECT_EQ("S8", played(1, 3)) << "East's scripted card";
  EXPECT_EQ(d.east, current_node);
  ASSERT_TRUE(student_plays("S3"));  // touches the scripted two
  EXPECT_EQ(2, trick_winner[1]);
  EXPECT_EQ("SQ", played(2, 1)) << "West goes on with the Free node's card";
  EXPECT_EQ(d.west_free, current_node);
  EXPECT_EQ(defence_rules, defence_state);
  EXPECT_EQ(5, script_end_latch);
  EXPECT_EQ(card("HT"), pitch_lists[0][1]);
  EXPECT_EQ(-card("C8"), pitch_lists[1][3]) << "a floating entry";
  EXPECT_EQ(1, ew_tricks);

  // A defence trick in state 2 hands the defence back to the search.
  ASSERT_TRUE(student_plays("S5"));
  EXPECT_EQ("S7", played(2, 3)) << "no rule, no heuristic card: East follows low";
  EXPECT_EQ(defence_rules, defence_state);
  ASSERT_TRUE(student_plays("S2"));
  EXPECT_EQ(2, trick_winner[2]);
  // West's next lead was chosen in state 1: its grown node records it.
  ASSERT_TRUE(current_node->grown);
  EXPECT_EQ(9, current_node->depth);
  EXPECT_EQ(defence_search, current_node->node_type);

  play_out(true);
  EXPECT_EQ(1, contract_made);
  EXPECT_STREQ("Correct", result_word);
}

// The same deal written by the deal-file writer and read back by the reader.
TEST_F(PlayLoop, ADealFilePlaysItsScript) {
  load_deal_a();
  std::string written_tree = tree_text(play_tree_root);
  std::strcpy(deal_book_code, "PLY");
  std::vector<unsigned char> bytes;
  write_deal_file(bytes);
  clear_fixture();
  reset_deal_state();
  open_content_bytes(bytes.data(), bytes.size());
  int first = content_stream.next_byte();
  ASSERT_EQ(1, read_deal_file(first));
  content_stream.close();
  EXPECT_EQ(written_tree, tree_text(play_tree_root));
  EXPECT_EQ(9, tricks_needed);

  begin_declarer_play();
  EXPECT_EQ("SK", played(1, 1));
  ASSERT_TRUE(student_plays("S5"));
  EXPECT_EQ("S8", played(1, 3));
  ASSERT_TRUE(student_plays("S2"));
  EXPECT_EQ("SQ", played(2, 1));
  EXPECT_EQ(defence_rules, defence_state);
  EXPECT_EQ(-card("C8"), pitch_lists[1][3]);
}

TEST_F(PlayLoop, ACardOffTheMainLineReachesTheSearch) {
  DealA d = load_deal_a();
  begin_declarer_play();
  ASSERT_TRUE(student_plays("S4"));
  ASSERT_TRUE(student_plays("SA"));
  EXPECT_EQ(d.south_ace, current_node);
  EXPECT_EQ(defence_search, defence_state);
  EXPECT_EQ(4, script_end_latch);
  EXPECT_EQ(1, trick_winner[1]);
  EXPECT_EQ(1, seat_to_play) << "South won and leads";
  // With the student's worst cards the search-led defence beats the contract.
  play_out(false);
  EXPECT_EQ(1, contract_defeated);
  EXPECT_STREQ("Incorrect", result_word);
}

TEST_F(PlayLoop, StoppingEarlyIsIncompleteInEveryLanguage) {
  load_deal_a();
  for (int language : {3, 10}) {
    language_id = language;
    begin_declarer_play();
    ASSERT_TRUE(student_plays("S4"));
    ASSERT_TRUE(student_plays("S2"));
    finish_declarer_play();
    EXPECT_STREQ("Incomplete", result_word);
  }
}

TEST_F(PlayLoop, AContractAtThe7LevelFallsToTheFirstDefenceTrick) {
  load_deal_a();
  tricks_needed = 13;
  begin_declarer_play();
  ASSERT_TRUE(student_plays("S4"));
  ASSERT_TRUE(student_plays("S2"));
  EXPECT_EQ(1, contract_defeated);
  EXPECT_STREQ("Incorrect", result_word);
  int before = trick_position;
  program_plays();  // nothing more once the result is known
  EXPECT_EQ(before, trick_position);
}

// The trick-winner rule in a script's deal, where every card is committed.
TEST(TrickWinner, RuffsOverruffsAndDiscards) {
  struct Case {
    int trump;
    const char* cards[4];  // West leads, then North, East, South
    int winner;
  } cases[] = {
      {1, {"H5", "S2", "S3", "H4"}, 4},  // second hand ruffs, third overruffs
      {1, {"H5", "S3", "H9", "S4"}, 1},  // ruff and overruff by the fourth hand
      {1, {"H5", "S2", "HA", "H4"}, 3},  // a higher heart after a ruff does not win
      {0, {"H5", "S2", "C3", "H4"}, 2},  // discards never win at notrump
      {5, {"H5", "SA", "HK", "H4"}, 4},  // notrump stored as 5
      {2, {"H5", "HQ", "H6", "HK"}, 1},  // following suit higher
  };
  for (const Case& c : cases) {
    clear_fixture();
    std::memset(card_owner, 0, sizeof card_owner);
    const int seats[4] = {2, 3, 4, 1};
    for (int i = 0; i < 4; ++i) card_owner[card(c.cards[i]) / 20][card(c.cards[i]) % 20] = seats[i];
    program_mode = 2;
    trump = c.trump;
    tricks_needed = 13;
    start_play();
    for (int i = 0; i < 4; ++i) {
      selected_suit = card(c.cards[i]) / 20;
      selected_rank = card(c.cards[i]) % 20;
      commit_card();
    }
    EXPECT_EQ(c.winner, trick_winner[1]) << c.cards[0] << " " << c.cards[1] << " " << c.cards[2] << " " << c.cards[3];
    EXPECT_EQ(2, current_trick);
    EXPECT_EQ(c.winner, seat_to_play);
    EXPECT_EQ(c.winner % 2 == 1 ? 1 : 0, ns_tricks);
    EXPECT_EQ(c.winner % 2 == 0 ? 1 : 0, contract_defeated);
  }
  program_mode = 0;
}

TEST(TrickWinner, ThirteenTricksEndAtTrick14WithNobodyToAct) {
  std::mt19937 rng(3);
  for (int round = 0; round < 20; ++round) {
    clear_fixture();
    std::vector<int> deck;
    for (int s = 1; s <= 4; ++s)
      for (int r = 2; r <= 14; ++r) deck.push_back(s * 20 + r);
    std::shuffle(deck.begin(), deck.end(), rng);
    std::memset(card_owner, 0, sizeof card_owner);
    for (int i = 0; i < 52; ++i) card_owner[deck[i] / 20][deck[i] % 20] = i / 13 + 1;
    program_mode = 2;
    trump = round % 5;
    tricks_needed = 9;
    start_play();
    for (int i = 0; i < 52; ++i) play_random_legal_card(rng);
    EXPECT_EQ(14, current_trick);
    EXPECT_EQ(1, trick_position);
    EXPECT_EQ(0, seat_to_act);
    EXPECT_EQ(13, ns_tricks + ew_tricks);
    EXPECT_EQ(ns_tricks >= 9 ? 1 : 0, contract_made);
  }
  program_mode = 0;
}

// A card chosen by suit and rank for the seat to play: selected, and played
// with commit; a card the seat does not hold is not taken.
TEST(SelectCardForSeat, SelectsOrPlaysTheSeatsCard) {
  language_id = 3;
  load_deal_a();
  begin_declarer_play();  // West's SK; North to play
  ASSERT_EQ(seat_to_play, 3);
  EXPECT_EQ(select_card_for_seat(1, 13, 1), 0) << "West's king is on the table";
  EXPECT_EQ(select_card_for_seat(1, 5, 0), 1);
  EXPECT_EQ(selected_suit, 1);
  EXPECT_EQ(selected_rank, 5);
  EXPECT_EQ(trick_position, 2) << "selected only";
  EXPECT_EQ(select_card_for_seat(1, 4, 1), 1);
  EXPECT_EQ(card_owner[1][4], -3);
  EXPECT_GT(trick_position, 2);
  clear_fixture();
}
