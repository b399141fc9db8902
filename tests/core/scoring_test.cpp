// Scoring against the laws of duplicate bridge: contract scores, the IMP
// scale at every band edge, board-a-match points, and the board rotation.
#include <gtest/gtest.h>

#include "deals/deal_model.h"
#include "deals/scoring.h"
#include "script/match_record.h"
#include "script/token_state.h"

namespace {

// level 0 = passed out; strain as Strain; doubling 0/2/4; tricks taken.
int score(int level, int strain, int doubled, bool vulnerable, int taken, int by = 1) {
  tricks_needed = level ? 6 + level : 0;
  trump = strain;
  doubling = doubled;
  declarer = by;
  ns_vulnerable = (by == 1 || by == 3) && vulnerable;
  ew_vulnerable = (by == 2 || by == 4) && vulnerable;
  ns_tricks = taken;
  return contract_score();
}

}  // namespace

TEST(Scoring, ContractScoresFollowTheLaws) {
  struct Case {
    int level, strain, doubled;
    bool vulnerable;
    int taken, expected;
  };
  const Case cases[] = {
      // Made undoubled: part scores, games, slams.
      {1, 0, 0, false, 7, 90},      {1, 0, 0, true, 7, 90},      {2, 4, 0, false, 8, 90},
      {3, 0, 0, false, 9, 400},     {3, 0, 0, true, 9, 600},     {3, 0, 0, false, 10, 430},
      {4, 2, 0, false, 10, 420},    {4, 2, 0, true, 10, 620},    {4, 1, 0, false, 10, 420},
      {5, 3, 0, false, 11, 400},    {5, 4, 0, true, 11, 600},    {4, 3, 0, false, 10, 130},
      {3, 4, 0, false, 11, 150},    {2, 1, 0, false, 10, 170},   {6, 1, 0, false, 12, 980},
      {6, 1, 0, true, 12, 1430},    {6, 0, 0, false, 13, 1020},  {7, 0, 0, false, 13, 1520},
      {7, 0, 0, true, 13, 2220},    {7, 4, 0, true, 13, 2140},   {6, 3, 0, true, 12, 1370},
      // Notrump stored as 5 scores as notrump.
      {3, 5, 0, false, 9, 400},     {7, 5, 0, true, 13, 2220},
      // Made doubled and redoubled, with the insult and overtricks.
      {1, 2, 2, true, 8, 360},      {1, 2, 2, false, 7, 160},    {2, 1, 2, false, 8, 470},
      {2, 1, 2, true, 8, 670},      {1, 4, 4, false, 7, 230},    {1, 0, 4, true, 7, 760},
      {4, 1, 2, false, 11, 690},    {4, 1, 2, true, 11, 990},    {4, 1, 4, false, 11, 1080},
      {4, 1, 4, true, 11, 1480},    {3, 0, 2, false, 9, 550},    {6, 2, 4, true, 13, 2470},
      {7, 0, 2, true, 13, 2490},
      // Defeated undoubled.
      {4, 1, 0, false, 9, -50},     {4, 1, 0, true, 9, -100},    {7, 0, 0, false, 0, -650},
      {7, 0, 0, true, 0, -1300},
      // Defeated doubled: the fourth and later undertricks.
      {3, 0, 2, false, 8, -100},    {3, 0, 2, false, 7, -300},   {3, 0, 2, false, 6, -500},
      {3, 0, 2, false, 5, -800},    {3, 0, 2, false, 4, -1100},  {3, 0, 2, true, 8, -200},
      {3, 0, 2, true, 7, -500},     {3, 0, 2, true, 6, -800},    {3, 0, 2, true, 5, -1100},
      {7, 0, 2, false, 0, -3500},   {7, 0, 2, true, 0, -3800},
      // Redoubled: twice the doubled penalty.
      {3, 0, 4, false, 8, -200},    {3, 0, 4, false, 5, -1600},  {3, 0, 4, true, 8, -400},
      {3, 0, 4, true, 5, -2200},
      // No contract.
      {0, 0, 0, false, 7, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(score(c.level, c.strain, c.doubled, c.vulnerable, c.taken), c.expected)
        << c.level << "/" << c.strain << " x" << c.doubled << (c.vulnerable ? " vul " : " nv ") << c.taken;
}

TEST(Scoring, VulnerabilityFollowsTheDeclarersSide) {
  // East-West vulnerable, North-South not: East's 4S uses East-West's.
  tricks_needed = 10;
  trump = 1;
  doubling = 0;
  ns_tricks = 10;
  ns_vulnerable = 0;
  ew_vulnerable = 1;
  declarer = 4;
  EXPECT_EQ(contract_score(), 620);
  declarer = 3;
  EXPECT_EQ(contract_score(), 420);
  ns_tricks = 20;  // more than thirteen counts as thirteen
  declarer = 1;
  EXPECT_EQ(contract_score(), 510);
}

TEST(Scoring, ImpScaleAtEveryBandEdge) {
  scoring_form = 0;
  const int lows[] = {0, 20, 50, 90, 130, 170, 220, 270, 320, 370, 430, 500, 600,
                      750, 900, 1100, 1300, 1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};
  const int highs[] = {10, 40, 80, 120, 160, 210, 260, 310, 360, 420, 490, 590, 740,
                       890, 1090, 1290, 1490, 1740, 1990, 2240, 2490, 2990, 3490, 3990};
  for (int imps = 0; imps <= 24; ++imps) {
    EXPECT_EQ(imps_for_difference(lows[imps]), imps) << lows[imps];
    if (imps < 24) {
      EXPECT_EQ(imps_for_difference(highs[imps]), imps) << highs[imps];
    }
  }
  EXPECT_EQ(imps_for_difference(620), 12);
  EXPECT_EQ(imps_for_difference(9990), 24);
  EXPECT_EQ(imps_for_difference(45), 0);   // between two bands
  EXPECT_EQ(imps_for_difference(-620), 0);
}

TEST(Scoring, BoardAMatchPoints) {
  scoring_form = 1;
  EXPECT_EQ(imps_for_difference(10), 2);
  EXPECT_EQ(imps_for_difference(0), 1);
  EXPECT_EQ(imps_for_difference(-10), 0);
  scoring_form = 0;
}

TEST(Scoring, BoardRotationOfSixteen) {
  // Board: dealer, NS vulnerable, EW vulnerable (laws of duplicate bridge).
  const int table[17][3] = {{0, 0, 0}, {3, 0, 0}, {4, 1, 0}, {1, 0, 1}, {2, 1, 1}, {3, 1, 0}, {4, 0, 1},
                            {1, 1, 1}, {2, 0, 0}, {3, 0, 1}, {4, 1, 1}, {1, 0, 0}, {2, 1, 0},
                            {3, 1, 1}, {4, 0, 0}, {1, 1, 0}, {2, 0, 1}};
  match_header_seen = 0;
  first_board = 1;
  for (int board = 1; board <= 32; ++board) {
    current_board = board;
    board_dealer_vulnerability();
    const int* row = table[(board - 1) % 16 + 1];
    EXPECT_EQ(dealer, row[0]) << board;
    EXPECT_EQ(ns_vulnerable, row[1]) << board;
    EXPECT_EQ(ew_vulnerable, row[2]) << board;
    EXPECT_EQ(current_board, board);
  }
  // Board 0 changes nothing; a real board number from the match header wins.
  dealer = 9;
  current_board = 0;
  board_dealer_vulnerability();
  EXPECT_EQ(dealer, 9);
  match_header_seen = 1;
  first_board = 5;
  current_board = 5;
  board_numbers[0] = 16;
  board_dealer_vulnerability();
  EXPECT_EQ(dealer, 2);
  EXPECT_EQ(ew_vulnerable, 1);
  EXPECT_EQ(ns_vulnerable, 0);
  board_numbers[0] = 0;
  match_header_seen = 0;
}
