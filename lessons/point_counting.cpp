// Point counting: jack 1, queen 2, king 3, ace 4, and distribution points by
// one of three methods (0 shortness 3-2-1, 1 length, 2 shortness 5-3-1).
#include "lessons/point_counting.h"

#include "deals/deal_model.h"
#include "lessons/questions.h"

// Counts points for one suit or a whole hand, taking the cards either from the current question or
// from the table's card owners. The single-suit walk feeds both the length and the point counts,
// and the per-suit tables are built from repeated point counts. Counting can change shared state,
// since a seat of 0 is set to 1.
int suit_hcp[5];
int suit_distribution_points[5];

namespace {

// An index outside the question slots falls back to slot 0, which keeps the array reads below in
// range.
int slot() { return (current_question >= 0 && current_question < question_slots) ? current_question : 0; }

bool own_hand() { return own_hand_flags[slot()][0] == 1; }

// Calls f(rank) for every card of the counted hand in the suit.
template <typename F>
void for_each_card(int suit, F f) {
  if (own_hand()) {
    // A card code is suit * 20 + rank, so 34 is suit 1, rank 14. Zero marks an empty place.
    for (int code : question_cards[slot()][0])
      if (code != 0 && code / 20 == suit) f(code % 20);
    return;
  }
  for (int rank = 2; rank <= 14; ++rank) {
    const int owner = card_owner[suit][rank];
    // Either sign of the seat number counts, so a card marked with the negative seat still belongs
    // to the hand.
    if (owner == count_seat || owner == -count_seat) f(rank);
  }
}

}  // namespace

int distribution_points(int n, int method) {
  switch (method) {
    case 0: return n < 3 ? 3 - n : 0;
    case 1: return n > 4 ? n - 4 : 0;
    // Gives 5, 3 and 1 for zero, one and two cards: 2 * (3 - 0) - 1 = 5.
    case 2: return n < 3 ? 2 * (3 - n) - 1 : 0;
    default: return 0;
  }
}

int counted_suit_length(int suit) {
  // This must come before the walk, which would otherwise match cards whose owner is 0.
  if (count_seat == 0) count_seat = 1;
  int n = 0;
  if (valid_suit(suit)) for_each_card(suit, [&](int) { ++n; });
  return n;
}

int count_points(int suit, int what) {
  if (count_seat == 0) count_seat = 1;
  const int first = valid_suit(suit) ? suit : 1;
  const int last = valid_suit(suit) ? suit : 4;
  const int method = distribution_methods[slot()];
  int high = 0;
  int distribution = 0;
  for (int s = first; s <= last; ++s) {
    int n = 0;
    for_each_card(s, [&](int rank) {
      ++n;
      if (rank > 10) high += rank - 10;
    });
    // Added once per suit even when no card was found, because a void earns shortness points.
    distribution += distribution_points(n, method);
  }
  if (what == count_high_cards) return high;
  if (what == count_distribution) return distribution;
  return high + distribution;
}

void count_points_by_suit() {
  suit_hcp[0] = suit_distribution_points[0] = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    suit_hcp[suit] = count_points(suit, count_high_cards);
    suit_distribution_points[suit] = count_points(suit, count_distribution);
    suit_hcp[0] += suit_hcp[suit];
    suit_distribution_points[0] += suit_distribution_points[suit];
  }
  const int kind = point_kinds[slot()];
  // Only the total is cleared; the per-suit entries stay filled.
  if (kind == count_distribution) suit_hcp[0] = 0;
  if (kind == count_high_cards) suit_distribution_points[0] = 0;
}

int question_points() { return count_points(0, point_kinds[slot()]); }
