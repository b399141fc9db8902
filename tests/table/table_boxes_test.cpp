// The boxes of the table painted headless: the auction box (centred before
// play, beside the table in play) with its explanations, scroll arrows and
// the "?" cell; the trick-count and contract box for each trick display
// letter; the message box of the trick pause and of the deal's result; the
// speech balloons; the team-match strip; the trick texts current and past.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/test_mode.h"
#include "platform/window.h"
#include "lessons/book_file.h"
#include "script/later_tokens.h"
#include "script/match_record.h"
#include "support/test_support.h"
#include "table/auction_box.h"
#include "table/message_box.h"
#include "table/trick_cards.h"
#include "table_fixture.h"

namespace {

using namespace table_fixture;
using platform::Colour;
using platform::Rect;
using platform::rgb;

// Pixels are compared for exact equality, so blended edge pixels of text or lines do not count as
// these colours.
constexpr Colour white = rgb(255, 255, 255);
constexpr Colour red = rgb(255, 0, 0);

// Each test sets the globals the painter reads, paints the real play window into the offscreen
// bitmap, and then checks the rectangles and texts left behind or the pixels themselves.
class TableBoxes : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes first because it sets the screen size, texts and layout before the window is created.
    english_plain_table();
    confirm_end_of_trick = -1;
    trick_display_h = 0;
    trick_display_w = 0;
    rating_state = 0;
    trick_pause_count = 0;
    hide_auction = -1;
    no_auction = 0;
    fa_flag = 0;
    call_question_mark = 0;
    annotation_hover = -1;
    hovered_trick = -1;
    match_header_seen = 0;
    commentary_text[0] = '\0';
    for (int seat = 1; seat <= 4; ++seat) seat_texts[seat][0] = '\0';
    play_window_shown = 0;
    create_play_window();
    // A failure here skips the test body but still runs TearDown, which is why TearDown checks the
    // window pointer.
    ASSERT_NE(play_window, nullptr);
    platform::show_window(play_window, platform::Show::normal);
    platform::deliver_pending_messages();
  }
  void TearDown() override {
    if (play_window) platform::destroy_window(play_window);
    play_window = nullptr;
    play_window_shown = 0;
    language_id = 3;
    set_language_strings();
    for (int seat = 1; seat <= 4; ++seat) seat_texts[seat][0] = '\0';
    match_header_seen = 0;
    trick_pause_count = 0;
    rating_state = 0;
    platform::set_screen_size_for_tests(0, 0);
  }

  // ASSERT_TRUE needs a void function, and its failure leaves only paint(), not the test that
  // called it.
  static void paint() {
    repaint_play_window(1);
    ASSERT_TRUE(offscreen_bitmap.valid());
  }
  static Colour at(int x, int y) { return offscreen_bitmap.pixel(x, y); }
  static void save(const char* name) { offscreen_bitmap.save_png(test_support::output_folder() / name); }
  // Right and bottom are exclusive: {0, 0, 800, 525} covers x 0 to 799 and y 0 to 524. An empty
  // rectangle gives 0. Nothing is clipped here, so the caller keeps the rectangle inside the
  // bitmap.
  static int count_colour(const Rect& r, Colour c) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        if (at(x, y) == c) ++n;
    return n;
  }

  // An auction from the dealer's column: calls as (level, call) pairs.
  static void auction(int dealer_seat, std::initializer_list<AuctionCall> calls, bool over = true) {
    // Columns run West, North, East, South, while seats run South 1, West 2, North 3, East 4. So
    // dealer South starts in column 4 and dealer North in column 2.
    auction_start_column = dealer_seat == 1 ? 4 : dealer_seat - 1;
    dealer = dealer_seat;
    int row = 1, column = auction_start_column;
    for (const AuctionCall& call : calls) {
      auction_grid[row][column] = call;
      auction_rows = row;
      // The row moves on after column 4, but auction_rows was set before that and stays at the row
      // of the last call.
      if (++column > 4) column = 1, ++row;
    }
    // The empty cell ends the auction. Without it a shorter auction laid over a longer one would
    // run on into the old calls; only this one cell is cleared.
    auction_grid[row][column] = {0, 0};
    // A row of -1 means the auction is over; otherwise row and column point at the next call to be
    // made.
    auction_row = over ? -1 : row;
    auction_column = column;
    first_auction_row = 1;
  }
};

