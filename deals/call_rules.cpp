/*
 * Judges calls from a snapshot of the auction, which current_auction_state copies out of the deal
 * model's globals. call_is_legal splits a call by its level: 1 and up goes to the bid test, 0 to
 * the pass, double and redouble cases. The tests read only the state passed in, so a supposed
 * auction can be tried without touching the model.
 */
#include "deals/call_rules.h"

#include "deals/deal_model.h"

namespace {

bool same_side(int a, int b) { return valid_seat(a) && valid_seat(b) && (a == b || partner_of(a) == b); }

}  // namespace

AuctionState current_auction_state() {
  return AuctionState{contract_level, last_bid_strain, last_bidder, doubling, seat_to_act};
}

int strain_order(int strain) {
  switch (strain) {
    case strain_notrump:
    case strain_notrump_stored: return 5;
    case suit_spades: return 4;
    case suit_hearts: return 3;
    case suit_diamonds: return 2;
    case suit_clubs: return 1;
    default: return 0;
  }
}

int lowest_level_offered(const AuctionState& state) {
  if (state.contract_level < 1) return 1;
  if (state.contract_level > 7) return 8;
  return state.contract_level + (strain_order(state.last_bid_strain) == 5 ? 1 : 0);
}

bool bid_is_legal(const AuctionState& state, int level, int strain) {
  if (level < 1 || level > 7 || strain_order(strain) == 0) return false;
  if (state.contract_level < 1) return true;
  if (level != state.contract_level) return level > state.contract_level;
  // At the same level the strain must rank strictly higher: over 2 hearts (3), 2 spades (4) is
  // legal, 2 hearts again is not.
  return strain_order(strain) > strain_order(state.last_bid_strain);
}

bool double_is_legal(const AuctionState& state) {
  // same_side is false for a bad seat, so its negation alone would take one for an opponent.
  return state.contract_level >= 1 && valid_seat(state.last_bidder) && valid_seat(state.seat_to_act) &&
         !same_side(state.last_bidder, state.seat_to_act) && state.doubling == 0;
}

bool redouble_is_legal(const AuctionState& state) {
  return state.contract_level >= 1 && state.doubling == 2 && same_side(state.last_bidder, state.seat_to_act);
}

bool call_is_legal(const AuctionState& state, int level, int call) {
  if (level >= 1) return bid_is_legal(state, level, call);
  if (level != 0) return false;
  switch (call) {
    case call_pass: return true;
    case call_double: return double_is_legal(state);
    case call_redouble: return redouble_is_legal(state);
    default: return false;
  }
}

int can_double() { return double_is_legal(current_auction_state()) ? 1 : 0; }
int can_redouble() { return redouble_is_legal(current_auction_state()) ? 1 : 0; }
