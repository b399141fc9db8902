// The table window painted headless for fixture states: hands in both views,
// the dummy's columns, the title box, quitted tricks, the large layout with
// big cards; the hit rectangles each paint records; the window's sizes, its
// timers under the manual clock and its private messages.
#include <algorithm>

#include "platform/test_mode.h"
#include "platform/window.h"
#include "support/test_support.h"
#include "table_fixture.h"

namespace {

using namespace table_fixture;
using platform::Rect;
using platform::rgb;

class TableWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    english_plain_table();
    confirm_end_of_trick = -1;
    trick_display_h = 0;
    rating_state = 0;
    trick_pause_count = 0;
    play_window_shown = 0;
    create_play_window();
    ASSERT_NE(play_window, nullptr);
    platform::show_window(play_window, platform::Show::normal);
    platform::deliver_pending_messages();
  }
  void TearDown() override {
    if (play_window) platform::destroy_window(play_window);
    play_window = nullptr;
    play_window_shown = 0;
    large_layout = big_cards = big_cards_active = 0;
    set_card_size();
    play_window_layout();
    platform::set_screen_size_for_tests(0, 0);
  }

  static void paint() {
    repaint_play_window(1);
    ASSERT_TRUE(offscreen_bitmap.valid());
  }
  static platform::Colour at(int x, int y) { return offscreen_bitmap.pixel(x, y); }
  static void save(const char* name) {
    offscreen_bitmap.save_png(test_support::output_folder() / name);
  }
};

TEST_F(TableWindow, ClientIsTheTableAndTheToolbar) {
  Rect client = platform::client_rect(play_window);
  EXPECT_EQ(client.width(), 800);
  EXPECT_EQ(client.height(), 525 + toolbar_height);
  EXPECT_EQ(panel_x, 551);
  EXPECT_EQ(bottom_strip_y, 412);
  paint();
  EXPECT_EQ(offscreen_bitmap.width(), 800);
  EXPECT_EQ(offscreen_bitmap.height(), 525);
}

TEST_F(TableWindow, FourHandsAsCardPictures) {
  paint();
  save("table-normal-hands.png");
  // South: diamonds (red first when the colours are level), then spades.
  EXPECT_EQ(card_rects[3][14], (Rect{286, 317, 299, 391}));
  EXPECT_EQ(card_rects[1][5], (Rect{286 + 12 * 13, 317, 286 + 12 * 13 + 71, 391}));
  // West's hearts at the left, East's clubs at the right.
  EXPECT_EQ(card_rects[2][14], (Rect{0, 158, 13, 232}));
  EXPECT_EQ(card_rects[4][14], (Rect{573, 158, 586, 232}));
  EXPECT_EQ(hand_box_rects[1], (Rect{286, 317, 513, 413}));
  EXPECT_EQ(name_box_rects[1], (Rect{286, 391, 513, 414}));
  EXPECT_EQ(seat_name_box_rects[1], name_box_rects[1]);
  // South is the seat to act: its name box has the whose-turn colour.
  EXPECT_EQ(at(505, 402), whose_turn_brush.colour);
  EXPECT_EQ(at(700, 60), deal_brush.colour);   // the table
  EXPECT_EQ(at(700, 460), hand_brush.colour);  // the strip below it
  // A card face shows white, a corner of the first card the table.
  EXPECT_EQ(at(286 + 40, 317 + 3), rgb(255, 255, 255));
  EXPECT_EQ(at(286, 317), deal_brush.colour);
}

TEST_F(TableWindow, HiddenHandsShowBacksAndNoCardRects) {
  seat_visibility[2] = seat_visibility[4] = 1;
  paint();
  EXPECT_TRUE(card_rects[2][14].empty());
  EXPECT_TRUE(card_rects[4][2].empty());
  platform::Colour back = at(5, 170);
  EXPECT_TRUE(back == rgb(32, 64, 176) || back == rgb(112, 152, 232) || back == rgb(16, 32, 96));
}

