// The deal model's helpers and resets.
#include <gtest/gtest.h>

#include "deals/deal_model.h"
#include "deals/play_messages.h"

// Sets the deal's global arrays by hand, calls a helper or a reset, and reads the globals back.
// Seats run 1 to 4 and wrap round, with partners two apart. An auction column is one less than its
// seat, so seat 2 sits in column 1, and seat 1 wraps to column 4. The globals outlive a test:
// those that need a bare table call reset_deal_state first, and the revealed-hand test sets dummy
// and revealed_seat back to 0.
TEST(DealModel, SeatArithmetic) {
  EXPECT_EQ(next_seat(4), 1);
  EXPECT_EQ(next_seat(1), 2);
  EXPECT_EQ(partner_of(0), -1);
  EXPECT_EQ(partner_of(-3), -1);
  EXPECT_EQ(partner_of(1), 3);
  EXPECT_EQ(partner_of(4), 2);
  EXPECT_EQ(column_seat(4), 1);
  EXPECT_EQ(seat_column(1), 4);
  EXPECT_EQ(seat_column(3), 2);
}

TEST(DealModel, LengthsCountOnlyUnplayedCards) {
  reset_deal_state();
  for (int rank = 2; rank <= 14; ++rank) card_owner[2][rank] = 3;
  // A negative owner marks a played card, so 13 - 3 = 10 stay in the hand. The recount must come
  // after the owners are changed, because suit_length is a stored count.
  card_owner[2][14] = card_owner[2][13] = card_owner[2][12] = -3;  // three played
  count_suit_lengths(1, 4, 1, 4);
  EXPECT_EQ(suit_length[3][2], 10);
  EXPECT_EQ(cards_held(3), 10);
  EXPECT_EQ(cards_held(1), 0);
  EXPECT_EQ(cards_held(0), 0);
}

TEST(DealModel, FindDeclarerIsTheFirstOfTheSideToBidTheStrain) {
  reset_deal_state();
  // South opens 1H (column 4), North raises 2H in row 2 (column 2).
  auction_grid[1][4] = {1, 2};
  auction_grid[2][1] = {0, 1};
  auction_grid[2][2] = {2, 2};
  EXPECT_EQ(find_declarer(3, 2), 1);
  EXPECT_EQ(find_declarer(1, 2), 1);
  EXPECT_EQ(find_declarer(3, 1), 0);
  EXPECT_EQ(find_declarer(2, 2), 0);
  // A call in a row above ten is still found.
  reset_deal_state();
  auction_grid[14][1] = {3, 3};
  // Row 14, column 1 belongs to seat 2, found here by asking for its partner, seat 4.
  EXPECT_EQ(find_declarer(4, 3), 2);
}

TEST(DealModel, RevealedHandFocusesAndComesBack) {
  dummy = 3;
  revealed_seat = 0;
  for (int seat = 1; seat <= 4; ++seat) seat_visibility[seat] = -1;
  // -1 is face up and 1 hidden: revealing West hides South and East, while the dummy, seat 3,
  // stays visible.
  toggle_revealed_hand(2);
  EXPECT_EQ(seat_visibility[1], 1);
  EXPECT_EQ(seat_visibility[2], -1);
  EXPECT_EQ(seat_visibility[3], -1);
  EXPECT_EQ(seat_visibility[4], 1);
  EXPECT_EQ(revealed_seat, 2);
  toggle_revealed_hand(2);
  for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(seat_visibility[seat], -1) << seat;
  EXPECT_EQ(revealed_seat, 0);
  // Moving the focus from West to East.
  toggle_revealed_hand(2);
  toggle_revealed_hand(4);
  EXPECT_EQ(seat_visibility[2], 1);
  EXPECT_EQ(seat_visibility[4], -1);
  EXPECT_EQ(revealed_seat, 4);
  dummy = 0;
  revealed_seat = 0;
}

TEST(DealModel, ResetForDealerSetsTheDealersColumn) {
  reset_deal_for_dealer(1);
  EXPECT_EQ(auction_column, 4);
  EXPECT_EQ(auction_start_column, 4);
  EXPECT_EQ(pass_count, -1);
  EXPECT_EQ(dealer, 1);
  EXPECT_EQ(seat_to_act, 1);
  reset_deal_for_dealer(2);
  EXPECT_EQ(auction_column, 1);
  EXPECT_EQ(other_room_column, 1);
}

TEST(DealModel, ResetsClearEveryAuctionRowAndKeepWhatTheyMust) {
  auction_grid[20][4] = {7, 5};
  auction_grid[15][1] = {0, 2};
  std::snprintf(call_annotations[12][3], 200, "alert");
  start_length[1][1] = 5;
  tricks_needed = 10;
  reset_deal_state();
  EXPECT_EQ(auction_grid[20][4].level, 0);
  EXPECT_EQ(auction_grid[15][1].call, 0);
  EXPECT_EQ(call_annotations[12][3][0], 0);
  // The deal reset leaves the start lengths and the contract's tricks alone; reset_deal_for_dealer
  // below clears both.
  EXPECT_EQ(start_length[1][1], 5);  // kept by the deal reset
  EXPECT_EQ(tricks_needed, 10);
  std::snprintf(result_word, sizeof result_word, "x");
  auction_grid[18][2] = {1, 1};
  reset_deal_for_dealer(3);
  EXPECT_EQ(start_length[1][1], 0);
  EXPECT_EQ(tricks_needed, 0);
  EXPECT_EQ(result_word[0], 0);
  EXPECT_EQ(auction_grid[18][2].level, 0);
}
