// The script engine with the table window: the toolbar commands and keys
// step through a lesson, the pause timer continues by itself, trick pauses
// end at the next step, and a full page buffer beeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "deals/deal_model.h"
#include "platform/test_mode.h"
#include "platform/window.h"
#include "script/deal_tokens.h"
#include "script/later_tokens.h"
#include "script/script_engine.h"
#include "script/stepping.h"
#include "script/token_state.h"
#include "script_test_support.h"
#include "shell/command_ids.h"
#include "shell/dispatcher.h"
#include "shell/options.h"
#include "support/test_support.h"
#include "table/auction_box.h"
#include "table/card_flight.h"
#include "table/play_window.h"
#include "table/repaint.h"
#include "table/table_geometry.h"

namespace {

TEST_F(WithTableWindow, NextAndBackCommandsStepThroughALesson) {
  // The md token names three hands and the fourth seat gets the 13 cards left over, so H7 belongs
  // to seat 4. Dealer 3 opens 1S and ends in 4S, which puts seat 4 on lead. Page two plays one
  // whole trick (H7, H5, HQ, HA) and page three starts the second with SQ.
  const std::string text =
      "md|3SAK43HKJ5DQ72C854,S87HQT982DAJ3CKJ6,SQJT2HA43DK95CAQ7,|mb|1S|mb|p|mb|2S|mb|p|mb|4S|mb|p|mb|p|mb|p|"
      "nt|one|pg||nt|two|pc|H7|pc|H5|pc|HQ|pc|HA|pg||nt|three|pc|SQ|pg||nt|four|pg||";
  load_script_text(text);
  command(cmd_next);
  EXPECT_EQ(page_text(), "two");
  // After four cards the trick may still lie on the table, with the position at 5, or may already
  // be gathered into trick 2. Both states are right here, so the check accepts either.
  EXPECT_EQ(trick_position == 5 || current_trick == 2, true);
  command(cmd_next);
  EXPECT_EQ(page_text(), "three");
  EXPECT_EQ(current_trick, 2) << "the waiting trick was completed before the next card";
  // Trick 2, card 1 is SQ: ranks are stored as numbers, with the queen as 12.
  EXPECT_EQ(trick_table[2][1].rank, 12);
  command(cmd_back);
  EXPECT_EQ(page_text(), "two");
  // Back to page two may leave its four cards waiting as Next does. Finishing the trick first
  // gives one fixed state to compare: trick 2, position 1.
  finish_waiting_trick();
  EXPECT_EQ(current_trick, 2);
  EXPECT_EQ(trick_position, 1);
  EXPECT_EQ(quick_play, 0);
  command(cmd_back);
  EXPECT_EQ(page_text(), "one");
  EXPECT_EQ(current_trick, 1);
  EXPECT_EQ(trick_position, 1);
  // Leaving page two takes its cards back, so H7 (suit 2, rank 7) is in seat 4's hand again.
  EXPECT_EQ(card_owner[2][7], 4);
}

TEST_F(WithTableWindow, TimedPauseContinuesByItself) {
  load_script_text("nt|a|pg||nt|b|pa|2|at|c|pg||");
  command(cmd_next);
  ASSERT_EQ(page_text(), "b");
  // The pause of 2 is tested from both sides: at 1900 ms the page still reads b, and at 2100 ms it
  // has run out. Pending messages are delivered before the last check, and c is appended to b
  // because no nt clears the page.
  platform::test::advance_clock(1900);
  EXPECT_EQ(page_text(), "b");
  platform::test::advance_clock(200);
  platform::deliver_pending_messages();
  EXPECT_EQ(page_text(), "bc");
}

TEST_F(WithTableWindow, AFullPageBufferBeepsOncePerAppend) {
  std::string text;
  // Nine chunks make 99000 characters and fit without a beep. The 11000 y's cross the limit, are
  // cut and beep once, and the z finds no room and beeps again, hence 2.
  for (int i = 0; i < 9; ++i) text += "at|" + std::string(11000, 'x') + "|";
  text += "at|" + std::string(11000, 'y') + "|at|z|";
  // The beep counter runs on through the process, so only the difference is compared.
  const int before = platform::test::beep_count();
  load_script_text(text);
  EXPECT_EQ(commentary_length, commentary_text_size - 1);
  EXPECT_EQ(platform::test::beep_count() - before, 2);
}

}  // namespace

