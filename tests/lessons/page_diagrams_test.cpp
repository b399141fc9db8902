// Hand and auction diagrams of the page text, painted headless: one table of
// diagrams with the extents they must take (hands, full deals, pictures,
// written and live auctions, the words of a language), then whole pages where
// the text goes on to the right of a diagram and the next line starts below
// it, in plain text, in a box and in centred text. Pictures go to the test
// output folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "deals/deal_model.h"
#include "deals/play_messages.h"
#include "lessons/diagram_syntax.h"
#include "lessons/hotspots.h"
#include "lessons/page_diagrams.h"
#include "lessons/page_painter.h"
#include "lessons/questions.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "script/later_tokens.h"
#include "script/script_buffers.h"
#include "script/script_engine.h"
#include "script/script_state.h"
#include "script/token_state.h"
#include "shell/languages.h"
#include "shell/options.h"
#include "support/test_support.h"
#include "table/cards.h"
#include "table/play_window.h"
#include "table/table_fonts.h"

namespace {

using platform::Canvas;
using platform::Colour;
using platform::Rect;

constexpr Colour white = platform::rgb(255, 255, 255);

bool is_ink(Colour c) { return platform::red_of(c) < 160 || platform::green_of(c) < 160 || platform::blue_of(c) < 160; }
bool is_red(Colour c) { return platform::red_of(c) > 180 && platform::green_of(c) < 110 && platform::blue_of(c) < 110; }

int count(const Canvas& dc, Rect r, bool (*test)(Colour)) {
  int n = 0;
  for (int y = std::max(r.top, 0); y < std::min(r.bottom, dc.height()); ++y)
    for (int x = std::max(r.left, 0); x < std::min(r.right, dc.width()); ++x)
      if (test(dc.pixel(x, y))) ++n;
  return n;
}

// First and last inked columns of a band.
std::pair<int, int> ink_span(const Canvas& dc, Rect r) {
  int first = -1, last = -1;
  for (int x = std::max(r.left, 0); x < std::min(r.right, dc.width()); ++x)
    for (int y = std::max(r.top, 0); y < std::min(r.bottom, dc.height()); ++y)
      if (is_ink(dc.pixel(x, y))) {
        if (first < 0) first = x;
        last = x;
        break;
      }
  return {first, last};
}

int width_in(const platform::Font& font, std::string_view text) {
  Canvas dc = Canvas::create(10, 10);
  dc.select_font(font);
  return dc.text_extent(text).width;
}

void set_page(const std::string& text) {
  std::memcpy(commentary_text, text.data(), text.size());
  commentary_text[text.size()] = 0;
  commentary_length = static_cast<int>(text.size());
}

Canvas paint_page(const std::string& text, const std::string& name) {
  set_page(text);
  Canvas dc = Canvas::create(800, 525);
  paint_lesson_page(100, dc, 0);
  dc.save_png(test_support::output_folder() / ("diagram_page_" + name + ".png"));
  return dc;
}

class PageDiagrams : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::set_program_folder(SELVARIN_SOURCE_CONTENT);
    language_id = language_english;
    set_language_strings();
    line_unit = 22;
    large_layout = 0;
    big_cards_active = 0;
    set_card_size();
    create_drawing_fonts();
    create_table_window_fonts();
    load_deck_bitmaps();
    big_text = 1;
    text_mode = 1;
    question_open = 0;
    last_text_start = 0;
    colour_index = -1;
    background_brush = 0xFFFFFF;
    program_mode = 2;
    pictures_of_cards = 1;
    sd_empty = 0;
    no_vulnerability = 0;
    declarer_hint_seat = 3;
    ns_vulnerable = ew_vulnerable = 1;
    fa_flag = 0;
    no_lines_flag = 0;
    revealed_seat = 0;
    hotspot_last = -1;
    reset_deal_state();
  }
  void TearDown() override {
    language_id = language_english;
    set_language_strings();
    reset_deal_state();
  }
};