TEST_F(TableWindow, DamagedDealLaysOutAtMostThirteenCardsOfAHand) {
  // South also gets all of West's hearts: 26 cards in the deal model.
  for (int rank = 2; rank <= 14; ++rank) card_owner[2][rank] = 1;
  count_suit_lengths(1, 4, 1, 4);
  paint();
  int laid_out = 0;
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank)
      if (card_owner[suit][rank] == 1 && !card_rects[suit][rank].empty()) ++laid_out;
  EXPECT_EQ(laid_out, 13);
}

TEST_F(TableWindow, TextHandsInBothViews) {
  pictures_of_cards = -1;
  paint();
  save("table-normal-text.png");
  EXPECT_EQ(hand_box_rects[1], (Rect{270, 237, 530, 407}));
  EXPECT_EQ(hand_box_rects[2], (Rect{5, 121, 265, 291}));
  EXPECT_EQ(name_box_rects[1], (Rect{270, 237, 530, 271}));
  // Every held card has its rank's rectangle inside its hand's box, on the
  // row of its suit.
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank) {
      int pos = seat_to_screen(card_owner[suit][rank]);
      const Rect& r = card_rects[suit][rank];
      ASSERT_FALSE(r.empty()) << suit << " " << rank;
      EXPECT_GE(r.left, hand_box_rects[pos].left);
      EXPECT_LE(r.right, hand_box_rects[pos].right);
      EXPECT_EQ(r.top, hand_box_rects[pos].top + suit * 34);
    }
  // Hidden seats show only their card of the current trick.
  seat_visibility[2] = 1;
  contract(4, 1, 1);
  play(2, 2, 14);
  paint();
  EXPECT_TRUE(card_rects[2][13].empty());
  int boxed = 0;
  for (int y = 121 + 2 * 34; y < 121 + 4 * 34; ++y)
    for (int x = 5; x < 265; ++x)
      if (at(x, y) == current_trick_brush.colour) ++boxed;
  EXPECT_GT(boxed, 200);
}

// A text hand keeps one font: the ace of West's thirteen hearts is as wide as
// the ace of South's three diamonds, and the long suit still ends inside its box.
TEST_F(TableWindow, TextHandsKeepOneFontForALongSuit) {
  pictures_of_cards = -1;
  paint();
  const Rect& long_ace = card_rects[2][14];
  const Rect& short_ace = card_rects[3][14];
  ASSERT_FALSE(long_ace.empty());
  ASSERT_FALSE(short_ace.empty());
  EXPECT_EQ(long_ace.width(), short_ace.width());
  EXPECT_EQ(long_ace.height(), short_ace.height());
  EXPECT_LE(card_rects[2][2].right, hand_box_rects[2].right);
  EXPECT_LT(card_rects[2][13].left, card_rects[2][12].left) << "the ranks stay in order";
  std::printf("13-card suit in a %d-pixel text hand: two to ace spans %d pixels\n", hand_box_rects[2].width(),
              card_rects[2][2].right - long_ace.left);
}

TEST_F(TableWindow, DummyColumnsAfterTheLead) {
  contract(4, 1, 1);  // four spades by South: North is dummy on top
  play(2, 2, 14);     // West leads the heart ace
  paint();
  save("table-normal-dummy.png");
  // Trumps first (three spades), then the diamonds; the long diamond column
  // steps 15 pixels, the short spade column 19.
  EXPECT_EQ(dummy_columns_left, 327);
  EXPECT_EQ(card_rects[1][4], (Rect{327, 22, 398, 41}));
  EXPECT_EQ(card_rects[1][2], (Rect{327, 60, 398, 156}));
  EXPECT_EQ(card_rects[3][11], (Rect{401, 22, 472, 37}));
  EXPECT_EQ(card_rects[3][2], (Rect{401, 22 + 9 * 15, 472, 22 + 9 * 15 + 96}));
  EXPECT_EQ(name_box_rects[3], (Rect{286, 1, 513, 24}));
  // The lead lies at West's trick place.
  EXPECT_EQ(at(342 + 3, 205 + 85), rgb(255, 255, 255));
  // Dummy plays out its spades: the empty column keeps its place.
  for (int r = 2; r <= 4; ++r) {
    card_owner[1][r] = -3;
    suit_length[3][1] -= 1;
  }
  paint();
  EXPECT_TRUE(card_rects[1][4].empty());
  EXPECT_EQ(card_rects[3][11].left, 401);
}

