// Random endings and the libdds oracle for the trick search tests and benchmark.
#include "search_oracle.h"

#include <dds/dll.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "deals/declarer_play.h"

namespace {

// Our seats 1 South, 2 West, 3 North, 4 East; the solver's 0 North, 1 East,
// 2 South, 3 West. Our suits 1-4 are spades to clubs, as the solver's 0-3.
int solver_hand(int seat) {
  static const int map[5] = {-1, 2, 3, 0, 1};
  return map[seat];
}

// Reads the position from the shared tables, so they must still hold the ending that e describes.
// Cards already played have a negative owner and stay out of remainCards; those of the current
// trick are passed separately from trick_table.
deal solver_deal(const Ending& e) {
  deal dl{};
  // Spades to clubs become 0 to 3, so hearts, 2, give 1; 0 and 5 both mean notrump, which the
  // solver calls 4.
  dl.trump = (trump >= 1 && trump <= 4) ? trump - 1 : 4;
  dl.first = solver_hand(e.leader);
  for (int i = 0; i < 3; ++i) dl.currentTrickSuit[i] = dl.currentTrickRank[i] = 0;
  for (int i = 0; i < e.played_in_trick; ++i) {
    const TrickPlay& r = trick_table[e.start_trick][i + 1];
    dl.currentTrickSuit[i] = r.suit - 1;
    dl.currentTrickRank[i] = r.rank;
  }
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 2; rank <= 14; ++rank) {
      int owner = card_owner[suit][rank];
      if (owner >= 1 && owner <= 4) dl.remainCards[solver_hand(owner)][suit - 1] |= 1u << rank;
    }
  }
  return dl;
}

// With solutions 1 the solver returns one best card, with 3 every playable card and its score;
// target -1 asks for the highest score. Mode 1 has the score searched even when the mover has a
// single card to play.
futureTricks solve(const Ending& e, int solutions, int target = -1) {
  static bool initialised = false;
  if (!initialised) {
    SetMaxThreads(1);
    initialised = true;
  }
  futureTricks fut{};
  int rc = SolveBoard(solver_deal(e), target, solutions, 1, &fut, 0);
  if (rc != RETURN_NO_FAULT) throw std::runtime_error("SolveBoard failed: " + std::to_string(rc));
  return fut;
}

bool north_south(int seat) { return seat == 1 || seat == 3; }

}  // namespace

void play_random_legal_card(std::mt19937& rng) {
  int seat = seat_to_play;
  int led = trick_position > 1 ? led_suit[current_trick] : 0;
  std::vector<int> cards;
  for (int s = 1; s <= 4; ++s)
    for (int r = 2; r <= 14; ++r)
      if (card_owner[s][r] == seat && (!led || s == led || suit_length[seat][led] == 0)) cards.push_back(s * 20 + r);
  // The distribution includes both ends, hence the - 1; the seat must hold a card or the range is
  // empty. A code of 53 unpacks below as 53 / 20 = 2 and 53 % 20 = 13, the king of hearts.
  int c = cards[std::uniform_int_distribution<int>(0, static_cast<int>(cards.size()) - 1)(rng)];
  trick_table[current_trick][trick_position].suit = c / 20;
  trick_table[current_trick][trick_position].rank = c % 20;
  play_card();
}

namespace {

}  // namespace

