// The trick search: an exhaustive double-dummy search over the remaining
// cards, from the last card played on, with all hands open.
//
// It runs on a private copy of the trick records and led suits (the stack of
// the search), so the shared trick table is left as it was, the starting
// record included, and only the first move's card is written back into the
// shared record after the starting play. Invariant: no allocation during a
// search; sorted_hands and the private lengths are restored on every return.
#include "deals/trick_search.h"

#include "deals/deal_model.h"

unsigned char sorted_hands[5][5][16];
int search_to_target;
int search_result;
long search_node_count;
long search_node_budget = 1000000;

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

inline bool north_south(int seat) { return seat == 1 || seat == 3; }

int search(int t, int p) {
  ++search_node_count;
  if (search_node_budget > 0 && search_node_count > search_node_budget) gave_up = true;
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
  bool one_per_suit = false;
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
    } else if (quick && north_south(mover)) {
      // Void North or South in quick mode: a card that cannot win the trick
      // is best the lowest of its suit (the higher ones stay as winners), and
      // a ruff is best the highest trump. Trying only the highest card of
      // each suit, or only ruffing at the third and fourth positions, lets the
      // defence appear to take every trick when North-South keep a winner.
      one_per_suit = true;
    }
  }

  // 5. Moves.
  int result = 0;
  TrickPlay& move = stack[next_t][next_p];
  for (int suit = first_suit; suit <= last_suit; ++suit) {
    unsigned char* list = sorted_hands[mover][suit];
    bool tried_in_suit = false;
    int previous_rank = -1;
    int low_index = 0;
    if (one_per_suit) {
      for (int i = 1; list[i] != end_marker; ++i)
        if (list[i] <= 14) low_index = i;
    }
    for (int i = 1; list[i] != end_marker; ++i) {
      int rank = list[i];
      if (one_per_suit && rank <= 14 && i != low_index && !(suit == trump_suit && !tried_in_suit)) continue;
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

void build_sorted_hands() {
  for (int seat = 1; seat <= 4; ++seat) {
    for (int suit = 1; suit <= 4; ++suit) {
      unsigned char* list = sorted_hands[seat][suit];
      int n = 0;
      for (int rank = 14; rank >= 2; --rank) {
        if (card_owner[suit][rank] == seat) list[1 + n++] = static_cast<unsigned char>(rank);
      }
      list[0] = static_cast<unsigned char>(n);
      list[1 + n] = end_marker;
    }
  }
}

int search_tricks(int trick, int position) {
  if (trick < 1 || trick > 13 || position < 1 || position > 4) {
    search_result = 0;
    return 0;
  }
  // The hands are taken from the deal as it stands, so that no caller can
  // search with the lists of an earlier position (cards played since).
  build_sorted_hands();
  for (int t = 1; t <= 14; ++t) {
    for (int p = 1; p <= 5; ++p) stack[t][p] = trick_table[t][p];
    stack_led_suit[t] = led_suit[t];
    stack_leader[t] = trick_leader[t];
  }
  for (int seat = 1; seat <= 4; ++seat) {
    for (int suit = 1; suit <= 4; ++suit) lengths[seat][suit] = suit_length[seat][suit];
  }
  target = tricks_needed;
  trump_suit = contract_trump_suit();
  quick = search_to_target == 0;
  gave_up = false;
  search_node_count = 0;

  search_result = search(trick, position);

  // The first move's card reaches the shared record after the starting play.
  int next_t = position == 4 ? trick + 1 : trick;
  int next_p = position == 4 ? 1 : position + 1;
  if (next_t <= 13) {
    trick_table[next_t][next_p].suit = stack[next_t][next_p].suit;
    trick_table[next_t][next_p].rank = stack[next_t][next_p].rank;
  }
  return search_result;
}
