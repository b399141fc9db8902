// The keys of a deal file read as plain text (program mode 4): the cursor
// moves over seats and suits, and Delete and Backspace take cards out.
#include <gtest/gtest.h>

#include <cstring>

#include "deals/deal_model.h"
#include "platform/window.h"
#include "table/contents.h"
#include "table/play_window.h"
#include "table/table_input.h"

namespace {

class TextDealKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    create_play_window();
    ASSERT_NE(play_window, nullptr);
    selection_screen = 0;
    program_mode = 4;
    pictures_of_cards = -1;
    trick_position = 1;
    current_trick = 1;
    std::memset(card_owner, 0, sizeof card_owner);
    // South: spades A K 5, hearts 7; West: the club two.
    card_owner[1][14] = card_owner[1][13] = card_owner[1][5] = 1;
    card_owner[2][7] = 1;
    card_owner[4][2] = 2;
    count_suit_lengths(1, 4, 1, 4);
    seat_to_play = 1;
    selected_suit = 1;
    selected_rank = 13;
  }
  void TearDown() override {
    program_mode = 0;
    pictures_of_cards = 1;
  }
  static void key(unsigned k) { handle_key(play_window, static_cast<int>(k)); }
};

TEST_F(TextDealKeys, CursorMovesAndCardsAreTakenOut) {
  key(platform::key_left);  // next higher card
  EXPECT_EQ(selected_rank, 14);
  key(platform::key_left);  // past the ace: no card in a text deal
  EXPECT_EQ(selected_rank, rank_none);
  key(platform::key_right);  // from no card: the highest
  EXPECT_EQ(selected_rank, 14);
  key(platform::key_down);  // next suit the seat holds, no card selected
  EXPECT_EQ(selected_suit, 2);
  EXPECT_EQ(selected_rank, rank_none);

  selected_suit = 1;
  selected_rank = 13;
  key(platform::key_delete);  // the king goes; the cursor moves to the next lower card
  EXPECT_EQ(card_owner[1][13], 0);
  EXPECT_EQ(suit_length[1][1], 2);
  EXPECT_EQ(selected_rank, 5);
  key(platform::key_backspace);  // the next card above the cursor: the ace
  EXPECT_EQ(card_owner[1][14], 0);
  EXPECT_EQ(suit_length[1][1], 1);

  key(platform::key_tab);  // the next seat, no card
  EXPECT_EQ(seat_to_play, 2);
  EXPECT_EQ(selected_rank, rank_none);
  selected_suit = 4;
  key(platform::key_return);  // after clubs: spades of the next seat
  EXPECT_EQ(seat_to_play, 3);
  EXPECT_EQ(selected_suit, 1);
}

// A selected suit the seat does not hold: the card search ends at once.
TEST_F(TextDealKeys, SearchInASuitTheSeatDoesNotHoldEnds) {
  selected_suit = 4;  // South holds no clubs
  selected_rank = 9;
  key(platform::key_left);
  EXPECT_EQ(selected_rank, rank_none);
  selected_rank = 9;
  key(platform::key_right);
  EXPECT_EQ(selected_rank, rank_none);
  EXPECT_EQ(seat_to_play, 1);
}

}  // namespace
