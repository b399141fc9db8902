// The Laws of duplicate bridge on calls, written for the tests from the
// sequence of calls and independent of the program's own rules: a bid must
// be higher than the last bid; a double only of the opponents' last bid,
// undoubled; a redouble only of our side's bid that the opponents doubled.
#pragma once

#include <vector>

#include "deals/call_rules.h"
#include "deals/deal_model.h"

namespace call_laws {

struct Call {
  int level;  // 0 pass/double/redouble, 1-7 a bid
  int call;   // with level 0: 1 pass, 2 double, 3 redouble; else the Strain
};

// Denomination order of the Laws: clubs, diamonds, hearts, spades, notrump.
inline int denomination(int strain) { return strain == 0 ? 5 : 5 - strain; }

inline bool opponents(int a, int b) { return (a + b) % 2 == 1; }

// The Laws, from the calls so far (made by dealer, then clockwise).
inline bool legal_by_laws(int dealer, const std::vector<Call>& calls, Call next) {
  const int n = static_cast<int>(calls.size());
  auto seat_of = [&](int i) { return (dealer - 1 + i) % 4 + 1; };
  const int me = seat_of(n);
  int last_bid = -1;
  for (int i = 0; i < n; ++i)
    if (calls[i].level > 0) last_bid = i;
  if (next.level > 0) {
    if (last_bid < 0) return true;
    const Call& b = calls[last_bid];
    return next.level > b.level || (next.level == b.level && denomination(next.call) > denomination(b.call));
  }
  if (next.call == call_pass) return true;
  if (last_bid < 0) return false;
  bool doubled = false, redoubled = false;
  for (int i = last_bid + 1; i < n; ++i) {
    if (calls[i].call == call_double) doubled = true;
    if (calls[i].call == call_redouble) redoubled = true;
  }
  const int bidder = seat_of(last_bid);
  if (next.call == call_double) return opponents(bidder, me) && !doubled && !redoubled;
  if (next.call == call_redouble) return !opponents(bidder, me) && doubled && !redoubled;
  return false;
}

// The auction state the deal model holds after the calls.
inline AuctionState state_after(int dealer, const std::vector<Call>& calls) {
  AuctionState s{0, 0, 0, 0, dealer};
  for (const Call& c : calls) {
    if (c.level > 0) {
      s.contract_level = c.level;
      s.last_bid_strain = c.call;
      s.last_bidder = s.seat_to_act;
      s.doubling = 0;
    } else if (c.call == call_double) {
      s.doubling = 2;
    } else if (c.call == call_redouble) {
      s.doubling = 4;
    }
    s.seat_to_act = next_seat(s.seat_to_act);
  }
  return s;
}

}  // namespace call_laws