TEST_F(TableWindow, DummyColumnsAlternateColours) {
  // North holds two red suits and one black: red, black, red.
  card_owner[1][2] = 2;
  card_owner[2][2] = 3;
  count_suit_lengths(1, 4, 1, 4);
  for (int seat = 1; seat <= 4; ++seat)
    for (int suit = 1; suit <= 4; ++suit) start_length[seat][suit] = suit_length[seat][suit];
  contract(3, 0, 1);
  play(2, 2, 14);
  paint();
  EXPECT_EQ(card_state_table[3][1], 2);
  EXPECT_EQ(card_state_table[3][2], 1);
  EXPECT_EQ(card_state_table[3][3], 3);
  EXPECT_EQ(card_state_table[3][4], 0);
  EXPECT_LT(card_rects[2][2].left, card_rects[1][4].left);
  EXPECT_LT(card_rects[1][4].left, card_rects[3][11].left);
}

TEST_F(TableWindow, SelectedCardIsRaisedAndPressedCardHighlighted) {
  contract(4, 1, 1);
  play(2, 2, 14);
  program_mode = 1;
  seat_to_act = 1;
  selected_suit = 1;
  selected_rank = 12;  // South's spade queen, the sixth card of the hand
  paint();
  int x = card_rects[1][12].left;
  EXPECT_EQ(card_rects[1][12].top, 317 - 10);
  EXPECT_EQ(card_rects[1][12].bottom, 317 - 10 + 74 + 10);
  EXPECT_EQ(at(x + 12, 317 - 10 + 2), rgb(255, 255, 255));
  card_pressed = card_press_inside = 1;
  paint();
  EXPECT_EQ(at(x + 12, 317 - 10 + 2), rgb(255, 255, 49));
  card_pressed = card_press_inside = 0;
  program_mode = 2;
}

TEST_F(TableWindow, ScriptHighlightsShowInTheHighlightedDeck) {
  // South holds the spades and the three top diamonds; the script lights his
  // spades as a suit and one diamond as a card.
  highlighted_suits[1][1] = 1;
  highlighted_cards[3][13] = 1;
  paint();
  auto face = [](int suit, int rank) { return at(card_rects[suit][rank].left + 12, card_rects[suit][rank].top + 2); };
  EXPECT_EQ(face(1, 12), rgb(255, 255, 49));
  EXPECT_EQ(face(3, 13), rgb(255, 255, 49));
  EXPECT_EQ(face(3, 14), rgb(255, 255, 255));
  highlighted_suits[1][1] = 0;
  highlighted_cards[3][13] = 0;
  paint();
  EXPECT_EQ(face(1, 12), rgb(255, 255, 255));
}

TEST_F(TableWindow, TrickCardWinningSoFarIsHighlightedWithTexts) {
  contract(4, 1, 1);
  play(2, 2, 14);  // West's heart ace wins so far
  play(3, 3, 2);
  annotate_cards = 1;
  paint();
  EXPECT_EQ(at(342 + 3, 205 + 85), rgb(255, 255, 49));  // West's card, where North's leaves it
  EXPECT_EQ(at(360 + 35, 184 + 3), rgb(255, 255, 255));  // North's card
  annotate_cards = -1;
  paint();
  EXPECT_EQ(at(342 + 3, 205 + 85), rgb(255, 255, 255));
}