// Level 0 marks a call that is no bid: {0, 1} is a pass, {0, 2} a double and {0, 0} an empty cell.
const AuctionCall pass{0, 1};

TEST_F(TableBoxes, AuctionBoxCentredBeforePlayAndBesideTheTableInPlay) {
  auction(1, {{1, 1}, pass, {4, 1}, pass, pass, pass});
  contract(4, 1, 1);
  paint();
  save("boxes-auction-before-play.png");
  const Rect before = auction_box_rect;
  // With a width of 800 this gives 249 to 552, the middle of the table.
  EXPECT_EQ(before.left, 800 * 3 / 10 + 9);
  EXPECT_EQ(before.right, 800 * 7 / 10 - 8);
  EXPECT_GT(before.top, 0);
  EXPECT_EQ(at((before.left + before.right) / 2, before.bottom - 3), auction_brush.colour);
  AuctionCell cells[80];
  ASSERT_EQ(auction_cells(cells), 6);
  // South deals: South's column is the fourth, West on the left.
  EXPECT_EQ(cells[0].display_column, 4);
  EXPECT_EQ(cells[1].display_column, 1);
  // West's pass follows South's bid in column 4, so it wraps to the second row.
  EXPECT_EQ(cells[1].display_row, 2);

  // One card on the table is enough to change the layout: the box leaves the centre and stands at
  // the right edge, from 550 to 800.
  play(2, 2, 14);
  paint();
  save("boxes-auction-in-play.png");
  EXPECT_EQ(auction_box_rect.left, panel_x - 1);
  EXPECT_EQ(auction_box_rect.top, 0);
  EXPECT_EQ(auction_box_rect.right, 800);
  EXPECT_EQ(at(auction_box_rect.left + 3, 10), white) << "the header";
}

TEST_F(TableBoxes, ExplanationBubbleOfTheHoveredCallElseOfTheLastCall) {
  // North deals, so 1NT lies in column 2, East's pass in column 3, South's 2C in column 4 and
  // West's pass in row 2, column 1. The explanations use the same row and column.
  auction(3, {{1, 0}, pass, {2, 4}, pass}, false);
  pass_count = 1;
  std::snprintf(call_annotations[1][2], 200, "15-17");
  std::snprintf(call_annotations[1][4], 200, "Stayman");
  paint();
  AuctionCell cells[80];
  ASSERT_EQ(auction_cells(cells), 4);
  const AuctionCell& opening = cells[0];
  const AuctionCell& stayman = cells[2];
  // Nothing hovered: the bubble of the last call made (North's 2C... East
  // passed after it, so the last call is East's pass: no explanation).
  EXPECT_EQ(count_colour({0, 0, 800, 525}, slate_brush.colour), 0);
  call_annotations[1][3][0] = '\0';
  // The same auction without its last pass, so that 2C, which has an explanation, is now the last
  // call.
  auction(3, {{1, 0}, pass, {2, 4}}, false);
  paint();
  save("boxes-bubble-last-call.png");
  // The bubble hangs under its cell and may begin left of it, hence the 20 pixels on that side.
  // The strip is kept to check later that this bubble has gone.
  Rect below{stayman.rect.left - 20, stayman.rect.bottom, stayman.rect.right, stayman.rect.bottom + 20};
  EXPECT_GT(count_colour(below, slate_brush.colour), 20) << "the last call's bubble";
  // The pointer over the opening bid: its highlight and bubble.
  int hovered = annotated_cell_at(opening.rect.left + 5, opening.rect.top + 5);
  // A cell is coded as display row times 20 plus display column, so row 1, column 2 gives 22; -1
  // stands for no explained cell.
  EXPECT_EQ(hovered, opening.display_row * 20 + opening.display_column);
  EXPECT_EQ(annotated_cell_at(cells[1].rect.left + 5, cells[1].rect.top + 5), -1) << "no explanation";
  annotation_hover = hovered;
  paint();
  save("boxes-bubble-hovered.png");
  Rect under{opening.rect.left - 10, opening.rect.bottom, opening.rect.right, opening.rect.bottom + 20};
  EXPECT_GT(count_colour(under, slate_brush.colour), 20);
  EXPECT_EQ(count_colour(below, slate_brush.colour), 0) << "only the hovered bubble";
}

