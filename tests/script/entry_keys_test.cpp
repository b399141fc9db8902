// Call entry by keys (the entry modes, which nothing in the program starts):
// a level digit then a strain letter makes a bid, P, D and R the other calls,
// only legal calls are made, and back takes the last call away.
#include <gtest/gtest.h>

#include "deals/deal_model.h"
#include "platform/test_mode.h"
#include "script/later_tokens.h"
#include "script/script_engine.h"
#include "script/stepping.h"
#include "script_test_support.h"
#include "table/bidding_box.h"

namespace {

int cell(int row, int column) { return auction_grid[row][column].level * 10 + auction_grid[row][column].call; }

TEST(EntryKeys, TypedCallsEnterTheAuctionAndBackTakesThemAway) {
  load_script_text("md|3SAK43HKJ5DQ72C854,S87HQT982DAJ3CKJ6,SQJT2HA43DK95CAQ7,|nt|bid|pg||");
  entry_mode = 1;
  platform::test::reset();
  const int first = auction_column;  // North deals: column 2
  ASSERT_EQ(first, 2);
  for (char c : std::string("1s")) char_input(c);
  EXPECT_EQ(cell(1, first), 11);
  char_input('r');  // no redouble without a double
  EXPECT_EQ(platform::test::beep_count(), 1);
  char_input('1');
  char_input('h');  // 1H over 1S is not enough
  EXPECT_EQ(platform::test::beep_count(), 2);
  char_input('2');
  char_input('h');
  EXPECT_EQ(cell(1, first + 1), 22);
  char_input('d');  // South doubles East's 2H
  EXPECT_EQ(cell(1, 4), 2);
  EXPECT_EQ(doubling, 2);
  char_input('p');
  EXPECT_EQ(cell(2, 1), 1);
  EXPECT_EQ(call_count, 4);

  step_back();
  EXPECT_EQ(cell(2, 1), 0);
  EXPECT_EQ(next_call_index, 3);
  step_back();
  EXPECT_EQ(cell(1, 4), 0);
  EXPECT_EQ(doubling, 0);
  EXPECT_EQ(last_bidder, 4);
  entry_mode = 0;
}

}  // namespace