TEST_F(TableWindow, PlayedCardsShownDimmedWithAGapForTheCurrentTrick) {
  contract(4, 1, 1);
  paint();  // the order of the suits is made while all cards are held
  play(2, 2, 14);
  play(3, 3, 2);
  play(4, 4, 2);
  play(1, 1, 5);  // South ruffs: trick 1 complete
  play(1, 1, 14);  // South leads the spade ace to trick 2
  show_played_cards = 1;
  paint();
  // The hand keeps its 13 places: the five of spades from trick 1 dimmed,
  // the ace in the current trick a gap.
  EXPECT_EQ(hand_position(1, 2), 227);
  EXPECT_TRUE(card_rects[1][14].empty());
  const Rect& five = card_rects[1][5];
  ASSERT_FALSE(five.empty());
  EXPECT_EQ(at(five.left + 12, five.top + 2), rgb(192, 192, 192));
  show_played_cards = -1;
  paint();
  EXPECT_EQ(hand_position(1, 2), 11 * 13 - 13 + 71);
  EXPECT_TRUE(card_rects[1][5].empty());
}

TEST_F(TableWindow, TitleBoxWithHeadingVulnerabilityAndDealer) {
  std::snprintf(heading_lines[0], sizeof heading_lines[0], "Lesson 1");
  heading_count = 1;
  ns_vulnerable = 1;
  ew_vulnerable = 0;
  paint();
  const Rect& t = title_box_rect;
  EXPECT_EQ(t.left, 1);
  EXPECT_EQ(t.top, 1);
  EXPECT_EQ(t.height(), 3 * 25 + 1);
  EXPECT_GE(t.width(), 57 + 25);
  int cx = (t.left + t.right) / 2, cy = (t.top + t.bottom) / 2;
  EXPECT_EQ(at(cx, t.top + 6), red_brush_colour);      // North-South band on top
  EXPECT_EQ(at(t.left + 6, cy), rgb(255, 255, 255));   // East-West not vulnerable
  EXPECT_EQ(at(t.left + 25 + 2, cy), auction_brush.colour);
  EXPECT_EQ(at(cx - 7, t.bottom - 6), rgb(0, 0, 0));   // dealer South: the square on the bottom band
  // The bands are drawn over the inner rectangle: its edge at the right band
  // stays the band's black line, even when the inside is plain white.
  no_lines_flag = 1;
  paint();
  EXPECT_EQ(at(t.right - 25, cy), rgb(0, 0, 0));
  EXPECT_EQ(at(t.right - 27, cy), rgb(255, 255, 255));
  no_lines_flag = 0;
  no_vulnerability = 1;
  paint();
  EXPECT_NE(at(cx, t.top + 6), red_brush_colour);
}

// A declarer-play deal opened outside a book names the product and the deal
// in the title box, filled with the level's colour.
TEST_F(TableWindow, TitleBoxOfADealOutsideABook) {
  program_mode = 1;
  book_open = 0;
  skill_level = 3;
  series_letter = 'B';
  deal_number = 5;
  paint();
  const Rect with_level = title_box_rect;
  EXPECT_EQ(with_level.height(), 4 * 25 + 1) << "two lines";
  EXPECT_EQ(at(with_level.left + 25 + 2, with_level.top + 25 + 2), select_level_colours(3).fill);
  skill_level = 0;  // "B-5" alone
  paint();
  EXPECT_LT(title_box_rect.width(), with_level.width());
  EXPECT_EQ(at(title_box_rect.left + 25 + 2, title_box_rect.top + 25 + 2), select_level_colours(0).fill);
  skill_level = 3;
  program_mode = 2;
}

TEST_F(TableWindow, QuittedTricksInTheRightPanel) {
  contract(4, 1, 1);
  play(2, 2, 14);  // West leads, South ruffs: South wins (bottom, upright)
  play(3, 3, 2);
  play(4, 4, 2);
  play(1, 1, 5);
  play(1, 1, 6);  // trick 2: South leads a trump; West discards, North follows... West wins nothing
  play(2, 2, 13);
  play(3, 1, 2);
  play(4, 4, 3);
  paint();
  save("table-normal-tricks.png");
  EXPECT_EQ(quitted_trick_rects[1], (Rect{551, 408 - 96, 563, 408}));
  EXPECT_EQ(quitted_trick_rects[2], (Rect{563, 408 - 96, 563 + 71, 408}));
  EXPECT_TRUE(quitted_trick_rects[3].empty());
  // Won by a side seat, the back lies sideways.
  trick_winner[2] = 2;
  paint();
  EXPECT_EQ(quitted_trick_rects[2], (Rect{563, 408 - 71, 563 + 96, 408}));
}

