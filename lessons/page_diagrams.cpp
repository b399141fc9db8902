// Hand and auction diagrams of the page text: one to four hands as suit rows
// of rank letters or as fans of card pictures (doubled on request), with the
// dealer and vulnerability lines of a full deal and the script's highlights;
// an auction written out or taken live from the deal, with its headings,
// alerts and the "?" of the call to find.
#include "lessons/page_diagrams.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "deals/deal_model.h"
#include "deals/play_messages.h"
#include "lessons/diagram_syntax.h"
#include "platform/canvas.h"
#include "script/script_state.h"
#include "script/token_state.h"
#include "shell/languages.h"
#include "shell/options.h"
#include "table/cards.h"
#include "table/table_fonts.h"

namespace {

using platform::Canvas;
using platform::Colour;
using platform::Rect;
using platform::rgb;

constexpr Colour black = rgb(0, 0, 0);
constexpr Colour red = rgb(255, 0, 0);

// An empty string measures 0 without asking the canvas, so a line that is not shown adds nothing
// to a layout.
int width_of(Canvas& dc, std::string_view s) { return s.empty() ? 0 : dc.text_extent(s).width; }

// Suits count 1 spades, 2 hearts, 3 diamonds, 4 clubs, so the two in the middle are red.
Colour suit_colour(int suit) { return suit == 2 || suit == 3 ? red : black; }

// ------------------------------------------------------------------ hands

const char* dealer_format() { return language_id == language_dutch ? "Gever %c" : "%c Deals"; }

// The test for both sides comes first, because either single-side test would also be true then and
// would name one side only.
const char* vulnerability_line() {
  const bool dutch = language_id == language_dutch;
  if (ns_vulnerable && ew_vulnerable) return dutch ? "Allen Kwetsbaar" : "Both Vul";
  if (ns_vulnerable) return dutch ? "NZ Kwetsbaar" : "NS Vul";
  if (ew_vulnerable) return dutch ? "OW Kwetsbaar" : "EW Vul";
  return dutch ? "Niemand Kwetsbaar" : "None Vul";
}

// The label of a rank in a text hand.
std::string rank_label(int rank) {
  // Ten takes two characters, as the Swedish knave does below, so labels are strings and their
  // widths are measured rather than assumed.
  if (rank == 10) return "10";
  if (rank == 11 && language_id == language_swedish) return "kn";
  return std::string(1, rank_letters[rank]);
}

// Lays out and draws the hands of one diagram. paint() picks the places, put() places one hand and
// hands it to text_hand() or picture_hand(), and right_ grows with each hand. Later hands are
// placed from right_, so the order of the put() calls is part of the layout. The canvas, diagram
// and place are held by reference and must outlive the painter.
class HandPainter {
 public:
  HandPainter(Canvas& dc, const HandDiagram& d, const DiagramPlace& place, bool pictures, bool doubled)
      : dc_(dc), d_(d), place_(place), pictures_(pictures), doubled_(doubled) {
    // The vertical unit: a text row, or a third of a card in picture form, so that an offset of
    // three units is about one card height (96 pixels give 32 a unit).
    h_ = pictures ? card_height / 3 : place.unit;
    dc_.select_font(text_font);
    // Measured after the font is selected, since the width of a space depends on it.
    s_ = width_of(dc_, " ");
  }

  DiagramExtent paint();

 private:
  bool drawing() const { return place_.measuring == 0; }
  bool row_marked(int hand, int suit) const {
    return highlighted_suits[hand][suit] == 1 || card_digits[hand][suit] != 0;
  }
  void put(int hand, int x, int y);
  int text_hand(int hand, int x, int y);
  int picture_hand(int hand, int x, int y);

