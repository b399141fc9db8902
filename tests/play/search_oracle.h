// Random endings for the trick search and the double-dummy solver of Debian's
// libdds as an independent oracle (tests and the benchmark only).
#pragma once

#include <random>

struct Ending {
  int cards_left;    // tricks still to play, the current one included
  int played_in_trick;
  int leader;        // seat that led the current trick
  int start_trick;   // trick of the last card already played
  int start_position;
  int ns_tricks_before;  // North-South tricks counting every completed trick
  int mover;         // seat to play next
};

// Deals a random ending into the shared deal model: cards_left cards per hand
// (1-5), 0-3 cards of the current trick already played (legally), a random
// strain, leader and North-South trick count, and tricks_needed near the
// reachable range. The trick table holds the played cards of the trick (or
// the previous trick's last record when none is played).
// With need_one_more, North-South need exactly one more trick
// (tricks_needed = their count + 1, at least 7): the form in which the quick
// search answers "can the defence take every remaining trick"; a trick that
// has just ended was then won by the defence.
Ending make_random_ending(std::mt19937& rng, int cards_left, int played_in_trick,
                          bool need_one_more = false);

// The solver's view of the position in the shared deal model: North-South's
// future tricks with best play, the current trick included.
int oracle_ns_future_tricks(const Ending& ending);
// The solver's target mode: whether the mover's side can take `target` of
// the tricks still to play (the current one included). A target of 0 or
// below is met and one above the tricks left is not, without asking.
int oracle_target_met(const Ending& ending, int target);
// The solver's North-South future tricks after the mover plays (suit, rank).
int oracle_ns_tricks_after(const Ending& ending, int suit, int rank);

// A random legal card of seat_to_play, played through play_card.
void play_random_legal_card(std::mt19937& rng);

// The position of the deal in play (the shared deal model) as an ending.
Ending current_position();
// The card of the seat to play that gives North-South the most (best) or the
// fewest tricks with best play afterwards, by the solver.
int oracle_card(bool best);