TEST_F(TableWindow, NothingUndrawnIsClickable) {
  paint();
  ASSERT_FALSE(card_rects[1][14].empty());
  text_mode = 1;
  big_text = 1;  // the page fills the window
  paint();
  for (int s = 1; s <= 4; ++s)
    for (int r = 2; r <= 14; ++r) EXPECT_TRUE(card_rects[s][r].empty());
  EXPECT_TRUE(title_box_rect.empty());
  EXPECT_TRUE(name_box_rects[1].empty());
}

TEST_F(TableWindow, FailedPaintAsksToCloseAfterThePaint) {
  platform::test::reset();
  table_width = 0;  // no picture can be made for an empty drawing area
  repaint_play_window(1);
  EXPECT_EQ(paint_failed, 1);
  EXPECT_NE(play_window, nullptr);  // the window outlives the paint
  ASSERT_EQ(platform::test::shown_message_boxes().size(), 1u);
  EXPECT_EQ(platform::test::shown_message_boxes()[0].caption, "Error");
  repaint_play_window(1);  // later paints only end painting
  EXPECT_EQ(platform::test::shown_message_boxes().size(), 1u);
  // The close request waits in the queue; this test closes the window itself.
  platform::destroy_window(play_window);
  platform::deliver_pending_messages();
  paint_failed = 0;
  table_width = 800;
}

TEST_F(TableWindow, ScoreViewKeepsThePreviousPicture) {
  paint();
  platform::Colour before = at(5, 170);
  seat_visibility[2] = 1;
  score_view = 1;
  paint();
  EXPECT_EQ(at(5, 170), before);
  // After a size change there is no previous picture: a cleared one shows.
  drop_offscreen_bitmap();
  paint();
  EXPECT_EQ(at(5, 170), rgb(0, 0, 0));
  EXPECT_EQ(at(700, 60), rgb(0, 0, 0));
  score_view = 0;
}

TEST_F(TableWindow, DangerAndSafeMarkersAboveTheSideHands) {
  const platform::Colour danger = rgb(208, 32, 32), safe = rgb(32, 144, 64);
  struct Case {
    int seat;
    platform::Colour west, east;
  } cases[] = {{4, safe, danger}, {2, danger, safe}, {3, danger, danger}};
  for (const Case& c : cases) {
    danger_seat = c.seat;
    paint();
    // 35 pixels above the cards: West's at the name box's left + 5, East's
    // at its right - 105.
    EXPECT_EQ(at(name_box_rects[2].left + 5 + 6, 158 - 35 + 15), c.west) << c.seat;
    EXPECT_EQ(at(name_box_rects[4].right - 105 + 6, 158 - 35 + 15), c.east) << c.seat;
    if (c.seat == 4) save("table-normal-markers.png");
  }
  danger_seat = 0;
  paint();
  EXPECT_EQ(at(name_box_rects[2].left + 5 + 6, 158 - 35 + 15), deal_brush.colour);
}