  Canvas& dc_;
  const HandDiagram& d_;
  const DiagramPlace& place_;
  bool pictures_, doubled_;
  int h_ = 20, s_ = 5;
  int right_ = 0;   // R: the right-most end so far
  int bottom_ = 0;  // B
  DiagramExtent extent_;
};

// Draws four suit rows and returns the right end of the longest. Each row is measured first and
// drawn afterwards, so the measuring pass runs through the same width sums and leaves the row just
// before the drawing. Bands go down before the letters, which would otherwise be covered.
int HandPainter::text_hand(int hand, int x, int y) {
  int end = x;
  // The band reaches a little below the row: with a unit of 20, 20 / 7 is 2, the minimum of 3
  // applies, and it runs from row + 2 to row + 23.
  const int band_bottom = h_ + std::max(h_ / 7, 3);
  for (int suit = 1; suit <= 4; ++suit) {
    const int row = y + (suit - 1) * h_;
    // The row's pieces: the ranks held from the ace down, then the small cards.
    struct Piece {
      std::string label;
      int x;
      int rank;
    } pieces[14];
    int count = 0;
    // One unit at the left of the row is kept for the suit glyph.
    int cx = x + h_;
    dc_.select_font(text_font);
    for (int rank = 14; rank >= 2; --rank) {
      // The table is indexed by card and gives the holding hand, so a suit has at most 13 matches
      // here and the 14 pieces suffice.
      if (d_.owner[suit][rank] != hand) continue;
      pieces[count] = {rank_label(rank), cx, rank};
      cx += width_of(dc_, pieces[count].label) + 2;
      ++count;
    }
    const int x_width = width_of(dc_, "x") + 2;
    const int small_start = cx;
    cx += x_width * d_.small_cards[hand][suit];
    // This stands before the measuring exit so that both passes get the same end. A void suit
    // still counts the glyph's unit and one space.
    end = std::max(end, cx + s_);
    if (!drawing()) continue;

    const bool marked = row_marked(hand, suit);
    if (marked) {
      const int digit = card_digits[hand][suit];
      // A script digit decides the band's colour before anything else; without one, a box uses the
      // page background and plain text the highlight colour.
      const Colour band = digit != 0 ? drawing_colour(script_colour(digit)) : place_.in_box ? place_.background : place_.highlight;
      dc_.fill_rect(Rect{x, row + 2, cx, row + band_bottom}, band);
    }
    for (int i = 0; i < count; ++i) {
      if (highlighted_cards[suit][pieces[i].rank] != 1) continue;
      // Picks the colour that the row's band does not use, so a marked card stands out in a marked
      // row. Outside a box an unmarked row gives the card the highlight and a marked row the
      // background; inside a box it is the other way round.
      const bool swap = place_.in_box ? !marked : marked;
      const int w = width_of(dc_, pieces[i].label);
      dc_.fill_rect(Rect{pieces[i].x - 1, row + 2, pieces[i].x + w + 2, row + band_bottom},
                    swap ? place_.background : place_.highlight);
    }
    dc_.set_background_mode(platform::BackgroundMode::transparent);
    const char glyph = suit_glyph(suit);
    dc_.select_font(symbol_font);
    dc_.set_text_colour(suit_colour(suit));
    // The symbol font's glyph is raised to sit level with the letters: 7 pixels for a unit of 20.
    // The length of 1 is needed because glyph is a single char without a terminator.
    dc_.text_out(x, row - h_ / 3 - 1, std::string_view(&glyph, 1));
    dc_.select_font(text_font);
    dc_.set_text_colour(place_.text_colour);
    for (int i = 0; i < count; ++i) dc_.text_out(pieces[i].x, row, pieces[i].label);
    for (int k = 0; k < d_.small_cards[hand][suit]; ++k) dc_.text_out(small_start + k * x_width, row, "x");
  }
  return end;
}

// Draws the hand as one overlapping fan, high cards first in each suit, and returns its right end,
// or x when the hand holds no cards.
int HandPainter::picture_hand(int hand, int x, int y) {
  bool hearts = false;
  for (int rank = 2; rank <= 14; ++rank) hearts = hearts || d_.owner[2][rank] == hand;
  // With hearts in the hand, clubs go before diamonds so that black and red alternate. Without
  // hearts the plain order already alternates: spades, diamonds, clubs.
  static const int with_hearts[4] = {1, 2, 4, 3};
  static const int plain[4] = {1, 2, 3, 4};
  const int* order = hearts ? with_hearts : plain;
  // Each card covers all but 18 percent of the one before it: a width of 71 gives a step of 12.
  const int step = card_width * 18 / 100;
  int cx = x;
  int end = x;
  for (int i = 0; i < 4; ++i) {
    const int suit = order[i];
    for (int rank = 14; rank >= 2; --rank) {
      if (d_.owner[suit][rank] != hand) continue;
      if (drawing()) {
        const bool lit = highlighted_cards[suit][rank] == 1 || highlighted_suits[hand][suit] == 1;
        draw_card_face(dc_, suit, rank, lit ? deck_highlighted : deck_normal, cx, y + 1, card_height, 1);
      }
      // Taken before cx advances, so the last card counts with its full width and not just with a
      // step.
      end = cx + card_width + 3;
      cx += step;
    }
  }
  return end;
}

// Places one hand, records where it went and widens right_. The recorded place is the one after
// squeezing, the same that the hand is drawn at.
void HandPainter::put(int hand, int x, int y) {
  // Squeezing moves the hand's start but leaves its cards at full size: with a left edge of 100
  // and a share of 0.75, x 300 becomes 250.
  if (place_.squeeze != 1.0) x = place_.x + static_cast<int>((x - place_.x) * place_.squeeze);
  extent_.hand_x[hand] = x;
  extent_.hand_y[hand] = y;
  const int top = pictures_ ? y + 5 : y;
  const int end = pictures_ ? picture_hand(hand, x, top) : text_hand(hand, x, top);
  right_ = std::max(right_, end);
  if (!doubled_) return;
  // Doubled pictures: the hand's area, one card high, stretched in place to
  // twice its width and height.
  const int width = right_ - x;
  // An empty hand has no area to stretch. The area is copied off first because source and target
  // share their top left corner and overlap.
  if (drawing() && width > 0) {
    const platform::Bitmap area = dc_.save_rect(Rect{x, top, right_, top + card_height});
    dc_.stretch_bitmap(Rect{x, top, x + 2 * width, top + 2 * card_height}, area,
                       Rect{0, 0, area.width(), area.height()});
  }
  // The extent doubles in the measuring pass too, outside the drawing test. For a single hand at x
  // 50 that ended at 120, the text goes on at 190.
  right_ = x + 2 * width;
  bottom_ = top + 2 * (bottom_ - top);
}

DiagramExtent HandPainter::paint() {
  const int L = place_.x;
  const int T = place_.y + static_cast<int>(0.3 * h_);
  // Starts as the bottom of a single hand at the top; the layouts below add the rows by which they
  // reach further down.
  bottom_ = pictures_ ? T + card_height + 5 : T + 4 * h_;
  right_ = L;
  if (d_.full_deal) {
    dc_.select_font(text_font);
    // Zeroed so that it measures 0 in the width sum below when no dealer is shown.
    char dealer_line[40] = {};
    // The seat must be checked before it indexes seat_names for the dealer's initial.
    const bool dealer_shown = sd_empty == 0 && valid_seat(declarer_hint_seat);
    if (dealer_shown) std::snprintf(dealer_line, sizeof dealer_line, dealer_format(), seat_names[declarer_hint_seat][0]);
    const bool vulnerability_shown = no_vulnerability == 0;
    const char* vulnerability = vulnerability_shown ? vulnerability_line() : "";
    if (drawing()) {
      dc_.set_background_mode(platform::BackgroundMode::transparent);
      dc_.set_text_colour(place_.text_colour);
      if (dealer_shown) dc_.text_out(L, T + 2, dealer_line);
      // Moves up into the dealer's row when that line is absent.
      if (vulnerability_shown) dc_.text_out(L, T + 2 + (dealer_shown ? h_ : 0), vulnerability);
    }
    const int widest = std::max(width_of(dc_, dealer_line), width_of(dc_, vulnerability));
    // The two lines count as the first thing at the left, so hands placed from right_ keep clear
    // of them.
    if (widest > 0) right_ = L + s_ + widest;
  }

  if (d_.positions == 1) {
    put(1, L, T);
  } else if (d_.positions == 2) {
    put(1, L, T);
    // The second hand starts five units down, leaving one free row below the four of the first.
    // With a unit of 20 the bottom moves from T + 80 to T + 180.
    put(2, L, T + 5 * h_);
    bottom_ += 5 * h_;
  } else if (d_.positions == 4) {
    const bool south = d_.given(1), west = d_.given(2), north = d_.given(3), east = d_.given(4);
    if (program_mode == 2 && west && east && !south && !north) {
      // A lesson's defenders side by side at the top.
      put(2, L, T);
      put(4, right_ + s_, T);
    } else {
      // West comes first because South, North and East may be placed from its right end; East
      // comes last so that it clears the widest of the others.
      if (west) put(2, L, T + 3 * h_);
      int south_x = L;
      if (south) {
        // South moves right of West only when North is there too; otherwise it keeps to the left
        // edge.
        south_x = west && north ? right_ + s_ : L;
        put(1, south_x, T + place_.south_rows * h_);
        // South's offset also lowers the bottom: the default of 6 rows plus its own 4 end at T +
        // 200 for a unit of 20.
        bottom_ += place_.south_rows * h_;
      } else if (north) {
        bottom_ += 3 * h_;
      }
      if (north) {
        int north_x = L;
        // North stands exactly above South. Using right_ here would push it past South, which has
        // already been placed.
        if (south && west) north_x = south_x;
        else if (!south && west) north_x = right_ + 2 * s_;
        put(3, north_x, T);
      }
      if (east) put(4, right_ + s_, T + 3 * h_);
    }
  }
  extent_.left = L;
  extent_.top = T;
  extent_.right = right_;
  extent_.bottom = bottom_ + 1;
  return extent_;
}

// ------------------------------------------------------------------ auctions

const char* opener_word() { return language_id == language_danish ? "Åbner"_cp1252 : "Opener"; }
const char* responder_word() { return language_id == language_danish ? "Svarer" : "Responder"; }

// Seats run from 1 to 4 and partners are two apart: 1 gives 3, 2 gives 4, 3 gives 1 and 4 gives 2.
int partner_of(int seat) { return (seat + 1) % 4 + 1; }

// Draws an auction as a grid whose row 0 holds the headings and whose calls start at row 1.
// paint() walks either the live grid or the written cells, lets cell() draw each call and works
// out the last row from where the walk stopped.
class AuctionPainter {
 public:
  AuctionPainter(Canvas& dc, const AuctionDiagram& a, const DiagramPlace& place) : dc_(dc), a_(a), place_(place) {
    words_ = auction_diagram_words(language_id);
    dc_.select_font(bold_table_font);
    columns_ = a.live ? 4 : a.columns;
    // The opener form makes both columns as wide as the longer heading, measured in the font
    // selected above. Other forms take a quarter of 40 percent of the page less 10, even with two
    // columns: a page edge at 800 gives 77.
    c_ = a.opener_form ? width_of(dc_, responder_word()) : static_cast<int>((place.page_right * 0.4 - 10) / 4);
    // Kept as a fraction and rounded only per row, so rounding errors do not add up down the grid.
    r_ = 1.1 * font_sizes[0] * (large_layout ? 1.28 : 1.0);
    L_ = place.x;
    T_ = place.in_box && place.box_top >= 0 ? place.box_top : place.y;
  }

