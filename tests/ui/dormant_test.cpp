// The dormant pieces of the table window: nothing opens them without their
// parent, and the few computations they hold are right if ever reached.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "deals/deal_model.h"
#include "deals/opener.h"
#include "lessons/book.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/test_mode.h"
#include "platform/window.h"
#include "script/token_state.h"
#include "shell/options.h"
#include "shell/pictures.h"
#include "support/test_support.h"
#include "deals/play_messages.h"
#include "script/match_record.h"
#include "script/script_state.h"
#include "shell/settings_codec.h"
#include "table/contents.h"
#include "table/auction_box.h"
#include "table/bidding_box.h"
#include "table/deal_chooser.h"
#include "table/table_geometry.h"
#include "table/table_painter.h"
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
  const int saved_mode = program_mode;
  program_mode = 2;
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
  program_mode = saved_mode;
}

}  // namespace

namespace {

// A picture written where the picture loader and the help probe look: the
// user's data folder, set for the one test.
class DormantFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = platform::user_data_folder();
    folder_ = test_support::make_temp_folder("dormant");
    platform::set_user_data_folder(folder_);
    platform::test::reset();
  }
  void TearDown() override {
    platform::set_user_data_folder(saved_);
    platform::test::reset();
  }
  void load_picture(int slot, int width, int height, platform::Colour colour) {
    platform::Canvas dc = platform::Canvas::create(width, height);
    dc.fill_rect({0, 0, width, height}, colour);
    ASSERT_TRUE(platform::save_bitmap_bmp(dc.to_bitmap(), folder_ / "pic.bmp"));
    image_slot = slot;
    std::snprintf(image_path, sizeof image_path, "pic.bmp");
    load_dib(nullptr);
    ASSERT_EQ(slot_has_picture(slot), 1);
  }
  std::filesystem::path saved_, folder_;
};

// The help probe opens the file named by the auction from the HELP folder and
// beeps when there is none.
TEST_F(DormantFiles, HelpProbeOpensTheFileItNames) {
  std::filesystem::create_directories(folder_ / "HELP");
  { std::ofstream(folder_ / "HELP" / "D$$$") << "help"; }
  const int calls[] = {11, 1, 1, 1};
  call_count = 4;
  for (int i = 0; i < 4; ++i) call_list[i] = calls[i];
  probe_help_file();
  ASSERT_EQ(platform::test::opened_addresses().size(), 1u);
  EXPECT_NE(platform::test::opened_addresses()[0].find("D$$$"), std::string::npos);
  EXPECT_EQ(platform::test::beep_count(), 0);
  call_list[0] = 12;  // 1 heart: no such file
  probe_help_file();
  EXPECT_EQ(platform::test::opened_addresses().size(), 1u);
  EXPECT_EQ(platform::test::beep_count(), 1);
  call_count = 0;
  probe_help_file();  // no auction names no file
  EXPECT_EQ(platform::test::beep_count(), 2);
}

// With a parent the picture panel takes the main picture's size at the
// corner its place code names.
TEST_F(DormantFiles, PictureWindowWithAParentSitsAtItsCorner) {
  load_picture(0, 40, 30, platform::rgb(200, 10, 10));
  register_window_classes(0);
  create_play_window();
  ASSERT_NE(play_window, nullptr);
  side_window_parent = play_window;
  create_picture_window("BR");
  ASSERT_NE(picture_window, nullptr);
  const platform::Rect parent = platform::client_rect(play_window);
  const platform::Rect r = platform::window_rect(picture_window);
  EXPECT_EQ(r.width(), 40);
  EXPECT_EQ(r.height(), 30);
  EXPECT_EQ(r.left, parent.right - 40);
  EXPECT_EQ(r.top, parent.bottom - 30);
  platform::destroy_window(picture_window);
  EXPECT_EQ(picture_window, nullptr);
  side_window_parent = nullptr;
  delete_slot_picture(0);
}

