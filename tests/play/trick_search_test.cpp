// The trick search against the double-dummy solver of libdds on seeded random
// endings, and the pruning of touching cards.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "deals/declarer_play.h"
#include "search_oracle.h"

namespace {

bool defender(int seat) { return seat == 2 || seat == 4; }

struct Snapshot {
  int owners[5][15];
  int lengths[5][5];
  TrickPlay start;
};

Snapshot take(const Ending& e) {
  Snapshot s;
  std::memcpy(s.owners, card_owner, sizeof s.owners);
  std::memcpy(s.lengths, suit_length, sizeof s.lengths);
  s.start = trick_table[e.start_trick][e.start_position];
  return s;
}

void expect_untouched(const Snapshot& s, const Ending& e) {
  EXPECT_EQ(0, std::memcmp(s.owners, card_owner, sizeof s.owners));
  EXPECT_EQ(0, std::memcmp(s.lengths, suit_length, sizeof s.lengths));
  EXPECT_EQ(0, std::memcmp(&s.start, &trick_table[e.start_trick][e.start_position], sizeof s.start));
}

// Runs the search from the ending's last played card in the given mode.
int run_search(const Ending& e, int mode) {
  search_to_target = mode;
  build_sorted_hands();
  int result = search_tricks(e.start_trick, e.start_position);
  search_to_target = 0;
  return result;
}

const TrickPlay& first_move(const Ending& e) {
  return e.start_position == 4 ? trick_table[e.start_trick + 1][1]
                               : trick_table[e.start_trick][e.start_position + 1];
}

}  // namespace

TEST(TrickSearch, CountingModeAgreesWithTheSolver) {
  std::mt19937 rng(20261218);
  long saved_budget = search_node_budget;
  search_node_budget = 0;
  int checked_cards = 0;
  for (int i = 0; i < 2400; ++i) {
    int k = 1 + i % 5;
    int q = (i / 5) % 4;
    Ending e = make_random_ending(rng, k, q);
    Snapshot before = take(e);
    int result = run_search(e, 1);
    expect_untouched(before, e);
    int ns_total = e.ns_tricks_before + oracle_ns_future_tricks(e);
    bool makes = ns_total >= tricks_needed;
    ASSERT_EQ(makes, result == tricks_needed)
        << "ending " << i << ": " << k << " cards, " << q << " played, trump " << trump
        << ", needed " << tricks_needed << ", result " << result;
    if (!makes) {
      EXPECT_TRUE(result == 0 || result == -1);
    }
    // A contract already out of reach before the first move leaves no card
    // (play has ended with the trick that defeated it).
    bool reachable = e.ns_tricks_before + e.cards_left >= tricks_needed;
    if (!makes && reachable && defender(e.mover)) {
      const TrickPlay& card = first_move(e);
      int after = e.ns_tricks_before + oracle_ns_tricks_after(e, card.suit, card.rank);
      ASSERT_LT(after, tricks_needed) << "ending " << i << ": the left card does not defeat";
      ++checked_cards;
    }
  }
  EXPECT_GT(checked_cards, 200);
  search_node_budget = saved_budget;
}

TEST(TrickSearch, QuickModeAnswersWhetherTheDefenceTakesEveryTrick) {
  std::mt19937 rng(77);
  long saved_budget = search_node_budget;
  search_node_budget = 0;
  for (int i = 0; i < 2000; ++i) {
    int k = 1 + i % 5;
    int q = (i / 5) % 4;
    Ending e = make_random_ending(rng, k, q, true);
    Snapshot before = take(e);
    int result = run_search(e, 0);
    expect_untouched(before, e);
    bool defence_takes_all = oracle_ns_future_tricks(e) == 0;
    ASSERT_EQ(defence_takes_all, result != tricks_needed) << "ending " << i;
    if (defence_takes_all && defender(e.mover)) {
      const TrickPlay& card = first_move(e);
      ASSERT_EQ(0, oracle_ns_tricks_after(e, card.suit, card.rank)) << "ending " << i;
    }
  }
  search_node_budget = saved_budget;
}

// The claim searches with no lists built for it: the search takes the hands
// as the deal holds them, never the lists of an earlier position.
TEST(TrickSearch, TakesTheHandsAsTheDealStandsNow) {
  std::mt19937 rng(5);
  long saved_budget = search_node_budget;
  search_node_budget = 0;
  for (int i = 0; i < 200; ++i) {
    make_random_ending(rng, 5, 0);
    build_sorted_hands();  // lists of another position
    Ending e = make_random_ending(rng, 1 + i % 5, (i / 5) % 4);
    search_to_target = 1;
    int result = search_tricks(e.start_trick, e.start_position);
    search_to_target = 0;
    bool makes = e.ns_tricks_before + oracle_ns_future_tricks(e) >= tricks_needed;
    ASSERT_EQ(makes, result == tricks_needed) << "ending " << i;
  }
  search_node_budget = saved_budget;
}

// Two cards each, West to lead trick 12 at spades; North-South make their
// tricks whatever West leads, so West tries every distinct card and the
// record keeps the last one tried.
TEST(TrickSearch, TouchingCardsAreTriedOnce) {
  struct Case {
    int west_second;   // West's other spade besides the king
    int north_second;
    int expected_last;
  } cases[] = {
      {12, 11, 13},  // K Q: the queen touches the king, only the king is tried
      {11, 12, 11},  // K J with the queen in North: both are tried
  };
  for (const Case& c : cases) {
    std::memset(card_owner, 0, sizeof card_owner);
    std::memset(trick_table, 0, sizeof trick_table);
    trump = 1;
    // West: S K + one; North: S A + one; East and South: two low hearts... 
    card_owner[1][13] = 2;
    card_owner[1][c.west_second] = 2;
    card_owner[1][14] = 3;
    card_owner[1][c.north_second] = 3;
    card_owner[2][2] = 4;
    card_owner[2][3] = 4;
    card_owner[1][9] = 1;
    card_owner[1][8] = 1;
    count_suit_lengths(1, 4, 1, 4);
    TrickPlay& last = trick_table[11][4];
    last.player = last.winner_player = 2;
    last.suit = last.winner_suit = 1;
    last.rank = last.winner_rank = 1;
    last.declarer_tricks = 11;
    tricks_needed = 12;
    search_to_target = 1;
    build_sorted_hands();
    EXPECT_EQ(tricks_needed, search_tricks(11, 4));
    EXPECT_EQ(1, trick_table[12][1].suit);
    EXPECT_EQ(c.expected_last, trick_table[12][1].rank);
    search_to_target = 0;
  }
}