TEST_F(TableWindow, LargeLayoutWithBigCards) {
  big_cards = 1;
  play_window_shown = 1;
  platform::show_window(play_window, platform::Show::maximized);
  platform::deliver_pending_messages();
  ASSERT_EQ(large_layout, 1);
  EXPECT_EQ(big_cards_active, 1);
  EXPECT_EQ(card_width, 87);
  EXPECT_EQ(table_width, 1024);
  EXPECT_EQ(platform::client_rect(play_window).width(), 1024);
  EXPECT_EQ(platform::client_rect(play_window).height(), 693 + toolbar_height);
  paint();
  save("table-large-big-cards.png");
  int s = hand_card_step();
  int x = (1024 - (12 * s + 87)) / 2;
  EXPECT_EQ(card_rects[3][14], (Rect{x, 400, x + s, 400 + 91}));
  EXPECT_EQ(at(x + 40, 403), rgb(255, 255, 255));
  // The card flights' trick area is this layout's: about the middle of its
  // four trick places, from the top place to the bottom one.
  Rect places{100000, 100000, -100000, -100000};
  for (int position = 1; position <= 4; ++position) {
    const int tx = trick_card_position(position, 0), ty = trick_card_position(position, 1);
    places = {std::min(places.left, tx), std::min(places.top, ty), std::max(places.right, tx + card_width),
              std::max(places.bottom, ty + card_height)};
  }
  EXPECT_NEAR((trick_area.left + trick_area.right) / 2, (places.left + places.right) / 2, 16);
  EXPECT_NEAR((trick_area.top + trick_area.bottom) / 2, (places.top + places.bottom) / 2, 16);
  EXPECT_LE(trick_area.top, places.top);
  EXPECT_GE(trick_area.bottom, places.bottom);
  // Restoring returns to the normal layout.
  platform::show_window(play_window, platform::Show::normal);
  platform::deliver_pending_messages();
  EXPECT_EQ(large_layout, 0);
  EXPECT_EQ(card_width, 71);
  EXPECT_EQ(table_width, 800);
}

// Big cards, play under way: the dummy's name box is the strip above its
// columns and leaves the top card of every column uncovered.
TEST_F(TableWindow, BigCardsDummyNameBoxStandsAboveTheColumns) {
  big_cards = 1;
  play_window_shown = 1;
  platform::show_window(play_window, platform::Show::maximized);
  platform::deliver_pending_messages();
  ASSERT_EQ(big_cards_active, 1);
  contract(4, 1, 1);  // North is dummy on top
  play(2, 2, 14);
  paint();
  save("table-large-big-cards-dummy.png");
  int top = 100000;
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank)
      if (card_owner[suit][rank] == 3) top = std::min(top, card_rects[suit][rank].top);
  ASSERT_LT(top, 100000);
  EXPECT_LE(name_box_rects[3].bottom, top + 1) << "the box ends where the columns begin";
  EXPECT_GE(name_box_rects[3].height(), 20) << "and still holds the name";
  // The top card of the first column shows its white face just below the box.
  EXPECT_EQ(at(dummy_columns_left + 40, top + 3), rgb(255, 255, 255));
}

// ---------------------------------------------------------------- sizes

// A window manager that maximises the window to a screen larger than the
// large table: the table keeps its size and the rest of the client is the
// table's colour, nothing left unpainted.
TEST_F(TableWindow, AMaximisedClientLargerThanTheTableIsFilledWithTheTableColour) {
  play_window_shown = 1;
  platform::show_window(play_window, platform::Show::maximized);
  platform::deliver_pending_messages();
  ASSERT_EQ(large_layout, 1);
  platform::move_window(play_window, 0, 0, 1280, 1005);
  platform::deliver_pending_messages();
  EXPECT_EQ(large_layout, 1);
  EXPECT_EQ(table_width, 1024);
  paint();
  platform::update_window(play_window);
  platform::test::save_window_png(play_window, test_support::output_folder() / "table-large-wider-client.png");
  for (const platform::Point p : {platform::Point{1100, 100}, platform::Point{1279, 1004}, platform::Point{500, 1000},
                                  platform::Point{1030, 700}})
    EXPECT_EQ(platform::test::window_pixel(play_window, p.x, p.y), deal_brush.colour) << p.x << "," << p.y;
  EXPECT_EQ(platform::test::window_pixel(play_window, 700, 60), deal_brush.colour) << "the table itself";
}

TEST_F(TableWindow, MaximiseBeforeShownKeepsTheLayout) {
  play_window_shown = 0;
  platform::show_window(play_window, platform::Show::maximized);
  platform::deliver_pending_messages();
  EXPECT_EQ(large_layout, 0);
  EXPECT_EQ(table_width, 800);
}