TEST_F(TableBoxes, ExplanationWithSuitEscapesAndATildeGivesTwoLines) {
  std::string lines[5];
  // The tilde splits the text, while the @ escapes stay in the lines for the painter to turn into
  // suit symbols.
  EXPECT_EQ(explanation_lines("5+ @s and 4 @H~forcing", lines), 2);
  EXPECT_EQ(lines[0], "5+ @s and 4 @H");
  EXPECT_EQ(lines[1], "forcing");
  // Seven pieces give five lines, which is as many as the caller's array holds.
  EXPECT_EQ(explanation_lines("a~b~c~d~e~f~g", lines), 5);
  // A single line is cut as well: of 150 characters 99 are kept.
  EXPECT_EQ(explanation_lines(std::string(150, 'x').c_str(), lines), 1);
  EXPECT_EQ(lines[0].size(), 99u);

  auction(2, {{1, 1}}, false);
  pass_count = 0;
  std::snprintf(call_annotations[1][1], 200, "5+ @s and 4 @H~forcing");
  paint();
  save("boxes-bubble-suits.png");
  AuctionCell cells[80];
  ASSERT_EQ(auction_cells(cells), 1);
  // The two strips are one text line high and lie one under the other, so the red symbol can be
  // placed in the first line and not just somewhere in the bubble.
  const int line = font_sizes[2] + 5;
  Rect first{5, cells[0].rect.bottom, 800, cells[0].rect.bottom - 2 + line};
  Rect second{5, cells[0].rect.bottom - 2 + line, 800, cells[0].rect.bottom - 2 + 2 * line};
  EXPECT_GT(count_colour(first, red), 5) << "the red heart symbol";
  EXPECT_EQ(count_colour(second, red), 0);
  EXPECT_GT(count_colour(second, slate_brush.colour), 20) << "the second line's bubble";
}

TEST_F(TableBoxes, LongAuctionScrollsWithItsArrows) {
  // Without calls this only sets the dealer and the start column; the loop below fills the grid
  // itself.
  auction(2, {});
  int row = 1, column = 1;
  // Even steps are bids and odd ones doubles. The level rises every eight calls, from 1 to 6. The
  // order of bids need not be legal, since only the drawing is tested.
  for (int i = 0; i < 48; ++i) {  // twelve rounds of bids and doubles
    auction_grid[row][column] = i % 2 == 0 ? AuctionCall{1 + i / 8, 1 + i % 4} : AuctionCall{0, 2};
    auction_rows = row;
    if (++column > 4) column = 1, ++row;
  }
  // The 48 calls fill twelve rows, so the next call is due in row 13, column 1, and the auction is
  // still running.
  auction_row = row;
  auction_column = 1;
  pass_count = 0;
  paint();
  save("boxes-auction-12-rounds.png");
  EXPECT_EQ(auction_rows_needed, 14);
  // Ten of the fourteen rows fit. The list starts at row 1, so only the down arrow shows.
  EXPECT_EQ(auction_box_rect.height(), 10 * auction_row_height - 1);
  EXPECT_EQ(scroll_arrow_shown[0], 0);
  ASSERT_EQ(scroll_arrow_shown[1], 1);
  EXPECT_EQ(scroll_arrow_rects[1].bottom, auction_box_rect.bottom);
  // Scrolled down by the arrow: the up arrow shows.
  const Rect down = scroll_arrow_rects[1];
  platform::test::mouse_move(play_window, down.left + 3, down.top + 3);
  platform::test::click(play_window, down.left + 3, down.top + 3);
  platform::deliver_pending_messages();
  EXPECT_EQ(first_auction_row, 2);
  paint();
  save("boxes-auction-scrolled.png");
  EXPECT_EQ(scroll_arrow_shown[0], 1);
  AuctionCell cells[80];
  int n = auction_cells(cells);
  ASSERT_GT(n, 0);
  // Display rows are counted from the start of the auction, not from the top of the box, so the
  // first cell shown after scrolling is in row 2.
  EXPECT_EQ(cells[0].display_row, 2);
}

