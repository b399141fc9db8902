// The trick search against the double-dummy solver of libdds on seeded random
// endings, the pruning of touching cards, and what one search keeps for the
// next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "deals/declarer_play.h"
#include "play_fixture.h"
#include "search_oracle.h"
#include "search_reference.h"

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

// Nine cards a hand, where a search that gave up after a fixed number of
// positions used to answer "makes": counting to the contract (as the claim
// does at any size) agrees with the solver, and the defeating card defeats.
TEST(TrickSearch, NineCardPositionsAgreeWithTheSolver) {
  std::mt19937 rng(4242);
  for (int i = 0; i < 100; ++i) {
    Ending e = make_random_ending(rng, 9, i % 4);
    Snapshot before = take(e);
    const int result = run_search(e, 1);
    expect_untouched(before, e);
    const bool makes = e.ns_tricks_before + oracle_ns_future_tricks(e) >= tricks_needed;
    ASSERT_EQ(makes, result == tricks_needed) << "position " << i << ": " << i % 4 << " played, trump " << trump
                                              << ", needed " << tricks_needed;
    const bool reachable = e.ns_tricks_before + e.cards_left >= tricks_needed;
    if (!makes && reachable && defender(e.mover)) {
      const TrickPlay& card = first_move(e);
      EXPECT_LT(e.ns_tricks_before + oracle_ns_tricks_after(e, card.suit, card.rank), tricks_needed)
          << "position " << i;
    }
  }
}

// Plays the first move's card of a search as the search itself would, so that
// the reference can be asked about the position after it.
void play_first_move(const Ending& e, int& trick, int& position) {
  const TrickPlay start = trick_table[e.start_trick][e.start_position];
  TrickPlay winner = start;
  if (card_takes_trick(start.suit, start.rank, start.winner_suit, start.winner_rank, contract_trump_suit())) {
    winner.winner_player = start.player;
    winner.winner_suit = start.suit;
    winner.winner_rank = start.rank;
  }
  trick = e.start_position == 4 ? e.start_trick + 1 : e.start_trick;
  position = e.start_position == 4 ? 1 : e.start_position + 1;
  TrickPlay& move = trick_table[trick][position];
  move.player = e.mover;
  move.winner_player = winner.winner_player;
  move.winner_suit = winner.winner_suit;
  move.winner_rank = winner.winner_rank;
  move.declarer_tricks = start.declarer_tricks;
  if (e.start_position == 4) {
    if (winner.winner_player == 1 || winner.winner_player == 3) move.declarer_tricks += 1;
    move.winner_player = e.mover;
    move.winner_suit = move.suit;
    move.winner_rank = move.rank;
    led_suit[trick] = move.suit;
    trick_leader[trick] = e.mover;
  }
  card_owner[move.suit][move.rank] = -card_owner[move.suit][move.rank];
  suit_length[e.mover][move.suit] -= 1;
}

// The quick mode from the first tricks (nine and thirteen cards a hand, the
// sizes at which the defence asks it): the same answer as the listed search,
// wherever that finishes, and the defeating card keeps the defence's run.
TEST(TrickSearch, QuickModeAgreesWithTheListedSearchOnLongPositions) {
  std::mt19937 rng(99);
  int compared = 0, cards_checked = 0;
  for (int i = 0; i < 300; ++i) {
    const int k = i % 2 ? 13 : 9;
    const int q = k == 13 ? 1 + (i / 2) % 3 : (i / 2) % 4;
    Ending e = make_random_ending(rng, k, q);
    const int reference = reference_search(e.start_trick, e.start_position, true, 2000000);
    if (reference == reference_gave_up) continue;
    ++compared;
    const int result = run_search(e, 0);
    ASSERT_EQ(reference == tricks_needed, result == tricks_needed)
        << "position " << i << ": " << k << " cards, " << q << " played, trump " << trump << ", needed "
        << tricks_needed;
    if (result != tricks_needed && defender(e.mover) && e.ns_tricks_before + e.cards_left >= tricks_needed) {
      int trick = 0, position = 0;
      play_first_move(e, trick, position);
      EXPECT_NE(tricks_needed, reference_search(trick, position, true, 20000000)) << "position " << i;
      ++cards_checked;
    }
  }
  EXPECT_GT(compared, 250);
  EXPECT_GT(cards_checked, 20);
}