  DiagramExtent paint();

 private:
  bool drawing() const { return place_.measuring == 0; }
  int row_y(int row) const { return T_ + static_cast<int>(row * r_); }
  int column_seat(int i) const;
  void headings();
  void cell(int column, int row, const AuctionCell& cell);
  void centred(int column, int y, std::string_view text);

  Canvas& dc_;
  const AuctionDiagram& a_;
  const DiagramPlace& place_;
  AuctionWords words_{};
  int columns_ = 4;
  int c_ = 0;
  double r_ = 0;
  int L_ = 0, T_ = 0;
};

// The seat a column heads (0 in the opener and responder form).
int AuctionPainter::column_seat(int i) const {
  // Zero tells headings() that no seat stands behind the column, so it is neither greyed nor
  // looked up by seat.
  if (a_.opener_form) return 0;
  if (columns_ == 2) return i == 0 ? a_.first_seat : partner_of(a_.first_seat);
  static const int four[4] = {2, 3, 4, 1};  // West, North, East, South
  return four[i];
}

void AuctionPainter::centred(int column, int y, std::string_view text) {
  const int w = width_of(dc_, text);
  dc_.text_out(L_ + column * c_ + (c_ - w) / 2, y, text);
}

void AuctionPainter::headings() {
  const int height = static_cast<int>(r_);
  for (int i = 0; i < columns_; ++i) {
    const int seat = column_seat(i);
    if (fa_flag) {
      // The side of the seat the column heads; by position where no seat heads it.
      const bool north_south = seat != 0 ? (seat == 1 || seat == 3) : (i % 2 == 1);
      // Columns without a seat go by position: the odd index counts as North-South, which is also
      // where North and South stand in the four-column form.
      const bool vulnerable = north_south ? ns_vulnerable != 0 : ew_vulnerable != 0;
      dc_.select_pen(platform::solid_pen(1, black));
      dc_.select_brush(platform::solid_brush(vulnerable ? rgb(255, 64, 64) : rgb(255, 255, 255)));
      // Boxes after the first start one pixel to the left so that neighbours share a border line.
      dc_.round_rect(Rect{L_ + i * c_ - (i > 0 ? 1 : 0), T_, L_ + (i + 1) * c_, T_ + height}, 5, 5);
    }
    const char* text = a_.opener_form ? (i == 0 ? opener_word() : responder_word()) : diagram_seat_heading(seat);
    Colour colour = black;
    // While one seat is revealed, the headings of the other seats turn grey.
    if (revealed_seat != 0 && seat != 0 && seat != revealed_seat) colour = rgb(192, 192, 192);
    int y = T_;
    dc_.select_font(bold_table_font);
    if (no_lines_flag) {
      // Replaces the grey as well, so this test must stay after the one for the revealed seat.
      colour = rgb(248, 233, 189);
      if (!large_layout) {
        dc_.select_font(title_font);
        y += 2;
      }
    }
    dc_.set_text_colour(colour);
    const int w = width_of(dc_, text);
    int x = L_ + i * c_ + (c_ - w) / 2;
    if (a_.opener_form && i == 1 && language_id == language_english) x -= 5;
    dc_.text_out(x, y, text);
  }
  dc_.select_font(bold_table_font);
}

// Draws one call in a column counted from 0 and a row counted from 1. The alert box is painted
// first, as its white fill would hide the call.
void AuctionPainter::cell(int column, int row, const AuctionCell& cell) {
  const int left = L_ + column * c_;
  if (cell.alert) {
    const int top = T_ + static_cast<int>(row * r_ + 0.15 * r_) - 1;
    dc_.select_pen(platform::solid_pen(1, black));
    dc_.select_brush(platform::solid_brush(rgb(255, 255, 255)));
    dc_.round_rect(Rect{left + 2, top, left + c_ - 4, top + static_cast<int>(r_) - 3}, 8, 8);
  }
  const int y = row_y(row) + (large_layout ? 3 : 0);
  dc_.select_font(bold_table_font);
  dc_.set_text_colour(black);
  switch (cell.kind) {
    case CellKind::empty: return;
    case CellKind::pass: centred(column, y, words_.pass); return;
    case CellKind::double_call: centred(column, y, words_.double_call); return;
    case CellKind::redouble: centred(column, y, words_.redouble); return;
    case CellKind::question: centred(column, y, "?"); return;
    case CellKind::bid: break;
  }
  // A level and its strain are centred as a pair.
  const char level = static_cast<char>('0' + cell.level);
  const int level_width = width_of(dc_, std::string_view(&level, 1));
  const char glyph = cell.strain > 0 ? suit_glyph(cell.strain) : 0;
  int strain_width;
  if (cell.strain == 0) {
    strain_width = width_of(dc_, words_.notrump);
  } else {
    // The glyph has to be measured in the font it is drawn with; the bold font is then selected
    // again for the level digit.
    dc_.select_font(box_suit_glyph_font);
    strain_width = width_of(dc_, std::string_view(&glyph, 1));
    dc_.select_font(bold_table_font);
  }
  // With a column of 77, a digit of 10 and a strain of 12 pixels, the pair starts 27 pixels into
  // the column.
  const int x = left + (c_ - level_width - strain_width) / 2;
  dc_.text_out(x, y, std::string_view(&level, 1));
  if (cell.strain == 0) {
    dc_.text_out(x + level_width, y, words_.notrump);
  } else {
    dc_.select_font(box_suit_glyph_font);
    dc_.set_text_colour(suit_colour(cell.strain));
    dc_.text_out(x + level_width, y - static_cast<int>(r_ / 4), std::string_view(&glyph, 1));
    dc_.select_font(bold_table_font);
    dc_.set_text_colour(black);
  }
}

// Translates a stored call. Levels 1 to 7 are bids whose call field is the strain, with values
// outside 1 to 4 read as notrump; at level 0 the same field tells pass, double and redouble apart.
AuctionCell grid_cell(int row, int column) {
  const AuctionCall& call = auction_grid[row][column];
  AuctionCell cell;
  if (call.level >= 1 && call.level <= 7) {
    cell.kind = CellKind::bid;
    cell.level = call.level;
    cell.strain = call.call >= 1 && call.call <= 4 ? call.call : 0;
  } else if (call.level == 0) {
    cell.kind = call.call == 1 ? CellKind::pass : call.call == 2 ? CellKind::double_call
                : call.call == 3 ? CellKind::redouble : CellKind::empty;
  }
  cell.alert = cell.kind != CellKind::empty && call_annotations[row][column][0] != 0;
  return cell;
}

DiagramExtent AuctionPainter::paint() {
  dc_.set_background_mode(platform::BackgroundMode::transparent);
  if (drawing()) headings();
  int stop_row = 1, stop_column = 0;
  bool question = false;
  bool over = false;
  if (a_.live) {
    // Three passes or a row of -1 mean that the auction has ended; this affects the row count at
    // the end.
    over = pass_count >= 3 || auction_row == -1;
    bool started = false;
    bool stopped = false;
    for (int row = 1; row <= 20 && !stopped; ++row) {
      for (int column = 1; column <= 4; ++column) {
        const AuctionCell cell = grid_cell(row, column);
        const bool next = row == auction_row && column == auction_column;
        // Stops at the place of the next call or at the first gap after a call. Empty cells before
        // the first call are skipped, since the dealer need not sit in the first column.
        if (next || (cell.kind == CellKind::empty && started)) {
          const bool to_find = a_.find_marked && revealed_seat != 0 && seat_to_act == revealed_seat &&
                               (next || pass_count < 3);
          if (to_find) {
            question = true;
            // The local variable cell hides the method of that name, hence the explicit this.
            if (drawing()) this->cell(column - 1, row, AuctionCell{CellKind::question, 0, 0, false});
          }
          stop_row = row;
          stop_column = column - 1;
          stopped = true;
          break;
        }
        if (cell.kind == CellKind::empty) continue;  // before the first call
        started = true;
        if (drawing()) this->cell(column - 1, row, cell);
      }
    }
    // An empty grid with no next call ends at its last row.
    if (!stopped) {
      stop_row = 20;
      stop_column = 3;
    }
  } else {
    for (int i = 0; i < a_.cell_count; ++i) {
      const AuctionCell& c = a_.cells[i];
      if (c.kind == CellKind::question) question = true;
      // Written cells fill the grid row by row: with four columns, cell 5 lands in column 1 of row
      // 2.
      if (drawing()) cell(i % columns_, 1 + i / columns_, c);
    }
    // The place after the last cell: 6 cells in four columns stop at row 2, column 2, while 8
    // cells stop at row 3, column 0.
    stop_row = 1 + a_.cell_count / columns_;
    stop_column = a_.cell_count % columns_;
  }
  int last_row = stop_row;
  // A stop in column 0 means that the row is still empty, so it is not counted, unless there is a
  // question mark or a live auction has ended.
  if (stop_column == 0 && stop_row > 1 && !question && !(a_.live && over)) --last_row;
  if (a_.live && over && auction_rows >= 1) last_row = std::min(last_row, auction_rows);

  DiagramExtent extent;
  extent.left = L_;
  extent.top = T_;
  extent.right = L_ + columns_ * c_;
  // One is added for the headings: two rows of calls at 22 pixels end 66 below the top.
  extent.bottom = T_ + static_cast<int>((last_row + 1) * r_);
  extent.last_row = last_row;
  return extent;
}

}  // namespace