TEST_F(TableWindow, NarrowScreenOffersNoLargeLayout) {
  platform::set_screen_size_for_tests(1023, 768);
  platform::MinMaxInfo info;
  play_window_min_max(play_window, &info);
  EXPECT_EQ(info.max_size.x, 800);
  play_window_shown = 1;
  platform::send_message(play_window, platform::msg_sys_command, platform::sys_command_maximize);
  platform::deliver_pending_messages();
  EXPECT_EQ(large_layout, 0);
  EXPECT_EQ(table_width, 800);
}

TEST_F(TableWindow, ShortScreenCutsTheLargeTableButNotBelow525) {
  struct Case {
    int height, table;
  } cases[] = {{1024, 693}, {650, 650 - toolbar_height}, {500, 525}};
  for (const Case& c : cases) {
    platform::set_screen_size_for_tests(1024, c.height);
    large_layout = 1;
    play_window_layout();
    EXPECT_EQ(table_height, c.table) << c.height;
    platform::MinMaxInfo info;
    play_window_min_max(play_window, &info);
    EXPECT_EQ(info.max_size.x, 1024);
    EXPECT_LE(info.max_size.y, c.height);
  }
  large_layout = 0;
  play_window_layout();
}

// ---------------------------------------------------------------- timers

TEST_F(TableWindow, TrickPauseEndsByItselfAfterNineTicks) {
  trick_pause_count = 1;
  platform::set_timer(play_window, trick_pause_timer, 400);
  platform::test::advance_clock(8 * 400);
  EXPECT_EQ(trick_pause_count, 9);
  EXPECT_TRUE(platform::timer_running(play_window, trick_pause_timer));
  platform::test::advance_clock(400);
  EXPECT_EQ(trick_pause_count, 0);
  EXPECT_FALSE(platform::timer_running(play_window, trick_pause_timer));
}

TEST_F(TableWindow, TrickPauseWaitsWhenConfirmIsOnOrTheBoxShows) {
  for (int which = 0; which < 3; ++which) {
    confirm_end_of_trick = which == 0 ? 1 : -1;
    rating_state = which == 1 ? -2 : 0;
    trick_display_h = which == 2 ? -1 : 0;
    trick_pause_count = 1;
    blink_phase = 1;
    animate_messages = 1;
    platform::set_timer(play_window, trick_pause_timer, 400);
    platform::test::advance_clock(9 * 400);
    EXPECT_EQ(trick_pause_count, 2) << which;
    EXPECT_TRUE(platform::timer_running(play_window, trick_pause_timer)) << which;
    EXPECT_EQ(blink_phase, -1) << which;  // nine flips
    platform::kill_timer(play_window, trick_pause_timer);
  }
  confirm_end_of_trick = -1;
  rating_state = 0;
  trick_display_h = 0;
  trick_pause_count = 0;
}

// A rating box is never left behind to hold a later pause: not by a fast
// replay that passes the end of the deal, nor by a take-back, a restart or a
// step that ends the box without its pause.
TEST_F(TableWindow, NoRatingBoxIsLeftToHoldTheNextPause) {
  auto next_pause_ends_by_itself = [](const char* after) {
    trick_pause_count = 1;
    platform::set_timer(play_window, trick_pause_timer, 400);
    platform::test::advance_clock(9 * 400);
    EXPECT_EQ(trick_pause_count, 0) << after;
    EXPECT_FALSE(platform::timer_running(play_window, trick_pause_timer)) << after;
  };
  program_mode = 1;
  sound_on = -1;
  contract_made = 1;
  quick_play = 2;
  show_deal_result();
  quick_play = 0;
  EXPECT_NE(rating_state, -2);
  next_pause_ends_by_itself("a fast replay past the end of the deal");

  // The box shows with its pause; a restart starts the play again.
  show_deal_result();
  EXPECT_EQ(rating_state, -2);
  EXPECT_GT(trick_pause_count, 0);
  start_play();
  EXPECT_NE(rating_state, -2);
  next_pause_ends_by_itself("a restart");

  // A take-back or a step first ends the pause, also when none runs.
  rating_state = -2;
  trick_pause_count = 0;
  stop_trick_end_blink();
  EXPECT_EQ(rating_state, 0);
  next_pause_ends_by_itself("a take-back");
  program_mode = 2;
  contract_made = 0;
}

