// The rules of calls: which bids, doubles and redoubles the seat to act may
// make, from the state of the auction (the last bid, its bidder, the doubling
// and the seat to act). The bidding box offers exactly these calls and the
// call entry keys accept no other.
// Invariant: pure rules; the only state read is the deal model's auction
// state, and only by the two routines that say so.
#pragma once

struct AuctionState {
  int contract_level;   // 0 before any bid
  int last_bid_strain;  // Strain of the last bid (0 and 5 notrump)
  int last_bidder;      // Seat, 0 before any bid
  int doubling;         // 0, 2 doubled, 4 redoubled
  int seat_to_act;      // Seat
};

// The auction state of the deal model.
AuctionState current_auction_state();

// Rank of a strain among bids of one level: clubs 1, diamonds 2, hearts 3,
// spades 4, notrump 5; 0 for a value that is no strain.
int strain_order(int strain);
// The lowest level at which a bid is possible: 1 before any bid, else the
// contract level, or one above it after a bid in notrump; 8 after 7NT.
int lowest_level_offered(const AuctionState& state);
bool bid_is_legal(const AuctionState& state, int level, int strain);
// A double only of the opponents' last bid, not yet doubled.
bool double_is_legal(const AuctionState& state);
// A redouble only of our side's bid that the opponents doubled.
bool redouble_is_legal(const AuctionState& state);
// Any call as an AuctionCall pair (level 0 with pass, double or redouble).
bool call_is_legal(const AuctionState& state, int level, int call);

// The two tests on the deal model's auction state: 1 when legal, else 0.
int can_double();
int can_redouble();
