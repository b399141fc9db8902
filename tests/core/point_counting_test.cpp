// Point counting: the three distribution methods at every suit length, the
// totals a question asks for, the per-suit tables, and a property over
// seeded random deals: the four hands hold 52 cards and 40 high-card points,
// 10 in each suit.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "deals/deal_model.h"
#include "lessons/point_counting.h"
#include "lessons/questions.h"

namespace {

class PointCounting : public testing::Test {
 protected:
  void SetUp() override {
    reset_deal_state();
    reset_page_questions();
    question_last = current_question = 0;
    count_seat = 0;
  }
  // Gives the current question its own first hand.
  static void own_hand(std::initializer_list<int> cards) {
    int i = 0;
    for (int code : cards) question_cards[0][0][i++] = code;
    own_hand_flags[0][0] = 1;
  }
};

TEST_F(PointCounting, DistributionPointsByMethodAndLength) {
  struct Case {
    int length, method0, method1, method2;
  };
  const Case cases[] = {{0, 3, 0, 5}, {1, 2, 0, 3}, {2, 1, 0, 1}, {3, 0, 0, 0}, {4, 0, 0, 0},
                        {5, 0, 1, 0}, {6, 0, 2, 0}, {7, 0, 3, 0}, {13, 0, 9, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(distribution_points(c.length, 0), c.method0) << c.length;
    EXPECT_EQ(distribution_points(c.length, 1), c.method1) << c.length;
    EXPECT_EQ(distribution_points(c.length, 2), c.method2) << c.length;
  }
  EXPECT_EQ(distribution_points(2, 7), 0);
}

TEST_F(PointCounting, AQuestionsOwnHandIsCountedByItsKindAndMethod) {
  // Spades A K Q J 9 8 (6), hearts K 2 (2), diamonds A (1), clubs 7 5 4 3 (4):
  // 10 + 3 + 4 = 17 high-card points.
  own_hand({34, 33, 32, 31, 29, 28, 53, 42, 74, 87, 85, 84, 83});
  struct Case {
    int point_kind, method, expected;
  };
  const Case cases[] = {
      {1, 1, 17},          // high-card points
      {2, 1, 2},           // length: the six-card suit
      {0, 1, 19},          // T
      {2, 2, 3 + 1},       // shortness 5-3-1: singleton 3, doubleton 1
      {0, 2, 17 + 4},      // D
      {2, 0, 2 + 1},       // shortness 3-2-1
  };
  for (const Case& c : cases) {
    point_kinds[0] = c.point_kind;
    distribution_methods[0] = c.method;
    EXPECT_EQ(question_points(), c.expected) << c.point_kind << "/" << c.method;
  }
  // Per suit, with the total not asked for set to 0.
  point_kinds[0] = 1;
  distribution_methods[0] = 1;
  count_points_by_suit();
  EXPECT_EQ(suit_hcp[0], 17);
  EXPECT_EQ(suit_hcp[1], 10);
  EXPECT_EQ(suit_hcp[2], 3);
  EXPECT_EQ(suit_hcp[3], 4);
  EXPECT_EQ(suit_hcp[4], 0);
  EXPECT_EQ(suit_distribution_points[1], 2);
  EXPECT_EQ(suit_distribution_points[0], 0);
  point_kinds[0] = 2;
  count_points_by_suit();
  EXPECT_EQ(suit_hcp[0], 0);
  EXPECT_EQ(suit_distribution_points[0], 2);
  EXPECT_EQ(count_points(2, count_high_cards), 3);
  EXPECT_EQ(counted_suit_length(4), 4);
}

TEST_F(PointCounting, AVoidWithTenPointsAsksFifteenOrMoreByShortness) {
  // A K J 5 4 3 2 / Q 5 4 3 2 / - / 2: 10 high-card points, a void 5, a singleton 3.
  own_hand({34, 33, 31, 25, 24, 23, 22, 52, 45, 44, 43, 42, 82});
  point_kinds[0] = 0;
  distribution_methods[0] = 2;
  EXPECT_EQ(question_points(), 10 + 5 + 3);
}

TEST_F(PointCounting, WithoutAHandTheSeatsCardsCountPlayedOnesToo) {
  card_owner[1][14] = 1;
  card_owner[1][13] = -1;  // South's, played
  card_owner[2][12] = 3;   // North's
  point_kinds[0] = 1;
  EXPECT_EQ(question_points(), 7);
  EXPECT_EQ(count_seat, 1);
  count_seat = 3;
  EXPECT_EQ(question_points(), 2);
}

TEST_F(PointCounting, RandomDealsHold52CardsAnd40HighCardPoints) {
  std::mt19937 generator(20261219);
  int deck[52];
  for (int i = 0; i < 52; ++i) deck[i] = i;
  point_kinds[0] = 1;
  for (int deal = 0; deal < 10000; ++deal) {
    std::shuffle(deck, deck + 52, generator);
    for (int i = 0; i < 52; ++i) {
      const int suit = deck[i] / 13 + 1;
      const int rank = deck[i] % 13 + 2;
      const int seat = i / 13 + 1;
      // Some cards are played: they still count for their seat.
      card_owner[suit][rank] = (i % 5 == 0) ? -seat : seat;
    }
    int cards = 0, points = 0;
    int suit_points[5] = {};
    for (count_seat = 1; count_seat <= 4; ++count_seat) {
      points += question_points();
      for (int suit = 1; suit <= 4; ++suit) {
        cards += counted_suit_length(suit);
        suit_points[suit] += count_points(suit, count_high_cards);
      }
    }
    ASSERT_EQ(cards, 52) << deal;
    ASSERT_EQ(points, 40) << deal;
    for (int suit = 1; suit <= 4; ++suit) ASSERT_EQ(suit_points[suit], 10) << deal << " suit " << suit;
  }
}

}  // namespace