// The same cards searched at every strain, counting and quick in turn: what
// a search keeps for the next is told apart by strain and mode, and every
// answer still agrees with the solver.
TEST(TrickSearch, WhatASearchKeepsHoldsOnlyForItsStrainAndMode) {
  std::mt19937 rng(2027);
  const int strains[] = {4, 0, 2, 5, 1, 3};
  // At a trick's start, so that no card on the table was played to another
  // strain.
  for (int i = 0; i < 80; ++i) {
    Ending e = make_random_ending(rng, 4 + i % 2, 0);
    const int needed_counting = tricks_needed;
    for (int strain : strains) {
      trump = strain;
      tricks_needed = needed_counting;
      const bool makes = e.ns_tricks_before + oracle_ns_future_tricks(e) >= tricks_needed;
      ASSERT_EQ(makes, run_search(e, 1) == tricks_needed) << "ending " << i << ", strain " << strain;
      // Quick mode asks about the defence's run: after a trick that the
      // defence has won.
      if (!defender(e.leader)) continue;
      tricks_needed = e.ns_tricks_before + 1;
      const bool defence_takes_all = oracle_ns_future_tricks(e) == 0;
      ASSERT_EQ(defence_takes_all, run_search(e, 0) != tricks_needed) << "ending " << i << ", strain " << strain;
    }
  }
}

// Nine-card positions searched twice: the second search of each is answered
// from what the first kept, with the same answer and card.
TEST(TrickSearch, ASecondSearchOfAPositionUsesWhatTheFirstKept) {
  std::mt19937 rng(515);
  long cold_total = 0, warm_total = 0;
  for (int i = 0; i < 40; ++i) {
    Ending e = make_random_ending(rng, 9, i % 4);
    for (int mode = 0; mode <= 1; ++mode) {
      forget_searched_positions();
      const int cold = run_search(e, mode);
      cold_total += search_node_count;
      const TrickPlay cold_card = first_move(e);
      const int warm = run_search(e, mode);
      warm_total += search_node_count;
      ASSERT_EQ(cold, warm) << "position " << i << ", mode " << mode;
      EXPECT_EQ(cold_card.suit, first_move(e).suit) << "position " << i << ", mode " << mode;
      EXPECT_EQ(cold_card.rank, first_move(e).rank) << "position " << i << ", mode " << mode;
    }
  }
  EXPECT_LT(warm_total * 20, cold_total);
}

// Spades trumps and the side on lead holds every trump left, so that its
// sure tricks count the partner's cards in every suit (and a partner with
// trumps must not be left to ruff its side's winner): both modes agree with
// the solver.
TEST(TrickSearch, SureTricksOfASideHoldingEveryTrumpAgreeWithTheSolver) {
  std::mt19937 rng(31);
  for (int i = 0; i < 3000; ++i) {
    Ending e = make_random_ending(rng, 2 + i % 7, 0);
    seat_to_play = e.mover;
    trump = 1;
    const int leader = e.leader, partner = (leader + 1) % 4 + 1;
    // Each opponent's spade changes places with a random other card of the
    // leader's side.
    for (int r = 2; r <= 14; ++r) {
      const int owner = card_owner[1][r];
      if (owner == 0 || owner == leader || owner == partner) continue;
      std::vector<int> others;
      for (int s = 2; s <= 4; ++s)
        for (int rr = 2; rr <= 14; ++rr)
          if (card_owner[s][rr] == leader || card_owner[s][rr] == partner) others.push_back(s * 20 + rr);
      if (others.empty()) break;
      const int c = others[std::uniform_int_distribution<int>(0, static_cast<int>(others.size()) - 1)(rng)];
      card_owner[1][r] = card_owner[c / 20][c % 20];
      card_owner[c / 20][c % 20] = owner;
    }
    count_suit_lengths(1, 4, 1, 4);
    const int future = oracle_ns_future_tricks(e);
    ASSERT_EQ(e.ns_tricks_before + future >= tricks_needed, run_search(e, 1) == tricks_needed) << "ending " << i;
    if (!defender(leader)) continue;
    tricks_needed = e.ns_tricks_before + 1;
    ASSERT_EQ(future == 0, run_search(e, 0) != tricks_needed) << "ending " << i;
  }
}

