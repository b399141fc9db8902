// The bidding box painted headless in the table's corner and in a question
// panel: the buttons it offers for auction states, its choice by mouse
// (press and release on a button; a press released elsewhere chooses
// nothing), and the auction cells' words.
#include <vector>

#include "deals/call_rules.h"
#include "platform/test_mode.h"
#include "platform/window.h"
#include "support/call_laws.h"
#include "support/test_support.h"
#include "script/later_tokens.h"
#include "table/bidding_box.h"
#include "table_fixture.h"

namespace {

using namespace table_fixture;
using platform::Rect;

class BiddingBox : public ::testing::Test {
 protected:
  void SetUp() override {
    english_plain_table();
    rating_state = 0;
    trick_pause_count = 0;
    create_play_window();
    ASSERT_NE(play_window, nullptr);
    platform::show_window(play_window, platform::Show::normal);
    platform::deliver_pending_messages();
    entry_mode = 1;  // the table's own box is drawn while calls are entered
    auction(0, 0, 0, 0, 1);
  }
  void TearDown() override {
    entry_mode = 0;
    bidding_box_shown = 0;
    if (play_window) platform::destroy_window(play_window);
    play_window = nullptr;
    platform::set_screen_size_for_tests(0, 0);
  }

  static void auction(int level, int strain, int bidder, int doubled, int to_act) {
    contract_level = level;
    last_bid_strain = strain;
    last_bidder = bidder;
    doubling = doubled;
    seat_to_act = to_act;
    pass_count = level > 0 ? 0 : -1;
    auction_row = 1;
    auction_column = 1;
  }
  static void paint() { repaint_play_window(1); }
  static bool shown(const Rect& r) { return r.right > r.left && r.bottom > r.top; }
  static platform::Point centre(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
  static void click(const Rect& r) {
    const platform::Point p = centre(r);
    play_window_button_down(play_window, 0, p.x, p.y, 0);
    play_window_button_up(play_window, p.x, p.y, 0);
  }
  // Sets the auction state the calls leave and checks every button of the
  // box against the Laws written in the tests from the same calls.
  static void expect_offers_the_legal_calls(const char* name, int dealer, const std::vector<call_laws::Call>& calls) {
    const AuctionState s = call_laws::state_after(dealer, calls);
    auction(s.contract_level, s.last_bid_strain, s.last_bidder, s.doubling, s.seat_to_act);
    auto laws = [&](int level, int call) { return call_laws::legal_by_laws(dealer, calls, {level, call}); };
    start_bidding_box();
    paint();
    EXPECT_TRUE(shown(pass_button_rect)) << name;
    EXPECT_EQ(shown(double_button_rect), laws(0, call_double) || laws(0, call_redouble)) << name;
    for (int level = 1; level <= 7; ++level) {
      bool any = false;
      for (int strain = 0; strain <= 4; ++strain) any = any || laws(level, strain);
      EXPECT_EQ(shown(bid_level_rects[level]), any) << name << ", level " << level;
      if (!any) continue;
      click(bid_level_rects[level]);
      EXPECT_EQ(bid_chosen_level, level) << name;
      paint();
      for (int strain = 0; strain <= 4; ++strain)
        EXPECT_EQ(shown(bid_strain_rects[strain]), laws(level, strain)) << name << ", " << level << " strain " << strain;
    }
    if (shown(double_button_rect)) {
      click(double_button_rect);
      EXPECT_EQ(bid_chosen_level, 0) << name;
      EXPECT_EQ(bid_chosen_call, laws(0, call_double) ? call_double : call_redouble) << name;
    }
  }
};

TEST_F(BiddingBox, OffersExactlyTheLegalCalls) {
  const call_laws::Call P{0, 1}, X{0, 2}, XX{0, 3};
  struct Case {
    const char* name;
    int dealer;
    std::vector<call_laws::Call> calls;
  };
  const std::vector<Case> cases = {
      {"no bid yet", 2, {}},
      {"1C by West, North to act", 2, {{1, 4}}},
      {"1D, 1H, 1S by the next seats", 2, {{1, 3}, {1, 2}, {1, 1}}},
      {"1NT by South, West to act", 1, {{1, 0}}},
      {"3H by North, East to act", 3, {{3, 2}}},
      {"1S, partner to act after a pass", 1, {{1, 1}, P}},
      {"1S doubled, opener's partner to act", 1, {{1, 1}, X}},
      {"1S doubled, doubler's partner to act", 1, {{1, 1}, X, P}},
      {"1S doubled, the opener to act", 1, {{1, 1}, X, P, P}},
      {"1S redoubled", 1, {{1, 1}, X, XX}},
      {"7NT by East", 4, {{7, 0}}},
      {"7NT doubled", 4, {{7, 0}, X}},
  };
  for (const Case& c : cases) expect_offers_the_legal_calls(c.name, c.dealer, c.calls);
}

TEST_F(BiddingBox, ABidTakesALevelThenAStrainAndAPressReleasedElsewhereChoosesNothing) {
  auction(1, 1, 2, 0, 3);  // 1S by West: at level 1 only notrump
  start_bidding_box();
  paint();
  EXPECT_FALSE(shown(bid_strain_rects[0])) << "no strain before a level";
  click(bid_level_rects[1]);
  paint();
  EXPECT_EQ(bid_chosen_level, 1);
  EXPECT_EQ(bid_chosen_call, -1);
  EXPECT_TRUE(shown(bid_strain_rects[0]));
  for (int strain = 1; strain <= 4; ++strain) EXPECT_FALSE(shown(bid_strain_rects[strain]));
  offscreen_bitmap.save_png(test_support::output_folder() / "bidding_box_table.png");

  // Press on a strain, release away from it: nothing is chosen.
  const platform::Point p = centre(bid_strain_rects[0]);
  play_window_button_down(play_window, 0, p.x, p.y, 0);
  EXPECT_EQ(bid_pressed_id, bid_button_strain + 0);
  play_window_button_up(play_window, 5, 5, 0);
  EXPECT_EQ(bid_chosen_call, -1);
  EXPECT_EQ(bid_pressed_id, 0);

  click(bid_strain_rects[0]);
  EXPECT_EQ(bid_chosen_level, 1);
  EXPECT_EQ(bid_chosen_call, 0);
  // Another level clears the strain.
  paint();
  click(bid_level_rects[2]);
  EXPECT_EQ(bid_chosen_level, 2);
  EXPECT_EQ(bid_chosen_call, -1);
  paint();
  click(bid_strain_rects[2]);
  EXPECT_EQ(bid_chosen_call, 2);
  // A release repeated for the same position changes nothing more.
  EXPECT_EQ(bidding_box_release(centre(bid_strain_rects[2]).x, centre(bid_strain_rects[2]).y), 0);
  // Pass takes one click.
  paint();
  click(pass_button_rect);
  EXPECT_EQ(bid_chosen_level, 0);
  EXPECT_EQ(bid_chosen_call, call_pass);
  // A press outside every button changes nothing.
  play_window_button_down(play_window, 0, 3, 3, 0);
  EXPECT_EQ(bid_pressed_id, 0);
  play_window_button_up(play_window, 3, 3, 0);
  EXPECT_EQ(bid_chosen_call, call_pass);
}

TEST_F(BiddingBox, InAQuestionPanelTheBoxIsCentredAndPastRowTwentyItDoesNotStart) {
  auction(1, 0, 1, 0, 2);  // after 1NT the lowest level is 2
  start_bidding_box();
  paint();
  const Rect panel{100, 420, 700, 520};
  offscreen_bitmap.fill_rect(panel, platform::rgb(255, 255, 255));
  draw_bidding_box(offscreen_bitmap, panel, 1);
  EXPECT_FALSE(shown(bid_level_rects[1]));
  EXPECT_TRUE(shown(bid_level_rects[2]));
  EXPECT_EQ(bid_level_rects[2].left, (panel.right - 6 * bid_button_width) / 2);
  EXPECT_EQ(pass_button_rect.top, panel.top + (panel.bottom - panel.top - 3 * bid_row_height) / 2);
  offscreen_bitmap.save_png(test_support::output_folder() / "bidding_box_panel.png");

  bidding_box_shown = 0;
  auction_row = 21;
  start_bidding_box();
  EXPECT_EQ(bidding_box_shown, 0);
}

TEST_F(BiddingBox, TheGridAndTheBoxUseTheirOwnWords) {
  language_id = 5;
  EXPECT_STREQ(call_cell_word(2), "Ktr.");
  EXPECT_STREQ(call_cell_word(3), "Rktr.");
  EXPECT_STREQ(call_cell_word(1), "Passe");
  auction(1, 1, 2, 0, 3);
  start_bidding_box();
  paint();
  // The box's second button reads "Dbl": as wide as the wider of W and its word.
  offscreen_bitmap.select_font(bold_table_font);
  const int expected = std::max(bid_button_width, offscreen_bitmap.text_extent("Dbl").width * 12 / 10);
  EXPECT_EQ(double_button_rect.right - double_button_rect.left, expected);
  language_id = 3;
}

TEST_F(BiddingBox, CellsDrawTheirWordsAndSuitSymbols) {
  paint();
  platform::Canvas& dc = offscreen_bitmap;
  const Rect cells[4] = {{20, 20, 80, 44}, {90, 20, 150, 44}, {160, 20, 220, 44}, {230, 20, 290, 44}};
  for (const Rect& r : cells) dc.fill_rect(r, platform::rgb(255, 255, 255));
  draw_call(dc, cells[0], 1, 2, 1);   // 1 heart: a red symbol
  draw_call(dc, cells[1], 3, 0, 1);   // 3NT
  draw_call(dc, cells[2], 0, 1, 1);   // Pass
  doubling = 2;
  draw_call(dc, cells[3], 4, 1, 0);   // 4 spades doubled
  doubling = 0;
  dc.save_png(test_support::output_folder() / "auction_cells.png");
  auto count = [&](const Rect& r, bool red) {
    int n = 0;
    for (int y = r.top - 2; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) {
        const platform::Colour c = dc.pixel(x, y);
        const bool is_red = platform::red_of(c) > 200 && platform::green_of(c) < 80;
        const bool is_black = platform::red_of(c) < 80 && platform::green_of(c) < 80 && platform::blue_of(c) < 80;
        if (red ? is_red : is_black) ++n;
      }
    return n;
  };
  EXPECT_GT(count(cells[0], true), 10) << "the heart is red";
  EXPECT_GT(count(cells[0], false), 5) << "the level is black";
  EXPECT_EQ(count(cells[1], true), 0);
  EXPECT_GT(count(cells[1], false), 10);
  EXPECT_GT(count(cells[2], false), 10);
  EXPECT_GT(count(cells[3], false), count(cells[0], false)) << "the x follows the spade";
}

// A suit call's level and symbol stand on one line, inside the cell, in the
// plain, bold and Italian fonts.
TEST_F(BiddingBox, ACallsLevelAndSymbolStandOnOneLine) {
  paint();
  platform::Canvas& dc = offscreen_bitmap;
  struct Case {
    int style, language;
  } cases[] = {{1, 3}, {2, 3}, {1, 6}, {1, 5}};
  for (const Case& c : cases) {
    language_id = c.language;
    const Rect cell{20, 40, 80, 40 + auction_row_height};
    dc.fill_rect({0, 0, 200, 120}, platform::rgb(255, 255, 255));
    draw_call(dc, cell, 3, 2, c.style);  // 3 hearts
    if (c.language == 5) dc.save_png(test_support::output_folder() / "auction_call_on_one_line.png");
    int red_top = 1000, red_bottom = -1, black_top = 1000, black_bottom = -1;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 200; ++x) {
        const platform::Colour p = dc.pixel(x, y);
        if (platform::red_of(p) > 200 && platform::green_of(p) < 80) red_top = std::min(red_top, y), red_bottom = y;
        if (platform::red_of(p) < 80 && platform::green_of(p) < 80 && platform::blue_of(p) < 80)
          black_top = std::min(black_top, y), black_bottom = y;
      }
    ASSERT_GE(red_bottom, 0) << c.style << "/" << c.language;
    ASSERT_GE(black_bottom, 0) << c.style << "/" << c.language;
    EXPECT_GE(red_top, cell.top - 2) << "the symbol stays in its row: " << c.style << "/" << c.language;
    EXPECT_NEAR(red_bottom, black_bottom, 2) << "the symbol stands on the digit's line: " << c.style << "/" << c.language;
  }
  language_id = 3;
}

}  // namespace