// Team flags stand beside the name boxes of the team's seats at 0.35 of
// their size: team 1 at North-South in the open room.
TEST_F(DormantFiles, TeamFlagsBesideTheirSeatsNameBoxes) {
  const platform::Colour team1 = platform::rgb(250, 0, 0), team2 = platform::rgb(0, 0, 250);
  load_picture(2, 40, 20, team1);
  load_picture(3, 40, 20, team2);
  for (int seat = 1; seat <= 4; ++seat) seat_name_box_rects[seat] = {100 * seat, 50, 100 * seat + 50, 70};
  match_editor = 1;
  pairs_event = 0;
  current_room = 0;
  platform::Canvas dc = platform::Canvas::create(600, 100);
  dc.fill_rect({0, 0, 600, 100}, platform::rgb(255, 255, 255));
  draw_team_flags(dc);
  EXPECT_EQ(dc.pixel(152 + 5, 53), team1);  // South
  EXPECT_EQ(dc.pixel(352 + 5, 53), team1);  // North
  EXPECT_EQ(dc.pixel(252 + 5, 53), team2);  // West
  EXPECT_EQ(dc.pixel(152 + 14, 53), platform::rgb(255, 255, 255)) << "14 wide";
  current_room = 1;
  draw_team_flags(dc);
  EXPECT_EQ(dc.pixel(152 + 5, 53), team2);
  match_editor = 0;
  for (int seat = 1; seat <= 4; ++seat) seat_name_box_rects[seat] = {};
  delete_slot_picture(2);
  delete_slot_picture(3);
}

TEST(Dormant, LayoutMetricsGridCellsAndTooltipKeys) {
  const LayoutMetrics m = layout_metrics(800, 20);
  EXPECT_EQ(m.quarter, 200);
  EXPECT_EQ(m.rows[0], 0);
  EXPECT_EQ(m.rows[10], 210);
  EXPECT_EQ(m.columns[3], 243);
  const int saved_height = auction_row_height, saved_width = auction_column_width;
  auction_row_height = 20;
  auction_column_width = 50;
  EXPECT_EQ(grid_cell_offset(3, 2, 1), 60);
  EXPECT_EQ(grid_cell_offset(3, 2, 0), 50);
  EXPECT_EQ(grid_cell_offset(3, 1, 0), 0);
  auction_row_height = saved_height;
  auction_column_width = saved_width;
  for (int id : {1030, 1064, 1142}) EXPECT_EQ(tooltip_key_text(id), "");
}

// A moving card repaints only the strip it uncovers.
TEST(Dormant, MovingCardRepaintsTheStripItUncovers) {
  register_window_classes(0);
  create_play_window();
  ASSERT_NE(play_window, nullptr);
  platform::show_window(play_window, platform::Show::normal);
  platform::deliver_pending_messages();
  invalidate_moving_card(play_window, 100, 100, 100, 110);  // down by 10
  EXPECT_EQ(platform::test::last_painted_area(play_window), (platform::Rect{100, 100, 100 + card_width, 110}));
  invalidate_moving_card(play_window, 100, 100, 94, 100);  // left by 6
  EXPECT_EQ(platform::test::last_painted_area(play_window),
            (platform::Rect{94 + card_width, 100, 100 + card_width, 100 + card_height}));
}

// The auction box belongs to scripts and the panel quiz; asked for in
// another mode (here the book's contents), an existing box is hidden.
TEST(Dormant, AuctionBoxIsHiddenOutsideThePanelQuiz) {
  register_window_classes(0);
  create_play_window();
  ASSERT_NE(play_window, nullptr);
  side_window_parent = play_window;
  const int saved_mode = program_mode;
  program_mode = 6;
  open_auction_window();
  ASSERT_NE(auction_window, nullptr);
  EXPECT_TRUE(platform::is_window_visible(auction_window));
  program_mode = 5;
  entry_mode = 0;
  open_auction_window();
  ASSERT_NE(auction_window, nullptr);
  EXPECT_FALSE(platform::is_window_visible(auction_window));
  destroy_auction_window();
  side_window_parent = nullptr;
  program_mode = saved_mode;
}

// Choosing a deal takes the user ID from its box, leaves the chooser and
// looks the deal up in the level's index; a number outside the list does nothing.
TEST_F(DormantFiles, StartDealNumberTakesTheUserIdAndLeavesTheChooser) {
  register_window_classes(0);
  create_play_window();
  ASSERT_NE(play_window, nullptr);
  new_book();
  chapter_count = 0;
  add_book_chapter("No such deal", "X.DLR");
  selection_screen = 2;
  current_chapter = -1;
  start_deal_number(5);
  EXPECT_EQ(selection_screen, 2);
  EXPECT_EQ(current_chapter, -1);
  enter_deal_chooser();  // makes the user-ID box
  ASSERT_NE(user_id_box, nullptr);
  text_mode = 1;
  movie_shown = 1;
  start_deal_number(0);
  EXPECT_EQ(user_id_box, nullptr);
  EXPECT_EQ(current_chapter, 0);
  EXPECT_EQ(deal_index, 0);
  EXPECT_EQ(selection_screen, 0);
  EXPECT_EQ(text_mode, 0);
  EXPECT_EQ(movie_shown, 0);
  current_chapter = -1;
  chapter_count = 0;
}

}  // namespace