TEST_F(TableWindow, NoTickAfterClosing) {
  trick_pause_count = 1;
  platform::set_timer(play_window, trick_pause_timer, 400);
  platform::set_timer(play_window, trick_reveal_timer, 500);
  platform::WindowHandle w = play_window;
  platform::destroy_window(w);
  EXPECT_EQ(play_window, nullptr);
  EXPECT_EQ(trick_pause_count, 0);
  trick_reveal_count = 1;
  platform::test::advance_clock(5000);
  EXPECT_EQ(trick_pause_count, 0);
  EXPECT_EQ(trick_reveal_count, 1);
}

TEST_F(TableWindow, RevealTimerCountsToFour) {
  trick_reveal_count = 1;
  platform::set_timer(play_window, trick_reveal_timer, 500);
  platform::test::advance_clock(500 * 5);
  EXPECT_EQ(trick_reveal_count, 4);
  EXPECT_FALSE(platform::timer_running(play_window, trick_reveal_timer));
}

// ---------------------------------------------------------------- repaint contract

TEST_F(TableWindow, HeldBackRepaintsOnlyInvalidate) {
  paint();
  seat_visibility[2] = 1;
  quick_play = 2;
  repaint_play_window(1);
  EXPECT_FALSE(card_rects[2][14].empty());  // no paint yet
  quick_play = 0;
  opening_lead_in_flight = 1;
  repaint_table(1);
  EXPECT_FALSE(card_rects[2][14].empty());
  opening_lead_in_flight = 0;
  repaint_table(1);
  EXPECT_TRUE(card_rects[2][14].empty());
}

// ---------------------------------------------------------------- declarer play start

TEST_F(TableWindow, DeclarerStartWithoutAuctionPlaysAtTheNeededLevel) {
  program_mode = 1;
  book_open = 1;
  contract(0, 1, 1);
  tricks_needed = 10;
  contract_level = 0;
  for (int c = 1; c <= 4; ++c) auction_grid[1][c] = {0, 0};
  platform::post_message(play_window, start_declarer_play_message);
  platform::deliver_pending_messages();
  EXPECT_EQ(no_auction, 1);
  EXPECT_EQ(contract_level, 4);
  EXPECT_EQ(seat_visibility[1], -1);
  EXPECT_EQ(seat_visibility[4], 1);
  // The program made West's opening lead at once.
  EXPECT_EQ(trick_table[1][1].player, 2);
  EXPECT_GE(trick_position, 2);
  program_mode = 2;
}

TEST_F(TableWindow, DisplayChangeBringsTheWindowBackOnScreen) {
  platform::Rect r = platform::window_rect(play_window);
  platform::move_window(play_window, -300, -40, r.width(), r.height());
  platform::send_message(play_window, platform::msg_display_change);
  EXPECT_EQ(saved_window_rect.left, 0);
  EXPECT_EQ(saved_window_rect.top, 0);
  EXPECT_EQ(platform::window_rect(play_window).left, 0);
  EXPECT_EQ(platform::client_rect(play_window).width(), 800);
}

TEST_F(TableWindow, ScreenNarrowerThanTheLargeTableRestoresTheNormalLayout) {
  play_window_shown = 1;
  platform::show_window(play_window, platform::Show::maximized);
  platform::deliver_pending_messages();
  ASSERT_EQ(large_layout, 1);
  platform::set_screen_size_for_tests(1000, 700);
  platform::send_message(play_window, platform::msg_display_change);
  platform::deliver_pending_messages();
  EXPECT_EQ(large_layout, 0);
  EXPECT_EQ(platform::client_rect(play_window).width(), 800);
}

TEST_F(TableWindow, DeclarerStartIgnoredWithoutADeclarerDeal) {
  program_mode = 2;
  seat_visibility[2] = -1;
  platform::post_message(play_window, start_declarer_play_message);
  platform::deliver_pending_messages();
  EXPECT_EQ(seat_visibility[2], -1);
}

}  // namespace
