// The listed search: every card of the mover tried in the listed order, with
// only touching cards in one hand tried once and the early returns of the
// search's rules; no table of positions. Slow, but plainly exhaustive: the
// reference for the quick mode, whose question (the defence takes tricks in a
// row until the contract is beaten) the solver does not answer.
#include "search_reference.h"

#include "deals/deal_model.h"

namespace {

constexpr unsigned char end_marker = 255;

// The search's own stack and lengths, filled from the shared tables at the start.
TrickPlay stack[15][6];
int stack_led_suit[15];
int stack_leader[15];
int lengths[5][5];
int target;
int trump_suit;       // 1-4, or 0 at notrump (0 and 5 alike)
bool quick;
bool gave_up;
long nodes;
long node_limit;
unsigned char lists[5][5][16];

inline bool north_south(int seat) { return seat == 1 || seat == 3; }

int search(int t, int p) {
  if (++nodes > node_limit) gave_up = true;
  if (gave_up) return target;

  TrickPlay& record = stack[t][p];
  // 1. The winner so far, counting this record's own card.
  if (card_takes_trick(record.suit, record.rank, record.winner_suit, record.winner_rank, trump_suit)) {
    record.winner_player = record.player;
    record.winner_rank = record.rank;
    record.winner_suit = record.suit;
  }
  // 2. The next place.
  int next_t = t, next_p = p + 1;
  if (p == 4) next_t = t + 1, next_p = 1;

  int mover;
  int first_suit = 1, last_suit = 4;
  if (p == 4) {
    // 3. Trick t is complete.
    if (north_south(record.winner_player)) {
      record.declarer_tricks += 1;
      if (quick || record.declarer_tricks >= target) return target;
    }
    if (t == 13) return record.declarer_tricks >= target ? target : 0;
    if ((13 - t) + record.declarer_tricks < target) return -1;
    mover = record.winner_player;
  } else {
    // 4. Inside the trick.
    mover = record.player >= 4 ? 1 : record.player + 1;
    int led = stack_led_suit[t];
    if (led >= 1 && led <= 4 && lengths[mover][led] > 0) {
      first_suit = last_suit = led;
    }
  }

  // 5. Moves.
  int result = 0;
  TrickPlay& move = stack[next_t][next_p];
  for (int suit = first_suit; suit <= last_suit; ++suit) {
    unsigned char* list = lists[mover][suit];
    bool tried_in_suit = false;
    int previous_rank = -1;
    for (int i = 1; list[i] != end_marker; ++i) {
      int rank = list[i];
      if (rank > 14) continue;
      if (tried_in_suit && rank == previous_rank - 1) {
        previous_rank = rank;
        continue;
      }
      previous_rank = rank;
      tried_in_suit = true;

      list[i] = static_cast<unsigned char>(rank + 14);
      lengths[mover][suit] -= 1;
      move.player = mover;
      move.suit = suit;
      move.rank = rank;
      move.winner_player = record.winner_player;
      move.declarer_tricks = record.declarer_tricks;
      if (next_p == 1) {
        move.winner_player = mover;
        move.winner_rank = rank;
        move.winner_suit = suit;
        stack_leader[next_t] = mover;
        stack_led_suit[next_t] = suit;
      } else {
        move.winner_rank = record.winner_rank;
        move.winner_suit = record.winner_suit;
      }

      int r = search(next_t, next_p);
      list[i] = static_cast<unsigned char>(rank);
      lengths[mover][suit] += 1;
      // The record of the move keeps the last card tried here.
      move.player = mover;
      move.suit = suit;
      move.rank = rank;
      if (gave_up) return target;

      result = r;
      if (r == -1) {
        if (!north_south(mover)) return -1;
        continue;
      }
      if (!north_south(mover) && r == 0) return 0;
      if (north_south(mover) && r == target) return target;
    }
  }
  // 6. Every move tried: the last result, -1 counting as 0.
  return result == -1 ? 0 : result;
}

}  // namespace


int reference_search(int trick, int position, bool quick_mode, long limit) {
  for (int seat = 1; seat <= 4; ++seat)
    for (int suit = 1; suit <= 4; ++suit) {
      int n = 0;
      for (int rank = 14; rank >= 2; --rank)
        if (card_owner[suit][rank] == seat) lists[seat][suit][1 + n++] = static_cast<unsigned char>(rank);
      lists[seat][suit][0] = static_cast<unsigned char>(n);
      lists[seat][suit][1 + n] = 255;
    }
  for (int t = 1; t <= 14; ++t) {
    for (int p = 1; p <= 5; ++p) stack[t][p] = trick_table[t][p];
    stack_led_suit[t] = led_suit[t];
    stack_leader[t] = trick_leader[t];
  }
  for (int seat = 1; seat <= 4; ++seat)
    for (int suit = 1; suit <= 4; ++suit) lengths[seat][suit] = suit_length[seat][suit];
  target = tricks_needed;
  trump_suit = contract_trump_suit();
  quick = quick_mode;
  gave_up = false;
  nodes = 0;
  node_limit = limit;
  const int result = search(trick, position);
  return gave_up ? reference_gave_up : result;
}