namespace {

// A lesson's MB calls all stand in the auction box, every call of every round,
// whichever seat deals and so whichever column ends the auction.
TEST_F(WithTableWindow, EveryCallOfAnMbAuctionStandsInTheAuctionBox) {
  // Level 0 marks a call without a bid: call 1 is a pass and call 2 the double. From level 1 up,
  // the second number is the suit, so {4, 1} is 4S.
  const AuctionCall calls[] = {{1, 1}, {0, 1}, {2, 1}, {0, 1}, {4, 1}, {0, 2}, {0, 1}, {0, 1}, {0, 1}};
  platform::show_window(play_window, platform::Show::normal);
  for (int dealer_seat = 1; dealer_seat <= 4; ++dealer_seat) {
    SCOPED_TRACE(dealer_seat);
    std::string text = "md|3SAK43HKJ5DQ72C854,S87HQT982DAJ3CKJ6,SQJT2HA43DK95CAQ7,|mb|1Sp2Sp4Sxppp|pg||";
    // The dealer digit follows the three characters of "md|", so it is at index 3.
    text[3] = static_cast<char>('0' + dealer_seat);
    load_script_text(text);
    repaint_play_window(1);
    platform::test::save_window_png(play_window, test_support::output_folder() /
                                                     ("auction-box-dealer-" + std::to_string(dealer_seat) + ".png"));
    AuctionCell cells[80];
    // The count must be right before the loop, which reads exactly nine cells.
    ASSERT_EQ(auction_cells(cells), 9);
    for (int i = 0; i < 9; ++i) {
      const AuctionCall& shown = auction_grid[cells[i].row][cells[i].column];
      EXPECT_EQ(shown.level, calls[i].level) << i;
      EXPECT_EQ(shown.call, calls[i].call) << i;
      EXPECT_FALSE(cells[i].rect.empty());
      EXPECT_TRUE(auction_box_rect.contains(cells[i].rect.left, cells[i].rect.top)) << i;
      if (i > 0) {
        const AuctionCell& before = cells[i - 1];
        // Reading order means one column to the right in the same row, or from column 4 to column
        // 1 of the next row.
        bool next_place = cells[i].display_row == before.display_row
                              ? cells[i].display_column == before.display_column + 1
                              : cells[i].display_row == before.display_row + 1 && cells[i].display_column == 1 &&
                                    before.display_column == 4;
        EXPECT_TRUE(next_place) << "cell " << i << " follows the one before";
      }
    }
    // The cell of the dealer's call is in the dealer's column of the header.
    EXPECT_EQ(screen_to_seat(cells[0].display_column == 4 ? 1 : cells[0].display_column + 1), dealer_seat);
  }
}

}  // namespace

namespace {

// A second Back while the first one's cards fly home, from the toolbar button
// or the Back key, stops every flight at its first frame; the waiting Back
// then steps back once more.
TEST_F(WithTableWindow, ASecondBackDuringATakeBackFlightStopsItAndActs) {
  const std::string text =
      "md|3SAK43HKJ5DQ72C854,S87HQT982DAJ3CKJ6,SQJT2HA43DK95CAQ7,|mb|1S|mb|p|mb|2S|mb|p|mb|4S|mb|p|mb|p|mb|p|"
      "nt|one|pg||nt|two|pc|H7|pc|H5|pg||nt|three|pc|HQ|pc|HA|pg||";
  const int saved_pictures = pictures_of_cards, saved_animate = animate_cards;
  pictures_of_cards = 1;
  animate_cards = 1;
  for (const bool by_key : {false, true}) {
    SCOPED_TRACE(by_key ? "the Back key" : "the toolbar's Back button");
    load_script_text(text);
    command(cmd_next);
    command(cmd_next);
    ASSERT_EQ(page_text(), "three");
    int flights = 0, longest = 0;
    // Frame 1 comes once for each flight, so it serves as the flight counter. The second Back is
    // sent only in the first flight; sending one in each would queue a further step and spoil the
    // page checks below.
    set_flight_frame_hook([&](int, int frame) {
      if (frame == 1) {
        if (++flights == 1) {
          if (by_key) platform::test::queue_input(play_window, platform::msg_key_down, platform::key_left, 0);
          else platform::toolbar_click(play_toolbar, cmd_back);
        }
      }
      longest = std::max(longest, frame);
    });
    dispatch_command(play_window, cmd_back, nullptr, 0);
    // The hook holds references to locals of this loop pass, so it must be removed before they go
    // out of scope.
    set_flight_frame_hook(nullptr);
    EXPECT_EQ(flights, 2) << "both cards of page three flew home";
    EXPECT_EQ(longest, 1) << "every flight stopped at its first frame";
    // The queued Back cuts the flights short but is not used up by them: the first Back ends on
    // page two, and delivering the messages then leads to page one.
    EXPECT_EQ(page_text(), "two");
    platform::deliver_pending_messages();
    EXPECT_EQ(page_text(), "one") << "the waiting Back acted too";
    EXPECT_EQ(card_owner[2][7], 4);
  }
  // Both settings are globals shared with other tests, so the values found at the start are put
  // back.
  pictures_of_cards = saved_pictures;
  animate_cards = saved_animate;
}

}  // namespace