TEST_F(TableBoxes, QuestionMarkCellForTheCallToFind) {
  // South bids in row 1, column 4 and West passes in row 2, column 1, so the call to find is
  // North's, in row 2, column 2.
  auction(1, {{1, 2}, pass}, false);
  pass_count = 1;
  call_question_mark = 1;
  paint();
  save("boxes-auction-question.png");
  AuctionCell cells[80];
  ASSERT_EQ(auction_cells(cells), 3);
  EXPECT_EQ(cells[2].question, 1);
  EXPECT_EQ(cells[2].row, 2);
  EXPECT_EQ(cells[2].column, 2);
  // The question cell exists only while the flag is set; without it the two real calls remain.
  call_question_mark = 0;
  EXPECT_EQ(auction_cells(cells), 2);
}

TEST_F(TableBoxes, AnnotationHoverFindsTheDrawnCellWhenTheDealersColumnWraps) {
  // Dealer South with West as dummy: East at the top... the dealer's column
  // is shown first in its own display row.
  auction(1, {{1, 3}, pass, {1, 1}, pass, pass, pass});
  contract(1, 1, 4);  // East declares, West is dummy: West at the top in play
  play(1, 2, 2);
  // Explanations are stored under the auction's own columns: South's opening in row 1, column 4
  // and North's bid in row 2, column 2. The turned table changes only the display columns.
  std::snprintf(call_annotations[1][4], 200, "Opening");
  std::snprintf(call_annotations[2][2], 200, "Response");
  paint();
  AuctionCell cells[80];
  int n = auction_cells(cells);
  ASSERT_EQ(n, 6);
  for (int i = 0; i < n; ++i) {
    // Each cell is looked up by its stored place but expected by its display place, so a mix-up of
    // the two shows as soon as they differ.
    int expected = call_annotations[cells[i].row][cells[i].column][0]
                       ? cells[i].display_row * 20 + cells[i].display_column
                       : -1;
    EXPECT_EQ(annotated_cell_at(cells[i].rect.left + 4, cells[i].rect.top + 4), expected) << i;
  }
}

TEST_F(TableBoxes, ContractBoxForEachTrickDisplayLetter) {
  auction(4, {{1, 1}, {0, 2}, {4, 1}, {0, 2}, pass, pass, pass});
  contract(4, 1, 2);  // 4 spades doubled by West
  doubling = 2;
  play(3, 3, 2);
  paint();
  save("boxes-contract-doubled.png");
  const Rect box = trick_count_rect;
  EXPECT_EQ(box.left, panel_x);
  EXPECT_EQ(box.right, 800);
  EXPECT_EQ(box.bottom, table_bottom());
  EXPECT_EQ(box.height(), 22);
  // Level, suit sign, an x for the double and the declarer, who is West here and not the partner
  // who is dummy.
  EXPECT_EQ(trick_count_text, "4\xAAx West");
  // Where the name does not fit, its first letter.
  panel_x = 640;
  paint();
  EXPECT_EQ(trick_count_text, "4\xAAx W");
  // Works out panel_x afresh, which undoes the narrow box of 160 pixels set above.
  play_window_layout();
  // 1 replaces the contract by the tricks-won label, 2 by the trump suit, and 0 brings the
  // contract back.
  trick_display_w = 1;
  paint();
  save("boxes-contract-tricks-won.png");
  EXPECT_EQ(trick_count_text, "Tricks won");
  trick_display_w = 2;
  trump = 2;
  paint();
  EXPECT_EQ(trick_count_text, "Trump: \xA9");
  EXPECT_GT(count_colour(trick_count_rect, red), 5) << "the red heart";
  trump = 0;
  language_id = 5;
  set_language_strings();
  paint();
  EXPECT_EQ(trick_count_text, "Sans Atout");
  trick_display_w = 0;
  contract(3, 0, 1);
  // contract() sets the trump but leaves doubling alone, so the x of the earlier contract has to
  // be cleared here.
  doubling = 0;
  paint();
  save("boxes-contract-german-notrump.png");
  // The literal is split because "d" is a hex digit and would otherwise be read as part of the
  // \xFC escape.
  EXPECT_EQ(trick_count_text, "3SA S\xFC" "d");
  // No contract, no box.
  tricks_needed = 0;
  paint();
  EXPECT_TRUE(trick_count_rect.empty());
}