const char* diagram_seat_heading(int seat) {
  // Shift-JIS "南", "西", "北", "東" for South, West, North, East.
  static const char* const japanese[5] = {"", "\x93\xEC", "\x90\xBC", "\x96\x6B", "\x93\x8C"};
  // Also keeps a seat outside 1 to 4 from indexing the name tables.
  if (seat < 1 || seat > 4) return "";
  return language_id == language_japanese ? japanese[seat] : seat_names[seat];
}

// The words point to string literals, so the result can be copied and kept without owning
// anything.
AuctionWords auction_diagram_words(int language) {
  switch (language) {
    case language_danish: return {"ut", "Pas", "Dbl", "Rdbl"};
    case language_dutch: return {"SA", "Pas", "Dbl", "Rdbl"};
    case language_french: return {"SA", "Passe", "Dbl", "Rdbl"};
    case language_german: return {"SA", "Passe", "Ktr", "Rktr"};
    case language_italian: return {"SA", "Passo", "X", "XX"};
    case language_swedish: return {"NT", "Pass", "D", "RD"};
    case language_polish: return {"BA", "Pas", "Dbl", "Rdbl"};
    // Shift-JIS: "ノートランプ", "パス", "ダブル", "リダブル".
    case language_japanese:
      return {"\x83\x6D\x81\x5B\x83\x67\x83\x89\x83\x93\x83\x76", "\x83\x70\x83\x58",
              "\x83\x5F\x83\x75\x83\x8B", "\x83\x8A\x83\x5F\x83\x75\x83\x8B"};
    default: return {"NT", "Pass", "Dbl", "Rdbl"};
  }
}

DiagramExtent draw_hand_diagram(platform::Canvas& dc, const char* text, int length, const DiagramPlace& place) {
  const HandDiagram d = read_hand_diagram(text, length);
  // The doubled form also counts as pictures, because put() stretches an area one card high. The
  // reader's option matters only when the diagram leaves the form open.
  const bool pictures = d.form == HandForm::pictures || d.form == HandForm::doubled ||
                        (d.form == HandForm::by_option && pictures_of_cards == 1);
  HandPainter painter(dc, d, place, pictures, d.form == HandForm::doubled);
  return painter.paint();
}

DiagramExtent draw_auction_diagram(platform::Canvas& dc, const char* text, int length, const DiagramPlace& place) {
  // The painter keeps a reference to this local, which lives until paint() has returned its extent
  // by value.
  const AuctionDiagram a = read_auction_diagram(text, length);
  AuctionPainter painter(dc, a, place);
  return painter.paint();
}