// The diagrams drawn at (20, 40) with a line unit of 20.
constexpr int L = 20, Y = 40, U = 20;

DiagramPlace place_at(int measuring = 0) {
  DiagramPlace p;
  p.x = L;
  p.y = Y;
  p.unit = U;
  p.measuring = measuring;
  return p;
}

TEST_F(PageDiagrams, HandDiagramsTakeTheirPlaces) {
  const int T = Y + 6;  // y + 0.3 h
  const int h = U;
  const int s = width_in(text_font, " ");
  struct Case {
    const char* name;
    const char* text;
    int bottom;           // the next line's y
    int hand_y[5];        // -1: not shown
  };
  const int hp = card_height / 3;  // the row of the picture form
  const int Tp = Y + static_cast<int>(0.3 * hp);
  const Case cases[] = {
      {"one_hand", "SAKQHJT9DxxCxx", T + 4 * h + 1, {-1, T, -1, -1, -1}},
      {"two_hands", "SAK,HQJ", T + 9 * h + 1, {-1, T, T + 5 * h, -1, -1}},
      {"full_deal", "SAKQJHAKQDAKQCAKQ,ST98HJT9DJT9CJT98,S765H876D876C7654", T + 10 * h + 1,
       {-1, T + 6 * h, T + 3 * h, T, T + 3 * h}},
      {"west_east_in_a_lesson", ",SAK,,SQJ", T + 4 * h + 1, {-1, -1, T, -1, T}},
      {"defence_no_south", ",SAK,SQJ,ST9", T + 7 * h + 1, {-1, -1, T + 3 * h, T, T + 3 * h}},
      // Without South the diagram grows for North only.
      {"west_alone", ",SAK,,", T + 4 * h + 1, {-1, -1, T + 3 * h, -1, -1}},
      {"pictures", "PSAKHQD2", Tp + card_height + 5 + 1, {-1, Tp, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas dc = Canvas::create(800, 525);
    dc.fill_rect(Rect{0, 0, 800, 525}, white);
    const std::string text = c.text;
    const DiagramExtent measured = draw_hand_diagram(dc, text.data(), static_cast<int>(text.size()), place_at(1));
    EXPECT_EQ(count(dc, Rect{0, 0, 800, 525}, is_ink), 0) << "a measuring pass draws nothing";
    const DiagramExtent e = draw_hand_diagram(dc, text.data(), static_cast<int>(text.size()), place_at());
    dc.save_png(test_support::output_folder() / (std::string("diagram_hand_") + c.name + ".png"));
    EXPECT_EQ(measured.right, e.right);
    EXPECT_EQ(measured.bottom, e.bottom);
    EXPECT_EQ(e.left, L);
    EXPECT_EQ(e.bottom, c.bottom);
    for (int hand = 1; hand <= 4; ++hand) EXPECT_EQ(e.hand_y[hand], c.hand_y[hand]) << hand;
    EXPECT_GT(count(dc, Rect{L, Y, e.right, e.bottom}, is_ink), 50);
    EXPECT_EQ(count(dc, Rect{e.right + 1, 0, 800, 525}, is_ink), 0) << "nothing right of the extent";
  }

  // One hand: spades A K Q, hearts J 10 9, diamonds x x, clubs x x, each
  // rank followed by 2 pixels, the row starting one row height right of the symbol.
  Canvas dc = Canvas::create(800, 525);
  dc.fill_rect(Rect{0, 0, 800, 525}, white);
  const std::string one = "SAKQHJT9DxxCxx";
  const DiagramExtent e = draw_hand_diagram(dc, one.data(), static_cast<int>(one.size()), place_at());
  const int hearts = L + h + width_in(text_font, "J") + 2 + width_in(text_font, "10") + 2 + width_in(text_font, "9") + 2;
  EXPECT_EQ(e.right, hearts + s);
  EXPECT_GT(count(dc, Rect{L, T + h - 8, L + h, T + 2 * h - 8}, is_red), 5) << "a red heart symbol";
  EXPECT_EQ(count(dc, Rect{L, T - 8, L + h, T + h - 8}, is_red), 0) << "a black spade symbol";
  EXPECT_GT(count(dc, Rect{L + h, T + 2 * h, hearts, T + 3 * h}, is_ink), 10) << "x x of diamonds";

  // The full deal: dealer and vulnerability lines at the top left; South and
  // North in one column right of West and of those lines; East right of them.
  Canvas deal = Canvas::create(800, 525);
  deal.fill_rect(Rect{0, 0, 800, 525}, white);
  const std::string full = cases[2].text;
  const DiagramExtent f = draw_hand_diagram(deal, full.data(), static_cast<int>(full.size()), place_at());
  EXPECT_EQ(f.hand_x[2], L);
  EXPECT_EQ(f.hand_x[1], f.hand_x[3]);
  EXPECT_GE(f.hand_x[1], L + s + width_in(text_font, "Both Vul") + s);
  EXPECT_GT(f.hand_x[4], f.hand_x[1] + 3 * h);
  const auto dealer_ink = ink_span(deal, Rect{L, T + 2, f.hand_x[1], T + 2 + h - 4});
  EXPECT_EQ(dealer_ink.first, L + 1) << "\"N Deals\"";
  EXPECT_NEAR(dealer_ink.second, L + width_in(text_font, "N Deals"), 3);
  const auto vul_ink = ink_span(deal, Rect{L, T + 2 + h, f.hand_x[1], T + 2 + 2 * h - 4});
  EXPECT_NEAR(vul_ink.second, L + width_in(text_font, "Both Vul"), 3);
  // Without the SD and SV tokens' values the lines are left out.
  sd_empty = 1;
  no_vulnerability = 1;
  Canvas bare = Canvas::create(800, 525);
  bare.fill_rect(Rect{0, 0, 800, 525}, white);
  draw_hand_diagram(bare, full.data(), static_cast<int>(full.size()), place_at());
  EXPECT_EQ(count(bare, Rect{L, T, L + width_in(text_font, "Both Vul") + 2, T + 2 * h}, is_ink), 0);

  // Doubled pictures: the fan and the extent twice as large about the hand's corner.
  const std::string single = "PSAKQ", doubled = "GSAKQ";
  const DiagramExtent p1 = draw_hand_diagram(deal, single.data(), 5, place_at(1));
  const DiagramExtent p2 = draw_hand_diagram(deal, doubled.data(), 5, place_at(1));
  EXPECT_EQ(p1.right, L + 2 * (card_width * 18 / 100) + card_width + 3);
  EXPECT_EQ(p2.right - L, 2 * (p1.right - L));
  EXPECT_EQ(p2.bottom - 1 - (p2.hand_y[1] + 5), 2 * (p1.bottom - 1 - (p1.hand_y[1] + 5)));
}

// As the quiz panes draw it: the places of a full deal at most 0.7 of their
// distance from the left edge, South five rows below North.
TEST_F(PageDiagrams, SqueezedHandDiagrams) {
  const std::string text = "SAKQJHAKQDAKQCAKQ,ST98HJT9DJT9CJT98,S765H876D876C7654";
  Canvas dc = Canvas::create(800, 525);
  const DiagramExtent wide = draw_hand_diagram(dc, text.data(), static_cast<int>(text.size()), place_at(1));
  DiagramPlace place = place_at(1);
  place.squeeze = 0.7;
  place.south_rows = 5;
  const DiagramExtent narrow = draw_hand_diagram(dc, text.data(), static_cast<int>(text.size()), place);
  EXPECT_EQ(narrow.hand_x[2], L);
  for (int hand : {1, 3, 4}) {
    EXPECT_GT(narrow.hand_x[hand], L) << hand;
    EXPECT_LE(narrow.hand_x[hand] - L, static_cast<int>((wide.hand_x[hand] - L) * 0.7)) << hand;
  }
  EXPECT_LT(narrow.right, wide.right);
  EXPECT_EQ(narrow.hand_y[1] - narrow.hand_y[3], 5 * U);
  EXPECT_EQ(wide.hand_y[1] - wide.hand_y[3], 6 * U);
  EXPECT_EQ(narrow.bottom, wide.bottom - U);
}

TEST_F(PageDiagrams, RankLettersOfTheLanguageAndTheLargeLayout) {
  // Swedish writes the jack "kn"; every language writes the ten "10".
  language_id = language_swedish;
  set_language_strings();
  Canvas dc = Canvas::create(800, 525);
  const std::string text = "SJT";
  const DiagramExtent e = draw_hand_diagram(dc, text.data(), 3, place_at(1));
  EXPECT_EQ(e.right, L + U + width_in(text_font, "kn") + 2 + width_in(text_font, "10") + 2 + width_in(text_font, " "));
  // Auction rows are 1.28 times higher in the large layout.
  large_layout = 1;
  const DiagramExtent a = draw_auction_diagram(dc, "1SP", 3, place_at(1));
  EXPECT_EQ(a.bottom, Y + static_cast<int>(2 * 1.1 * font_sizes[0] * 1.28));
  large_layout = 0;
}

TEST_F(PageDiagrams, HighlightedRowsAndCardsGetBands) {
  highlighted_suits[1][2] = 1;  // hearts of the first hand
  highlighted_cards[1][13] = 1; // the spade king
  Canvas dc = Canvas::create(800, 525);
  dc.fill_rect(Rect{0, 0, 800, 525}, white);
  DiagramPlace p = place_at();
  p.highlight = platform::rgb(255, 255, 0);
  const std::string text = "SAKHQJ";
  draw_hand_diagram(dc, text.data(), static_cast<int>(text.size()), p);
  dc.save_png(test_support::output_folder() / "diagram_hand_highlights.png");
  const int T = Y + 6;
  auto yellow = [](Colour c) { return c == platform::rgb(255, 255, 0); };
  int row = 0, card = 0, other = 0;
  for (int y = T; y < T + 4 * U; ++y)
    for (int x = L; x < L + 120; ++x) {
      if (!yellow(dc.pixel(x, y))) continue;
      if (y >= T + U + 2 && y < T + 2 * U + 3) ++row;
      else if (y >= T + 2 && y < T + U + 3) ++card;
      else ++other;
    }
  EXPECT_GT(row, 100) << "the hearts row has its band";
  EXPECT_GT(card, 30) << "the king of spades has its own band";
  EXPECT_EQ(other, 0);
  highlighted_suits[1][2] = 0;
  highlighted_cards[1][13] = 0;
}


TEST_F(PageDiagrams, AuctionDiagramsTakeTheirRows) {
  const double r = 1.1 * font_sizes[0];
  const int c = static_cast<int>((800 * 0.4 - 10) / 4);
  struct Case {
    const char* name;
    std::string text;
    int language;
    int last_row;
    int right;
  };
  const int responder = width_in(bold_table_font, "Responder");
  const Case cases[] = {
      {"written", "-1SP2H?", language_english, 2, L + 4 * c},
      {"two_seats", "S1NP2CP?", language_english, 3, L + 2 * c},
      {"no_question", "-1SP2H", language_english, 1, L + 4 * c},
      {"opener_responder", "O1CP1H", language_english, 2, L + 2 * responder},
      {"german", "1SDRP", language_german, 1, L + 4 * c},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    language_id = k.language;
    set_language_strings();
    Canvas dc = Canvas::create(800, 525);
    dc.fill_rect(Rect{0, 0, 800, 525}, white);
    const DiagramExtent measured = draw_auction_diagram(dc, k.text.data(), static_cast<int>(k.text.size()), place_at(1));
    EXPECT_EQ(count(dc, Rect{0, 0, 800, 525}, is_ink), 0);
    const DiagramExtent e = draw_auction_diagram(dc, k.text.data(), static_cast<int>(k.text.size()), place_at());
    dc.save_png(test_support::output_folder() / (std::string("diagram_auction_") + k.name + ".png"));
    EXPECT_EQ(measured.bottom, e.bottom);
    EXPECT_EQ(e.last_row, k.last_row);
    EXPECT_EQ(e.top, Y);
    EXPECT_EQ(e.bottom, Y + static_cast<int>((k.last_row + 1) * r));
    EXPECT_EQ(e.right, k.right);
    EXPECT_EQ(count(dc, Rect{0, e.bottom, 800, 525}, is_ink), 0) << "nothing below the extent";
  }

  // The cells of "-1SP2H?": West empty, 1 spade by North, Pass by East, 2
  // hearts (red) by South, and the question mark for West in row 2.
  language_id = language_english;
  set_language_strings();
  Canvas dc = Canvas::create(800, 525);
  dc.fill_rect(Rect{0, 0, 800, 525}, white);
  const std::string text = "-1SP2H?";
  draw_auction_diagram(dc, text.data(), static_cast<int>(text.size()), place_at());
  auto cell = [&](int column, int row) {
    return Rect{L + column * c, Y + static_cast<int>(row * r) + 3, L + (column + 1) * c, Y + static_cast<int>((row + 1) * r)};
  };
  EXPECT_EQ(count(dc, cell(0, 1), is_ink), 0);
  EXPECT_GT(count(dc, cell(1, 1), is_ink), 20);
  EXPECT_EQ(count(dc, cell(1, 1), is_red), 0);
  const auto pass = ink_span(dc, cell(2, 1));
  EXPECT_NEAR(pass.second - pass.first, width_in(bold_table_font, "Pass"), 4);
  EXPECT_GT(count(dc, cell(3, 1), is_red), 10);
  const auto question = ink_span(dc, cell(0, 2));
  EXPECT_NEAR((question.first + question.second) / 2, L + c / 2, 3);
  EXPECT_EQ(count(dc, cell(1, 2), is_ink), 0);
  // The headings West, North, East, South centred over their columns.
  const auto west = ink_span(dc, Rect{L, Y, L + c, Y + 20});
  EXPECT_NEAR(west.second - west.first, width_in(bold_table_font, "West"), 4);

  // German: D and R are "Ktr" and "Rktr".
  language_id = language_german;
  set_language_strings();
  Canvas de = Canvas::create(800, 525);
  de.fill_rect(Rect{0, 0, 800, 525}, white);
  const std::string german = "1SDRP";
  draw_auction_diagram(de, german.data(), static_cast<int>(german.size()), place_at());
  const auto ktr = ink_span(de, cell(1, 1));
  const auto rktr = ink_span(de, cell(2, 1));
  const auto passe = ink_span(de, cell(3, 1));
  EXPECT_NEAR(ktr.second - ktr.first, width_in(bold_table_font, "Ktr"), 4);
  EXPECT_NEAR(rktr.second - rktr.first, width_in(bold_table_font, "Rktr"), 4);
  EXPECT_NEAR(passe.second - passe.first, width_in(bold_table_font, "Passe"), 4);
  EXPECT_EQ(auction_diagram_words(language_german).double_call, std::string("Ktr"));
  EXPECT_EQ(auction_diagram_words(language_italian).redouble, std::string("XX"));
  EXPECT_EQ(auction_diagram_words(language_danish).notrump, std::string("ut"));
}

TEST_F(PageDiagrams, LiveAuctionWithItsAlertAndTheCallToFind) {
  const double r = 1.1 * font_sizes[0];
  const int c = static_cast<int>((800 * 0.4 - 10) / 4);
  // Before any call only the headings show.
  auction_row = 1;
  auction_column = 2;
  Canvas empty = Canvas::create(800, 525);
  empty.fill_rect(Rect{0, 0, 800, 525}, white);
  const DiagramExtent none = draw_auction_diagram(empty, "", 0, place_at());
  EXPECT_EQ(count(empty, Rect{0, Y + static_cast<int>(r) - 4, 800, 525}, is_ink), 0);
  EXPECT_EQ(none.last_row, 1);

  // North opens 1 heart (explained), East passes, South bids 2 clubs; West,
  // the revealed seat, is to find the call.
  auction_grid[1][2] = AuctionCall{1, 2};
  std::strcpy(call_annotations[1][2], "five hearts");
  auction_grid[1][3] = AuctionCall{0, 1};
  auction_grid[1][4] = AuctionCall{2, 4};
  auction_row = 2;
  auction_column = 1;
  auction_rows = 1;
  pass_count = 0;
  seat_to_act = 2;
  revealed_seat = 2;
  Canvas dc = Canvas::create(800, 525);
  dc.fill_rect(Rect{0, 0, 800, 525}, white);
  const DiagramExtent e = draw_auction_diagram(dc, ">", 1, place_at());
  dc.save_png(test_support::output_folder() / "diagram_auction_live.png");
  EXPECT_EQ(e.last_row, 2);
  EXPECT_EQ(e.bottom, Y + static_cast<int>(3 * r));
  auto cell = [&](int column, int row) {
    return Rect{L + column * c, Y + static_cast<int>(row * r) + 3, L + (column + 1) * c, Y + static_cast<int>((row + 1) * r)};
  };
  EXPECT_GT(count(dc, cell(1, 1), is_red), 10) << "the heart of 1H";
  EXPECT_GT(count(dc, cell(1, 1), is_ink), count(empty, cell(1, 1), is_ink) + 40) << "its alert marker's outline";
  const auto question = ink_span(dc, cell(0, 2));
  EXPECT_NEAR((question.first + question.second) / 2, L + c / 2, 3);
  // Grey headings for the seats that are not revealed.
  auto grey = [](Colour x) { return x == platform::rgb(192, 192, 192); };
  EXPECT_GT(count(dc, Rect{L + c, Y, L + 2 * c, Y + 20}, grey), 10);
  EXPECT_EQ(count(dc, Rect{L, Y, L + c, Y + 20}, grey), 0);

  // Without the mark, or when another seat is to act, no "?" and the row is not counted.
  seat_to_act = 3;
  Canvas other = Canvas::create(800, 525);
  other.fill_rect(Rect{0, 0, 800, 525}, white);
  const DiagramExtent o = draw_auction_diagram(other, ">", 1, place_at());
  EXPECT_EQ(o.last_row, 1);
  EXPECT_EQ(count(other, cell(0, 2), is_ink), 0);
}

TEST_F(PageDiagrams, TextGoesOnRightOfTheDiagramAndTheNextLineBelowIt) {
  const std::string hand = "SAKQHJT9DxxCxx";
  const int u = 20;  // the page's line unit while it is painted
  DiagramPlace p;
  p.unit = u;
  p.measuring = 1;
  struct Case {
    const char* name;
    std::string before;  // text before the diagram
    std::string after;
    bool boxed;
  };
  const Case cases[] = {
      {"plain", "Hold ", " then bid\r\nNext", false},
      {"in_a_box", "{Hold ", " then}\r\nNext", true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Canvas dc = paint_page(k.before + "^@" + hand + "@" + k.after, k.name);
    p.x = 5 + width_in(text_font, "Hold ");
    p.y = 0;
    Canvas scratch = Canvas::create(800, 525);
    const DiagramExtent e = draw_hand_diagram(scratch, hand.data(), static_cast<int>(hand.size()), p);
    // "then" starts at the diagram's right edge on the diagram's first line.
    const auto then = ink_span(dc, Rect{e.right, 0, 800, u - 4});
    EXPECT_GE(then.first, e.right);
    EXPECT_LE(then.first, e.right + width_in(text_font, " ") + 3);
    // Nothing between the diagram's first row and its bottom right of it.
    EXPECT_EQ(count(dc, Rect{e.right + 2, u + 2, e.right + 40, e.bottom - 2}, is_ink), 0);
    // "Next" stands on the line that starts at the diagram's bottom.
    const auto next = ink_span(dc, Rect{4, e.bottom, 200, e.bottom + u - 2});
    EXPECT_NEAR(next.first, 5, 2);
    if (k.boxed) {
      // The box reaches down to the diagram's bottom.
      EXPECT_GT(count(dc, Rect{100, e.bottom, 140, e.bottom + 6}, is_ink), 20);
      EXPECT_EQ(count(dc, Rect{100, e.bottom + 6, 140, e.bottom + 20}, is_ink), 0);
    }
  }
  // An auction in a box: the box starts at the diagram's left edge, gets the
  // heading band and reaches down to the diagram's bottom.
  Canvas boxed = paint_page("Bid {^!-1SP2H?@}", "auction_in_a_box");
  p.x = 5 + width_in(text_font, "Bid ");
  const std::string written = "-1SP2H?";
  Canvas measure = Canvas::create(800, 525);
  const DiagramExtent b = draw_auction_diagram(measure, written.data(), 7, p);
  EXPECT_TRUE(is_ink(boxed.pixel(b.left, b.top + 40))) << "the box's left edge";
  EXPECT_FALSE(is_ink(boxed.pixel(b.left - 3, b.top + 40)));
  const int band = static_cast<int>(1.1 * font_sizes[0]);
  EXPECT_TRUE(is_ink(boxed.pixel(b.left + 30, b.top + band - 1))) << "the heading band's lower edge";
  EXPECT_GT(count(boxed, Rect{b.left + 5, b.bottom, b.left + 60, b.bottom + 6}, is_ink), 20) << "the box's bottom";

  // A diagram inside centred text: the line is centred with the diagram's width.
  Canvas centred = paint_page("^-^@SAKQ@ centred\r\n^-", "centred");
  p.x = 0;
  Canvas scratch = Canvas::create(800, 525);
  const std::string kq = "SAKQ";
  const DiagramExtent w = draw_hand_diagram(scratch, kq.data(), 4, p);
  const int line = w.right + width_in(text_font, " centred");
  const auto ink = ink_span(centred, Rect{2, 2, 798, w.bottom});
  EXPECT_NEAR(ink.first, 5 + (795 - 5 - line) / 2, 4);
}

TEST_F(PageDiagrams, ArbitrarySyntaxAndAuctionStateNeverOverrun) {
  unsigned seed = 17;
  auto next = [&seed]() {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) & 0x7fff);
  };
  const std::string alphabet = "SHDCAKQJT98765432xXPGBpgb,,,!?-NRO>@ 1234567";
  Canvas dc = Canvas::create(800, 525);
  for (int round = 0; round < 300; ++round) {
    std::string text;
    const int length = next() % 60;
    for (int i = 0; i < length; ++i) text += alphabet[static_cast<std::size_t>(next()) % alphabet.size()];
    for (int row = 1; row <= 20; ++row)
      for (int column = 1; column <= 4; ++column)
        auction_grid[row][column] = next() % 3 == 0 ? AuctionCall{next() % 8, next() % 6} : AuctionCall{0, 0};
    auction_row = next() % 23 - 1;
    auction_column = next() % 6;
    auction_rows = next() % 21;
    pass_count = next() % 5 - 1;
    revealed_seat = seat_to_act = next() % 5;
    DiagramPlace p = place_at(next() % 2);
    p.in_box = next() % 2;
    const DiagramExtent h = draw_hand_diagram(dc, text.data(), static_cast<int>(text.size()), p);
    const DiagramExtent a = draw_auction_diagram(dc, text.data(), static_cast<int>(text.size()), p);
    EXPECT_GE(h.right, L);
    EXPECT_GT(h.bottom, Y);
    EXPECT_GE(a.last_row, 0);
    EXPECT_LE(a.last_row, auction_cell_slots);
    set_page("x ^@" + text + "@ y ^!" + text + "@ z {^@" + text + "@}");
    paint_lesson_page(100, dc, 0);
  }
  reset_deal_state();
}

}  // namespace
