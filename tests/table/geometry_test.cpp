// Table geometry at the numbers of the normal and the large layout: seat
// rotation, hand and trick-card places, text hands and the auction box.
#include "table_fixture.h"

namespace {

using namespace table_fixture;

class Geometry : public ::testing::Test {
 protected:
  void SetUp() override { plain_table(); }
};

TEST(PlayState, FollowsAuctionContractAndCards) {
  plain_table();
  EXPECT_EQ(play_state(), -1);  // auction running
  contract(4, 2, 1);
  EXPECT_EQ(play_state(), 0);
  play(2, 4, 14);
  EXPECT_EQ(play_state(), 1);
  opening_lead_in_flight = 1;
  EXPECT_EQ(play_state(), 0);
  opening_lead_in_flight = 0;
  tricks_needed = 6;  // passed out
  EXPECT_EQ(play_state(), -1);
}

TEST_F(Geometry, RotationPutsDummyOnTopOnceTheAuctionEnds) {
  // Before the contract North is on top: South bottom, West left, East right.
  for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(seat_to_screen(seat), seat);
  contract(3, 0, 4);  // East declares: dummy West goes to the top
  EXPECT_EQ(seat_to_screen(2), 3);
  EXPECT_EQ(seat_to_screen(4), 1);
  EXPECT_EQ(seat_to_screen(1), 2);
  EXPECT_EQ(seat_to_screen(3), 4);
  for (int pos = 1; pos <= 4; ++pos) EXPECT_EQ(seat_to_screen(screen_to_seat(pos)), pos);
  seat_at_bottom = 1;  // fixed seats
  EXPECT_EQ(seat_to_screen(2), 2);
  sr_flag = 1;
  seat_at_bottom = 0;
  EXPECT_EQ(seat_to_screen(4), 4);
  EXPECT_EQ(seat_to_screen(0), 0);  // no seat, no position
}

TEST_F(Geometry, CardPictureHandsOfTheNormalLayout) {
  ASSERT_EQ(short_table, compute_short_table());
  EXPECT_EQ(short_table, 1);
  EXPECT_EQ(bottom_strip_y, 412);
  EXPECT_EQ(panel_x, 551);
  EXPECT_EQ(hand_card_step(), 13);
  struct Case {
    int position, x, y;
  } cases[] = {{1, 286, 317}, {2, 0, 158}, {3, 286, 0}, {4, 573, 158}};
  for (const Case& c : cases) {
    EXPECT_EQ(hand_position(c.position, 0), c.x) << c.position;
    EXPECT_EQ(hand_position(c.position, 1), c.y) << c.position;
    EXPECT_EQ(hand_position(c.position, 2), 227) << c.position;  // 12 x 13 + 71
    EXPECT_EQ(hand_position(c.position, 5), 227) << c.position;
  }
  // A hand of fewer cards is narrower and stays centred.
  card_owner[1][14] = -1;
  suit_length[1][1] -= 1;
  EXPECT_EQ(hand_position(1, 2), 214);
  EXPECT_EQ(hand_position(1, 0), (800 - 214) / 2);
  EXPECT_EQ(hand_position(1, 3), 286);
}

TEST_F(Geometry, TopHandMovesDownForTheDummyNameBoxDuringPlay) {
  contract(4, 1, 1);
  EXPECT_EQ(hand_position(3, 1), 0);
  play(2, 2, 14);
  EXPECT_EQ(hand_position(3, 1), 23);
  EXPECT_EQ(hand_position(3, 4), 0);  // the full hand's top stays
}

TEST_F(Geometry, TrickCardsAroundTheCentre) {
  struct Case {
    int position, x, y;
  } cases[] = {{1, 370, 216}, {2, 342, 205}, {3, 360, 184}, {4, 388, 195}};
  for (const Case& c : cases) {
    EXPECT_EQ(trick_card_position(c.position, 0), c.x) << c.position;
    EXPECT_EQ(trick_card_position(c.position, 1), c.y) << c.position;
  }
}

TEST_F(Geometry, TextHandsAreAThirdOfTheWidth) {
  pictures_of_cards = -1;
  struct Case {
    int position, x, y;
  } cases[] = {{1, 270, 237}, {2, 5, 121}, {3, 270, 5}, {4, 535, 121}};
  for (const Case& c : cases) {
    EXPECT_EQ(hand_position(c.position, 0), c.x) << c.position;
    EXPECT_EQ(hand_position(c.position, 1), c.y) << c.position;
    EXPECT_EQ(hand_position(c.position, 2), 260) << c.position;
  }
}

TEST_F(Geometry, BigDealUsesTheWholeDrawingArea) {
  big_deal = 1;
  EXPECT_EQ(compute_short_table(), 0);
  EXPECT_EQ(table_drawing_height(), 525);
  EXPECT_EQ(hand_position(1, 1), 525 - 96 - 5 + 1);
  EXPECT_EQ(hand_position(2, 0), 5);
  EXPECT_EQ(trick_card_position(1, 1), 525 / 2 + 96 / 4);
}

TEST_F(Geometry, LargeLayoutWithBigCards) {
  large_layout = 1;
  big_cards = 1;
  big_cards_active = 1;
  set_card_size();
  play_window_layout();
  EXPECT_EQ(table_width, 1024);
  EXPECT_EQ(card_width, 87);
  EXPECT_EQ(panel_x, 704);
  EXPECT_EQ(bottom_strip_y, 519);
  // Small deal in the large layout: the play area of 518 + 2.
  EXPECT_EQ(table_drawing_height(), 520);
  int s = hand_card_step();
  EXPECT_EQ(s, 87 * 18 / 100 + 1 + 1 + 2);
  EXPECT_EQ(hand_position(1, 2), 12 * s + 87);
  EXPECT_EQ(hand_position(1, 1), 520 - 120);  // no margin with big cards
  EXPECT_EQ(hand_position(1, 0), (1024 - (12 * s + 87)) / 2);
  // Trick cards: without the dummy on top they hang below the left hand's
  // top; with it they end 3 pixels above the bottom hand.
  EXPECT_EQ(trick_card_position(1, 0), 512 - 35 + 5);
  EXPECT_EQ(trick_card_position(1, 1), 200 + 5 + 96 / 4);
  contract(4, 1, 1);
  play(2, 2, 14);
  EXPECT_EQ(trick_card_position(1, 1), 400 - 3 - 120);
  EXPECT_EQ(trick_card_position(3, 1), 400 - 3 - 120 - 2 * (96 / 4));
  EXPECT_EQ(trick_card_position(2, 0), 477 - 71 / 2);
  large_layout = big_cards = big_cards_active = 0;
  set_card_size();
  play_window_layout();
}

TEST_F(Geometry, AuctionBoxBeforeAndDuringPlay) {
  auction_rows = 1;
  auction_box_layout();
  EXPECT_EQ(auction_box_rect.left, 249);
  EXPECT_EQ(auction_box_rect.right, 552);
  EXPECT_EQ(auction_row_height, 28);
  EXPECT_EQ(auction_column_width, 75);
  EXPECT_EQ(auction_rows_visible, 9);

  contract(4, 1, 1);
  play(2, 2, 14);
  auction_box_layout();
  EXPECT_EQ(auction_box_rect.left, 550);
  EXPECT_EQ(auction_box_rect.right, 800);
  EXPECT_EQ(auction_column_width, 62);
  EXPECT_EQ(auction_row_height, 20);
  EXPECT_EQ(auction_rows_visible, 6);
  EXPECT_EQ(auction_box_rect.top, 0);
}

TEST_F(Geometry, LongAuctionBeforePlayKeepsTenRows) {
  // Twelve full rounds of calls, dealer South (column 4).
  auction_start_column = 4;
  for (int row = 1; row <= 13; ++row)
    for (int c = 1; c <= 4; ++c) auction_grid[row][c] = {1, 1};
  auction_grid[1][1] = auction_grid[1][2] = auction_grid[1][3] = {0, 0};
  auction_rows = 13;
  contract(7, 0, 1);
  auction_box_layout();
  EXPECT_GE(auction_rows_needed, 12);
  EXPECT_EQ(auction_box_rect.bottom - auction_box_rect.top + 1, 10 * auction_row_height);
  // A shrunk auction pulls the first shown row back.
  first_auction_row = 12;
  auction_rows = 2;
  auction_box_layout();
  EXPECT_EQ(first_auction_row, 1);
}

}  // namespace
