// The rules of calls against the Laws of duplicate bridge, written here a
// second time from the sequence of calls: a bid must be higher than the last
// bid; a double only of the opponents' last bid, undoubled; a redouble only
// of our side's bid that the opponents doubled.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "deals/call_rules.h"
#include "deals/deal_model.h"
#include "support/call_laws.h"

namespace {

using namespace call_laws;

std::vector<Call> every_call() {
  std::vector<Call> all = {{0, call_pass}, {0, call_double}, {0, call_redouble}};
  for (int level = 1; level <= 7; ++level)
    for (int strain = 0; strain <= 4; ++strain) all.push_back({level, strain});
  return all;
}

std::string text(const std::vector<Call>& calls) {
  std::string out;
  for (const Call& c : calls) {
    if (c.level == 0) out += c.call == 1 ? "P " : c.call == 2 ? "X " : "XX ";
    else out += std::to_string(c.level) + "NSHDC"[c.call] + " ";
  }
  return out;
}

// Every call offered or refused exactly as the Laws say.
void expect_agrees(int dealer, const std::vector<Call>& calls) {
  const AuctionState s = state_after(dealer, calls);
  int lowest = 8;
  for (const Call& c : every_call()) {
    const bool laws = legal_by_laws(dealer, calls, c);
    EXPECT_EQ(call_is_legal(s, c.level, c.call), laws)
        << "dealer " << dealer << ", after " << text(calls) << "call " << c.level << "/" << c.call;
    if (c.level > 0 && laws && c.level < lowest) lowest = c.level;
  }
  EXPECT_EQ(lowest_level_offered(s), lowest) << "after " << text(calls);
  EXPECT_EQ(double_is_legal(s), legal_by_laws(dealer, calls, {0, call_double}));
  EXPECT_EQ(redouble_is_legal(s), legal_by_laws(dealer, calls, {0, call_redouble}));
}

}  // namespace

TEST(CallRules, NamedAuctionStatesAgreeWithTheLaws) {
  const Call P{0, 1}, X{0, 2}, XX{0, 3};
  const std::vector<std::vector<Call>> auctions = {
      {},                                    // no bid yet
      {P, P, P},                             // three passes
      {{1, 4}}, {{1, 3}}, {{1, 2}}, {{1, 1}}, {{1, 0}},  // each strain at one
      {{3, 2}}, {{4, 1}}, {{6, 4}}, {{7, 4}}, {{7, 1}},  // and higher
      {{1, 1}, P},                           // the bidder's partner to act
      {{1, 1}, P, P},                        // the bidder's left-hand opponent after two passes
      {{1, 1}, X},                           // doubled by the next seat
      {{1, 1}, P, P, X},                     // doubled in the pass-out seat
      {{1, 1}, X, P},                        // doubled; the doubler's partner to act
      {{1, 1}, X, XX},                       // redoubled
      {{1, 1}, X, XX, P, P},                 // redoubled, back to the doubler's side
      {{1, 4}, {1, 0}, X},                   // the other side's bid doubled
      {{2, 0}},                              // after notrump the next level
      {{7, 0}},                              // 7NT: no bid higher
      {{7, 0}, X, XX},                       // 7NT redoubled
  };
  for (int dealer = 1; dealer <= 4; ++dealer)
    for (const auto& calls : auctions) expect_agrees(dealer, calls);
}

TEST(CallRules, RandomAuctionsAgreeWithTheLawsAtEveryCall) {
  std::srand(15);
  const std::vector<Call> all = every_call();
  for (int round = 0; round < 400; ++round) {
    const int dealer = round % 4 + 1;
    std::vector<Call> calls;
    auto ended = [&] {
      const std::size_t n = calls.size();
      if (n < 4) return false;
      bool bid = false;
      for (const Call& c : calls) bid = bid || c.level > 0;
      const std::size_t tail = bid ? 3 : 4;
      for (std::size_t i = n - tail; i < n; ++i)
        if (calls[i].level != 0 || calls[i].call != call_pass) return false;
      return true;
    };
    while (!ended() && calls.size() < 60) {
      expect_agrees(dealer, calls);
      std::vector<Call> legal;
      for (const Call& c : all)
        if (legal_by_laws(dealer, calls, c)) legal.push_back(c);
      // Passes are common so that auctions end; doubles come up often.
      const int pick = std::rand() % 4;
      Call c = pick == 0 ? Call{0, 1} : legal[static_cast<std::size_t>(std::rand()) % legal.size()];
      calls.push_back(c);
    }
  }
}

TEST(CallRules, TheDealModelTestsReadTheSharedAuctionState) {
  contract_level = 1;
  last_bid_strain = 1;
  last_bidder = 1;
  doubling = 0;
  seat_to_act = 2;
  EXPECT_EQ(can_double(), 1);
  EXPECT_EQ(can_redouble(), 0);
  seat_to_act = 3;  // the bidder's partner
  EXPECT_EQ(can_double(), 0);
  doubling = 2;
  EXPECT_EQ(can_redouble(), 1);
  seat_to_act = 4;
  EXPECT_EQ(can_redouble(), 0);
  contract_level = last_bid_strain = last_bidder = doubling = 0;
  seat_to_act = 0;
  EXPECT_EQ(can_double(), 0);
  EXPECT_EQ(can_redouble(), 0);
}