// Notrump: West's ace of spades wins trick 11 once South follows, and West
// leads trick 12 with H K Q while East's only heart is the ace: East must
// overtake and the queen is stranded, so the defence surely takes one of the
// two tricks left, not two, and North-South take the last club (South's
// three over East's two) in either mode.
TEST(TrickSearch, APartnersBlockingCardIsNotCountedAsASureTrick) {
  for (int mode = 0; mode <= 1; ++mode) {
    std::memset(card_owner, 0, sizeof card_owner);
    std::memset(trick_table, 0, sizeof trick_table);
    trump = 0;
    card_owner[2][13] = card_owner[2][12] = 2;                // West: H K Q
    card_owner[2][14] = card_owner[4][2] = 4;                 // East: H A, C 2
    card_owner[2][11] = card_owner[3][14] = 3;                // North: H J, D A
    card_owner[1][4] = card_owner[3][2] = card_owner[4][3] = 1;  // South: S 4, D 2, C 3
    card_owner[1][14] = -2;
    card_owner[1][2] = -3;
    card_owner[1][3] = -4;
    count_suit_lengths(1, 4, 1, 4);
    const int played[4][2] = {{0, 0}, {2, 14}, {3, 2}, {4, 3}};  // seat, spade
    for (int p = 1; p <= 3; ++p) {
      TrickPlay& r = trick_table[11][p];
      r.player = played[p][0];
      r.suit = 1;
      r.rank = played[p][1];
      r.winner_player = 2;
      r.winner_suit = 1;
      r.winner_rank = 14;
      r.declarer_tricks = 6;
    }
    led_suit[11] = 1;
    trick_leader[11] = 2;
    tricks_needed = 7;
    forget_searched_positions();
    search_to_target = mode;
    EXPECT_EQ(tricks_needed, search_tricks(11, 3)) << "mode " << mode;
    search_to_target = 0;
  }
}

// East to play to trick 1 after West's lead and North's card, the quick
// search deciding (the defence needs 6 and 5 tricks in a row):
// - notrump, 8 needed; West leads a spade from Q6543 to East's AKJT98: the
//   spades run through West's queen (West unblocks it under the ace);
// - hearts, 9 needed; West leads the queen from QJ9874 to East's AKT53, South
//   void: the trumps run from either hand, ending in the partner's.
// The tricks the side surely takes with the partner's cards end the search
// soon, and East's card in play is the search's and beats the contract.
TEST(TrickSearch, ARunThroughThePartnersCardsEndsTheSearch) {
  struct Case {
    const char *south, *west, *north, *east;
    int strain, needed;
    const char *lead, *north_card;
    long moves_before;  // when only the leader's own top cards counted
  } cases[] = {
      {"7.Q9763.963.A542", "Q6543.T.JT5.K876", "2.K542.AKQ82.QT3", "AKJT98.AJ8.74.J9", 0, 8, "S3", "S2", 764454},
      {"Q975..J862.KQJ52", "JT.QJ9874.Q93.97", "AK6.62.AKT7.AT64", "8432.AKT53.54.83", 2, 9, "HQ", "H2", 262111},
  };
  for (const Case& c : cases) {
    clear_fixture();
    set_hands(c.south, c.west, c.north, c.east);
    trump = c.strain;
    tricks_needed = c.needed;
    add_node(nullptr, 2, c.lead, node_bound);
    begin_declarer_play();
    seat_visibility[4] = -1;  // East waits, so that its decision can be examined
    ASSERT_TRUE(student_plays(c.north_card));
    ASSERT_EQ(4, seat_to_play);
    const Ending e = current_position();
    const int led = card(c.lead) / 20;
    std::vector<int> defeating;
    for (int r = 2; r <= 14; ++r)
      if (card_owner[led][r] == 4 && oracle_ns_tricks_after(e, led, r) < c.needed) defeating.push_back(led * 20 + r);
    ASSERT_FALSE(defeating.empty()) << c.lead;

    forget_searched_positions();
    program_plays();
    EXPECT_LT(search_node_count * 20, c.moves_before) << c.lead;
    const int played = trick_table[1][3].suit * 20 + trick_table[1][3].rank;
    EXPECT_NE(defeating.end(), std::find(defeating.begin(), defeating.end(), played)) << c.lead;
  }
  clear_fixture();
}