Ending make_random_ending(std::mt19937& rng, int k, int q, bool need_one_more) {
  for (int s = 1; s <= 4; ++s)
    for (int r = 0; r < 15; ++r) card_owner[s][r] = 0;
  for (auto& trick : trick_table)
    for (auto& rec : trick) rec = TrickPlay{};
  for (int t = 0; t < 15; ++t) led_suit[t] = trick_leader[t] = trick_winner[t] = 0;

  std::vector<int> deck;
  for (int s = 1; s <= 4; ++s)
    for (int r = 2; r <= 14; ++r) deck.push_back(s * 20 + r);
  std::shuffle(deck.begin(), deck.end(), rng);
  for (int seat = 1; seat <= 4; ++seat)
    for (int i = 0; i < k; ++i) {
      // Seats take consecutive blocks of the shuffled deck: with k = 3, seat 2 gets entries 3 to
      // 5. The cards left over keep owner 0.
      int c = deck[(seat - 1) * k + i];
      card_owner[c / 20][c % 20] = seat;
    }
  trump = std::uniform_int_distribution<int>(0, 4)(rng);
  count_suit_lengths(1, 4, 1, 4);

  Ending e{};
  e.cards_left = k;
  e.played_in_trick = q;
  e.leader = std::uniform_int_distribution<int>(1, 4)(rng);
  // A defender is on lead after a trick only when the defence won it; a trick
  // just won by North-South would be their "one more".
  if (need_one_more && q == 0 && (e.leader == 1 || e.leader == 3)) e.leader += 1;
  // With k = 3 this is trick 11: ten tricks are complete and 11 to 13 are still to play.
  int t = 14 - k;
  if (q == 0) {
    // Of the 13 - k completed tricks the last is counted apart, so this count stops at 12 - k.
    int before = std::uniform_int_distribution<int>(need_one_more ? 6 : std::max(0, 5 - k), 12 - k)(rng);
    // The previous trick's last record: the leader won it.
    TrickPlay& last = trick_table[t - 1][4];
    last.player = e.leader;
    last.suit = 1;
    last.rank = 1;  // no real card: it never takes over from itself
    last.winner_player = e.leader;
    last.winner_suit = 1;
    last.winner_rank = 1;
    // The count leaves out the trick this record completes, because a search that starts from
    // position 4 adds it itself. With before = 4 and North the winner, the record holds 4 and
    // ns_tricks_before 5.
    last.declarer_tricks = before;
    trick_winner[t - 1] = e.leader;
    e.start_trick = t - 1;
    e.start_position = 4;
    e.ns_tricks_before = before + (north_south(e.leader) ? 1 : 0);
    e.mover = e.leader;
  } else {
    int d = std::uniform_int_distribution<int>(need_one_more ? 6 : std::max(0, 6 - k), 13 - k)(rng);
    // The trick's first cards go through play_card, outside declarer play.
    program_mode = 0;
    ns_tricks = d;
    current_trick = t;
    trick_position = 1;
    seat_to_play = e.leader;
    for (int p = 1; p <= q; ++p) play_random_legal_card(rng);
    int seat = seat_to_play;
    count_suit_lengths(1, 4, 1, 4);
    e.start_trick = t;
    e.start_position = q;
    e.ns_tricks_before = d;
    e.mover = seat;
  }
  // The target runs from already reached to one beyond reach: with 5 tricks made and k = 3, extra
  // gives 5 to 9, which the clamp cuts to 7 to 9.
  int extra = std::uniform_int_distribution<int>(0, k + 1)(rng);
  tricks_needed = std::clamp(e.ns_tricks_before + extra, 7, 13);
  if (need_one_more) tricks_needed = e.ns_tricks_before + 1;
  current_trick = t;
  trick_position = q + 1;
  return e;
}

int oracle_ns_future_tricks(const Ending& e) {
  futureTricks fut = solve(e, 1);
  // The score belongs to the mover's side: with East to play, 4 tricks left and a score of 3,
  // North-South get 1.
  return north_south(e.mover) ? fut.score[0] : e.cards_left - fut.score[0];
}

int oracle_target_met(const Ending& e, int target) {
  if (target <= 0) return 1;
  if (target > e.cards_left) return 0;
  return solve(e, 1, target).score[0] >= target ? 1 : 0;
}

int oracle_ns_tricks_after(const Ending& e, int suit, int rank) {
  futureTricks fut = solve(e, 3);
  for (int i = 0; i < fut.cards; ++i) {
    // Touching cards share one entry: king and queen together appear as rank 13 with bit 12 set in
    // equals, and the score holds for both.
    bool same = fut.suit[i] == suit - 1 && (fut.rank[i] == rank || (fut.equals[i] & (1 << rank)) != 0);
    if (same) return north_south(e.mover) ? fut.score[i] : e.cards_left - fut.score[i];
  }
  throw std::runtime_error("card not among the solver's moves");
}

Ending current_position() {
  Ending e{};
  e.cards_left = 14 - current_trick;
  e.played_in_trick = trick_position - 1;
  e.leader = trick_position > 1 ? trick_leader[current_trick] : seat_to_play;
  e.start_trick = current_trick;
  e.mover = seat_to_play;
  e.ns_tricks_before = ns_tricks;
  return e;
}

int oracle_card(bool best) {
  Ending e = current_position();
  futureTricks fut = solve(e, 3);
  int pick = 0;
  for (int i = 1; i < fut.cards; ++i) {
    // Scores are the mover's tricks; the mover is North or South here.
    if (best ? fut.score[i] > fut.score[pick] : fut.score[i] < fut.score[pick]) pick = i;
  }
  return (fut.suit[pick] + 1) * 20 + fut.rank[pick];
}
