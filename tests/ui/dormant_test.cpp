// The dormant pieces of the table window: nothing opens them without their
// parent, and the few computations they hold are right if ever reached.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deals/deal_model.h"
#include "platform/window.h"
#include "shell/startup.h"
#include "table/play_window.h"
#include "table/table_dormant.h"

namespace {

TEST(Dormant, SideWindowsNeedTheirParentThatNothingSets) {
  ASSERT_EQ(side_window_parent, nullptr);
  open_auction_window();
  open_count_window();
  create_picture_window("TL");
  EXPECT_EQ(auction_window, nullptr);
  EXPECT_EQ(count_window, nullptr);
  EXPECT_EQ(picture_window, nullptr);
}

TEST(Dormant, HelpProbeCodesTheAuction) {
  struct Case {
    std::vector<int> calls;
    const char* name;
  };
  const Case cases[] = {
      {{11, 1, 1, 1}, "D$$$"},          // 1 spade, three passes
      {{14, 2, 3, 15}, "A{}E"},         // 1 club, double, redouble, 1 notrump
      {{75, 74}, "84"},                 // 7 notrump (index 37) and 7 clubs (index 33)
      {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "$$$$$$$$$"},  // at most nine calls
  };
  for (const Case& c : cases) {
    call_count = static_cast<int>(c.calls.size());
    for (int i = 0; i < call_count; ++i) call_list[i] = c.calls[i];
    std::string name = help_probe_name();
    EXPECT_EQ(name, c.name);
  }
  call_count = 0;
}

TEST(Dormant, HandVisibilityIsSavedAndPutBack) {
  const int before[5] = {0, -1, 1, -1, 1};
  for (int seat = 1; seat <= 4; ++seat) seat_visibility[seat] = before[seat];
  save_hand_visibility(0);
  for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(seat_visibility[seat], -1);
  save_hand_visibility(1);
  for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(seat_visibility[seat], before[seat]);
  EXPECT_EQ(take_seat_digit("x3y"), 3);
  EXPECT_EQ(take_seat_digit("none"), 1);
}

}  // namespace

namespace {

// Given a parent, the auction box numbers its call cells and keeps its state
// flags until it is destroyed; the count window holds its owner-drawn list box.
TEST(Dormant, SideWindowsWithAParentKeepTheirCellsFlagsAndListBox) {
  register_window_classes(0);
  create_play_window();
  ASSERT_NE(play_window, nullptr);
  side_window_parent = play_window;
  auction_rows = 2;
  open_auction_window();
  ASSERT_NE(auction_window, nullptr);
  EXPECT_EQ(call_cell_id_words[1][1], 11);
  EXPECT_EQ(call_cell_id_words[3][4], 34);
  EXPECT_EQ(call_cell_id_words[4][1], 0) << "rows beyond the box";
  EXPECT_EQ(auction_box_flags[0], 1);
  destroy_auction_window();
  for (int flag : auction_box_flags) EXPECT_EQ(flag, 0);

  open_count_window();
  ASSERT_NE(count_window, nullptr);
  ASSERT_NE(count_list_box, nullptr);
  EXPECT_EQ(count_list_item_height, platform::client_rect(count_window).height() / 3);
  platform::destroy_window(count_window);
  EXPECT_EQ(count_window, nullptr);
  EXPECT_EQ(count_list_box, nullptr);
  side_window_parent = nullptr;
  auction_rows = 0;
}

}  // namespace