TEST_F(TableBoxes, TrickEndBoxWithOneOrTwoLinesAndItsRunningChain) {
  contract(4, 1, 1);
  play(2, 2, 14);
  play(3, 3, 2);
  play(4, 4, 2);
  // The fourth card is not gathered, so trick 1 stays on the table as it does during the pause.
  play(1, 1, 5, false);
  std::snprintf(result_word, sizeof result_word, "South wins trick 1.");
  trick_pause_count = 1;
  blink_phase = -1;
  std::string lines[3];
  ASSERT_EQ(message_box_lines(lines), 1);
  EXPECT_EQ(lines[0], "South wins trick 1.");
  paint();
  save("boxes-trick-end-one-line.png");
  const Rect box = message_box_rect;
  // 780 / 3 = 260. The bottom hand starts at 286 when full, so the box is centred in the space to
  // its left, at (286 - 260) / 2 = 13.
  const int w = (800 - 20) / 3;
  EXPECT_EQ(box.width(), w);
  EXPECT_EQ(box.left, (hand_position(1, 3) - w) / 2);
  EXPECT_EQ(box.bottom, bottom_strip_y + 1);
  // The pattern repeats every 20 pixels, 10 white and 10 grey. Twice the width is 520, already a
  // multiple of 20, so the height must be a multiple of 10.
  EXPECT_EQ((2 * box.width() + 2 * box.height()) % 20, 0) << "the chain closes round the box";
  EXPECT_GE(box.height(), 2 * 22);
  // The chain: a white square in the top-left corner in one phase, the grey
  // border there in the other, and the other way round 10 pixels along.
  const Colour grey = rgb(128, 128, 128);
  // 5 and 15 are the middles of the first two squares, which keeps the samples clear of their
  // edges.
  EXPECT_EQ(at(box.left + 5, box.top + 5), white);
  EXPECT_EQ(at(box.left + 15, box.top + 5), grey);
  EXPECT_EQ(at(box.left + 15, box.top + 15), auction_brush.colour) << "inside the border";
  blink_phase = 1;
  paint();
  save("boxes-trick-end-other-phase.png");
  EXPECT_EQ(at(box.left + 5, box.top + 5), grey);
  EXPECT_EQ(at(box.left + 15, box.top + 5), white);
  // A movie board's end: the trick-winner text and the play result.
  rating_state = -1;
  std::snprintf(play_result_text, sizeof play_result_text, "4S made");
  ASSERT_EQ(message_box_lines(lines), 2);
  EXPECT_EQ(lines[0], "South wins trick 1.");
  EXPECT_EQ(lines[1], "4S made");
  paint();
  save("boxes-trick-end-two-lines.png");
  // No pause, no box.
  trick_pause_count = 0;
  EXPECT_EQ(message_box_lines(lines), 0);
}