namespace {

TEST_F(BiddingBox, TheChosenCallGoesIntoTheAuctionAtTheNextStep) {
  // West deals; nothing is recorded yet, as in a call question's auction.
  auction(0, 0, 0, 0, 2);
  for (auto& row : auction_grid)
    for (auto& cell : row) cell = AuctionCall{0, 0};
  next_call_index = call_count = 0;
  card_list[0] = 0;
  start_bidding_box();
  paint();
  click(bid_level_rects[1]);
  paint();
  click(bid_strain_rects[0]);
  ASSERT_EQ(bid_chosen_level, 1);
  ASSERT_EQ(bid_chosen_call, 0);
  entry_mode = 0;
  user_call_pending = 1;
  advance_auction();
  EXPECT_EQ(auction_grid[1][1].level, 1);
  EXPECT_EQ(auction_grid[1][1].call, 0);
  EXPECT_EQ(call_count, 1);
  EXPECT_EQ(call_list[0], 10);
  EXPECT_EQ(last_bidder, 2);
  EXPECT_EQ(seat_to_act, 3);
  EXPECT_EQ(bid_chosen_level, -1) << "the choice is used up";
  EXPECT_EQ(bidding_box_shown, 0);

  // North's call differs from a recorded one: it takes its place and what
  // was recorded after it is dropped.
  call_list[1] = 1;   // a recorded pass
  call_list[2] = 22;  // and 2H after it
  call_count = 3;
  card_list[0] = 5;
  entry_mode = 1;
  start_bidding_box();
  paint();
  click(bid_level_rects[3]);
  paint();
  click(bid_strain_rects[4]);  // 3C
  entry_mode = 0;
  user_call_pending = 1;
  advance_auction();
  EXPECT_EQ(auction_grid[1][2].level * 10 + auction_grid[1][2].call, 34);
  EXPECT_EQ(call_count, 2);
  EXPECT_EQ(card_list[0], 0) << "the recorded play no longer fits";
  EXPECT_EQ(contract_level, 3);

  // A level without its strain, and nothing recorded: no call is made.
  bid_chosen_level = 4;
  bid_chosen_call = -1;
  user_call_pending = 1;
  advance_auction();
  EXPECT_EQ(auction_grid[1][3].level * 10 + auction_grid[1][3].call, 0);
  EXPECT_EQ(next_call_index, 2);
  EXPECT_EQ(contract_level, 3);
  EXPECT_EQ(user_call_pending, 0);
}

}  // namespace