TEST_F(TableBoxes, RatingBoxInEnglishAndDutch) {
  contract(4, 1, 1);
  program_mode = 1;
  trick_pause_count = 1;
  rating_state = -2;
  contract_made = 1;
  std::snprintf(result_word, sizeof result_word, "Correct");
  std::string lines[3];
  ASSERT_EQ(message_box_lines(lines), 2);
  EXPECT_EQ(lines[0], "Correct");
  EXPECT_EQ(lines[1], "Correct");
  paint();
  save("boxes-rating-correct.png");
  // 66 pixels, one step of 22 more than the least height of the one-line box.
  EXPECT_GE(message_box_rect.height(), 3 * 22) << "room for both lines inside the border";
  contract_made = 0;
  contract_defeated = 1;
  std::snprintf(result_word, sizeof result_word, "Incorrect");
  message_box_lines(lines);
  EXPECT_EQ(lines[0], "Incorrect");
  // Only language_id changes, without loading the strings again: the first line is chosen by it
  // and by the contract flags, not taken from result_word, which still reads "Incorrect".
  language_id = 2;
  message_box_lines(lines);
  EXPECT_EQ(lines[0], "Probeer opnieuw");
  contract_made = 1;
  contract_defeated = 0;
  std::snprintf(result_word, sizeof result_word, "Goed");
  message_box_lines(lines);
  EXPECT_EQ(lines[0], "Goed gespeeld !");
  // The second line is result_word as it stands.
  EXPECT_EQ(lines[1], "Goed");
  paint();
  save("boxes-rating-dutch.png");
  program_mode = 2;
}

TEST_F(TableBoxes, SpeechBalloonsAtAllFourSeats) {
  for (int seat = 1; seat <= 4; ++seat)
    std::snprintf(seat_texts[seat], sizeof seat_texts[seat], "%s speaks: I have a good hand", seat_names[seat]);
  paint();
  save("boxes-balloons.png");
  for (int position = 1; position <= 4; ++position) {
    const Rect& name = name_box_rects[position];
    // At the bottom and top seats the balloon is looked for above and to the left of the name box,
    // at the side seats below it.
    Rect near = position == 1 || position == 3 ? Rect{name.left - 130, name.top - 60, name.left, name.top}
                                               : Rect{name.left, name.bottom, name.right, name.bottom + 90};
    // Near the top edge the area would reach outside the bitmap, and count_colour does not clip.
    near = platform::intersect(near, {0, 0, 800, 525});
    // The area beside the top and bottom names holds at most 130 x 60 = 7800 pixels, so 2000 white
    // ones mean a filled balloon and not just some lettering.
    EXPECT_GT(count_colour(near, white), 2000) << "balloon at position " << position;
  }
}

TEST_F(TableBoxes, TeamMatchStripUnderTheTable) {
  match_header_seen = 1;
  paint();
  save("boxes-team-strip.png");
  // The same point is read with and without the match header, so the grey can only come from the
  // strip.
  EXPECT_EQ(at(400, bottom_strip_y + 40), rgb(224, 224, 224));
  match_header_seen = 0;
  paint();
  EXPECT_EQ(at(400, bottom_strip_y + 40), hand_brush.colour);
}

// The past box is sized from the trick area, wider in every language but
// English (Polish too); its winning card is yellow only when texts or the
// script's YW flag ask for it.
TEST_F(TableBoxes, PastTrickBoxSizeByLanguageAndItsHighlight) {
  contract(4, 1, 1);
  play(2, 2, 14);
  play(3, 3, 2);
  play(4, 4, 2);
  play(1, 1, 5, false);  // South ruffs and wins
  current_trick = 2;
  trick_position = 1;
  hovered_trick = 0;
  trick_reveal_count = 4;
  const int area_width = trick_area.right - trick_area.left, area_height = trick_area.bottom - trick_area.top;
  ASSERT_GT(area_width, 0);
  const Colour yellow = rgb(255, 255, 49);
  struct Case {
    int language, extra_width;
  } cases[] = {{3, 0}, {10, 50}, {5, 50}, {42, 0}};
  for (const Case& c : cases) {
    language_id = c.language;
    set_language_strings();
    paint();
    EXPECT_EQ(previous_trick_box_rect.width(), area_width + 45 + c.extra_width) << c.language;
    EXPECT_EQ(previous_trick_box_rect.height(), area_height + 36) << c.language;
  }
  language_id = 3;
  set_language_strings();
  yw_flag = 0;
  paint();
  EXPECT_EQ(count_colour(previous_trick_box_rect, yellow), 0);
  yw_flag = 1;
  paint();
  EXPECT_GT(count_colour(previous_trick_box_rect, yellow), 200);
  yw_flag = 0;
}

TEST_F(TableBoxes, TrickTextsCurrentAndPastInEnglishAndGerman) {
  contract(4, 1, 1);
  play(2, 2, 14);   // West leads the heart ace
  play(3, 3, 2);    // North, without a heart, discards a diamond
  play(4, 4, 2);    // East discards a club
  play(1, 1, 5, false);  // South ruffs and wins
  std::string lines[3];
  // The arguments are the trick, the place in the trick (not the seat) and 0 for the present or 1
  // for the past tense. The result is the number of lines used.
  ASSERT_EQ(trick_text_lines(1, 1, 0, lines), 2);
  EXPECT_EQ(lines[0], "1. West leads ");
  EXPECT_EQ(lines[1], " the \xA9" "A.");
  ASSERT_EQ(trick_text_lines(1, 3, 0, lines), 2);
  EXPECT_EQ(lines[0], "3. East discards");
  // The card that wins the trick gets a third line naming the trick; the others need two.
  ASSERT_EQ(trick_text_lines(1, 4, 0, lines), 3);
  EXPECT_EQ(lines[0], "4. South trumps");
  EXPECT_EQ(lines[1], "with the \xAA" "5,");
  EXPECT_EQ(lines[2], "winning trick 1.");
  ASSERT_EQ(trick_text_lines(1, 4, 1, lines), 3);
  EXPECT_EQ(lines[0], "4. South trumped");
  annotate_cards = 1;
  paint();
  save("boxes-trick-texts-current.png");
  // West's text stands to the left of West's trick card, so the strip counted ends 4 pixels before
  // it.
  const int x = trick_card_position(2, 0), y = trick_card_position(2, 1);
  EXPECT_GT(count_colour({0, y, x - 4, y + card_height}, light_grey), 200) << "West's text box";

  language_id = 5;
  set_language_strings();
  trick_text_lines(1, 1, 0, lines);
  EXPECT_EQ(lines[0], "1. West spielt ");
  EXPECT_EQ(lines[1], "\xA9" "A aus.");
  trick_text_lines(1, 3, 1, lines);
  EXPECT_EQ(lines[0], "3. Ost warf");
  EXPECT_EQ(lines[1], "\xA7" "2 ab.");
  trick_text_lines(1, 4, 1, lines);
  EXPECT_EQ(lines[1], "mit \xAA" "5 und");
  EXPECT_EQ(lines[2], "gewann Stich 1.");

  // The trick gathered, then pointed at: the past box with all four cards.
  current_trick = 2;
  trick_position = 1;
  ns_tricks = 1;
  // Any past trick stays hidden while this is -1; the reveal count of 4 then lets all four texts
  // show.
  hovered_trick = 0;
  trick_reveal_count = 4;
  paint();
  save("boxes-trick-texts-past-german.png");
  ASSERT_FALSE(previous_trick_box_rect.empty());
  EXPECT_EQ(previous_trick_box_rect.right, 800 - 5);
  EXPECT_GT(count_colour(previous_trick_box_rect, names_brush.colour), 200) << "the past texts";
  // Text hands: the present texts stand in the hand boxes.
  language_id = 3;
  set_language_strings();
  hovered_trick = -1;
  // Back to the state play() leaves after a fourth card that is not gathered: trick 1 with the
  // position at 5.
  current_trick = 1;
  trick_position = 5;
  pictures_of_cards = -1;
  paint();
  save("boxes-trick-texts-text-hands.png");
  const Rect& west = hand_box_rects[2];
  EXPECT_GT(count_colour({west.left, west.top, west.right, west.top + 40}, light_grey), 100);
  pictures_of_cards = 1;
  annotate_cards = -1;
}

// With text hands, pointing at the place of the previous-trick box shows the
// trick just gathered, from the first paint after it, with nothing hovered yet.
TEST_F(TableBoxes, TextHandsShowThePreviousTrickWhereItsBoxStands) {
  contract(4, 1, 1);
  play(2, 2, 14);
  play(3, 3, 2);
  play(4, 4, 2);
  play(1, 1, 5);
  pictures_of_cards = -1;
  animate_cards = 0;
  paint();
  ASSERT_FALSE(previous_trick_box_rect.empty()) << "the box's place stands before anything is hovered";
  const Rect box = previous_trick_box_rect;
  platform::test::mouse_move(play_window, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
  paint();
  save("boxes-previous-trick-text-hands.png");
  EXPECT_EQ(hovered_trick, 0);
  EXPECT_EQ(trick_reveal_count, 4);
  EXPECT_GT(count_colour(box, light_grey), 1000) << "the box is drawn";
  platform::test::mouse_move(play_window, 5, 5);
  EXPECT_EQ(hovered_trick, -1);
  platform::release_capture();
  animate_cards = 1;
  pictures_of_cards = 1;
}

}  // namespace

namespace {

// The title box writes its lines in the script colour only in a book whose
// script made its own title fonts (P1); otherwise in black.
TEST_F(TableBoxes, TitleLinesInTheScriptColourOnlyWithTheScriptsTitleFonts) {
  // Wide letters give the title enough solid pixels for the colour count.
  std::snprintf(heading_lines[0], sizeof heading_lines[0], "MMMMMM");
  heading_count = 1;
  colour_red[1] = 0;
  colour_green[1] = 0;
  colour_blue[1] = 255;
  colour_index = 1;
  // SetUp does not set book_open, so the old value is kept and put back at the end.
  const int saved_book = book_open;
  book_open = 1;
  title_settings_text[0] = '\0';
  paint();
  const Colour blue = rgb(0, 0, 255);
  EXPECT_EQ(count_colour(title_box_rect, blue), 0);
  // Heading and colour stay the same and only this text changes, so the blue pixels must come from
  // it.
  std::snprintf(title_settings_text, sizeof title_settings_text, "255,255,0,700,-24,Arial,400,-14,Arial,8,20,10,18");
  paint();
  save("boxes-title-script-colour.png");
  EXPECT_GT(count_colour(title_box_rect, blue), 20);
  title_settings_text[0] = '\0';
  colour_index = -1;
  heading_count = 0;
  book_open = saved_book;
}

}  // namespace

namespace {

// The second list's arrows (selector 1), which the painter never asks for.
TEST_F(TableBoxes, SecondListArrowsWhenABoxIsGiven) {
  // Painting first provides a valid bitmap, and the box is set only afterwards, so the arrows come
  // from the direct call below.
  paint();
  second_list_rect = {100, 100, 300, 300};
  // Rows 2 to 4 of 8 are in view, so there are rows above and below and both arrows must show.
  second_list_first_row = 2;
  second_list_rows_visible = 3;
  second_list_rows_needed = 8;
  draw_scroll_arrows(offscreen_bitmap, 1);
  // Selector 1 uses entries 2 (up) and 3 (down); entries 0 and 1 belong to the auction box.
  EXPECT_EQ(scroll_arrow_shown[2], 1);
  EXPECT_EQ(scroll_arrow_shown[3], 1);
  EXPECT_EQ(scroll_arrow_rects[3].bottom, 300);
  EXPECT_EQ(scroll_arrow_rects[2].right, 300);
  // Emptied again so that later paints find no box for the second list.
  second_list_rect = {};
}

}  // namespace
