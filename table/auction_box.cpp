// The auction box: a header of the four seats from the one on the left,
// clockwise, the calls of the grid under it (explained calls highlighted,
// the hovered or last explanation in a bubble) and the scroll arrows.
#include "table/auction_box.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "deals/deal_model.h"
#include "deals/opener.h"
#include "deals/play_messages.h"
#include "script/token_state.h"
#include "shell/languages.h"
#include "shell/settings_files.h"
#include "table/bidding_box.h"
#include "table/card_flight.h"
#include "table/play_window.h"
#include "table/table_fonts.h"
#include "table/table_geometry.h"
#include "table/table_input.h"

// Lays out, hit-tests and paints the auction. auction_cells walks the grid and gives the visible
// cells; draw_auction_box paints from that list and annotated_cell_at searches it, and the two
// agree on one number for a hovered cell, display row x 20 + display column. Painting goes from
// back to front: header and body, highlights and calls, the bubble, then the arrows, so a later
// step may cover an earlier one. draw_arrow records where an arrow went and sets its shown flag;
// the painters here do not reset those flags, so stale ones must be cleared elsewhere.
platform::Rect scroll_arrow_rects[4];
int scroll_arrow_shown[4];
platform::Rect second_list_rect;
int second_list_first_row = 1;
int second_list_rows_visible = 0;
int second_list_rows_needed = 0;

namespace {

using platform::Canvas;
using platform::Colour;
using platform::Rect;
using platform::rgb;

constexpr Colour black = rgb(0, 0, 0);
constexpr Colour white = rgb(255, 255, 255);

// Any value other than 1 means hands shown as text; the box then gets thicker borders and its
// contents move in by a pixel.
bool text_hands() { return pictures_of_cards != 1; }

// The box stands centred above the table before play.
bool box_centred() {
  return pictures_of_cards == 1 && play_state() < 1 && card_motion_busy == 0 && program_mode != 1;
}

// auction_cells starts its rows at the header's bottom, so a change here moves the calls and their
// hit areas too. With big_cards_active off and the box at top 0, a card_height of 96 gives 22;
// otherwise the header is one auction row high.
int header_height() {
  if (big_cards_active == 1) return auction_row_height;
  return auction_box_rect.top == 0 ? card_height - 74 : auction_row_height;
}

// In text mode the top moves down a pixel but the bottom stays, so the rows below start at the
// same place in both modes.
Rect header_rect() {
  const Rect& box = auction_box_rect;
  return {box.left, box.top + (text_hands() ? 1 : 0), box.right, box.top + header_height()};
}

// Both fields must be zero: a pass, double or redouble has level 0 too and differs from an empty
// cell by its call alone.
bool cell_empty(int row, int column) {
  const AuctionCall& c = auction_grid[row][column];
  return c.level == 0 && c.call == 0;
}

bool auction_shown() { return hide_auction != 1 && no_auction != 1; }

void outlined(Canvas& dc, const Rect& r, Colour fill, int pen_width, bool outline = true) {
  // The null pen drops the border but the fill is still painted.
  dc.select_pen(outline ? platform::solid_pen(pen_width, black) : platform::null_pen());
  dc.select_brush(platform::solid_brush(fill));
  dc.rectangle(r);
}

void rounded(Canvas& dc, const Rect& r, Colour fill, int corner, bool outline = true) {
  dc.select_pen(outline ? platform::solid_pen(1, black) : platform::null_pen());
  dc.select_brush(platform::solid_brush(fill));
  dc.round_rect(r, corner, corner);
}

// ---------------------------------------------------------------- header
void draw_header(Canvas& dc) {
  const Rect& box = auction_box_rect;
  const int pen = text_hands() ? 2 : 1;
  const bool plain = no_lines_flag == 1;
  Rect header = header_rect();
  outlined(dc, header, plain ? rgb(102, 0, 39) : white, pen, !plain);
  // The body starts one pixel above the header's bottom so that the two borders overlap instead of
  // doubling.
  Rect body{box.left, header.bottom - 1, box.right, box.bottom};
  outlined(dc, body, auction_brush.colour, pen, !plain);

  dc.select_font(box_centred() ? bold_table_font : title_font);
  const int last_right = box.right - (text_hands() ? 2 : 1);
  for (int i = 0; i < 4; ++i) {
    // Columns 0 to 3 ask for screen positions 2, 3, 4 and 1, which puts the seat at position 1 in
    // the last column.
    int seat = screen_to_seat(i == 3 ? 1 : i + 2);
    Rect cell{box.left + i * auction_column_width, header.top, box.left + (i + 1) * auction_column_width,
              header.bottom};
    // Four column widths need not add up to the box width, so the last cell is stretched or cut to
    // end at the inner edge.
    if (i == 3) cell.right = last_right;
    if (fa_flag == 1) {
      // Seats 1 and 3 take the first side's vulnerability, the other two the second's.
      bool vulnerable = (seat == 1 || seat == 3) ? ns_vulnerable == 1 : ew_vulnerable == 1;
      outlined(dc, cell, vulnerable ? red_brush_colour : white, 1);
    }
    Colour text = black;
    if (plain)
      text = rgb(248, 233, 189);
    else if (revealed_seat > 0 && revealed_seat != seat)
      text = rgb(191, 191, 191);
    dc.set_text_colour(text);
    // The check guards the index into seat_names; a seat that fails it leaves its header cell
    // without a name.
    if (valid_seat(seat))
      dc.draw_text(seat_names[seat], cell, platform::text_center | platform::text_vcenter | platform::text_single_line);
  }
}

// ---------------------------------------------------------------- explanation bubble
// The cell whose explanation shows when no cell is hovered: the last call
// made, that is the cell before the next call's place, or once the auction
// is over the last call of the last row.
bool last_call_cell(int* row, int* column) {
  // The next call's place is known, so the last call is one step back: from row 3, column 1 to row
  // 2, column 4. If the auction starts in column 3 and nothing is called yet, this gives row 1,
  // column 2, a cell auction_cells does not return, so no bubble appears.
  if (auction_row >= 1 && auction_row <= 20 && auction_column >= 1 && auction_column <= 4) {
    *row = auction_row;
    *column = auction_column - 1;
    if (*column < 1) {
      *column = 4;
      *row -= 1;
    }
    // Stepping back from row 1, column 1 gives row 0, which means no call has been made.
    return *row >= 1;
  }
  // No next place: search backwards from the last row for a filled cell. The clamp keeps the row
  // inside the 20 rows used here.
  int r = std::clamp(auction_rows, 0, 20);
  for (; r >= 1; --r)
    for (int c = 4; c >= 1; --c)
      if (!cell_empty(r, c)) {
        *row = r;
        *column = c;
        return true;
      }
  return false;
}

// A line of an explanation: text runs and suit symbols ("@S", "@h" ...).
struct Piece {
  std::string text;
  // 0 for a text run, otherwise 1 to 4 in the order S, H, D, C, the order suit_glyphs uses.
  int suit = 0;
  int width = -1;  // measured once
};

// Splits at each "@" followed by a suit letter: "4@S ok" becomes the text "4", suit 1 and the text
// " ok". An "@" before another character, or at the end, stays as ordinary text.
std::vector<Piece> pieces_of(const std::string& line) {
  std::vector<Piece> out;
  std::string run;
  for (size_t i = 0; i < line.size(); ++i) {
    int suit = 0;
    if (line[i] == '@' && i + 1 < line.size()) {
      // Upper-casing lets "@h" and "@H" mean the same; the cast is needed because toupper is
      // undefined for negative char values.
      const char* p = std::strchr("SHDC", std::toupper(static_cast<unsigned char>(line[i + 1])));
      if (p != nullptr && *p != '\0') suit = static_cast<int>(p - "SHDC") + 1;
    }
    if (suit == 0) {
      run += line[i];
      continue;
    }
    if (!run.empty()) out.push_back({run, 0});
    run.clear();
    out.push_back({"", suit});
    // Skips the suit letter as well, since the loop itself steps over just the "@".
    ++i;
  }
  if (!run.empty()) out.push_back({run, 0});
  return out;
}

// Selects a font when it has to measure, but not when the width is already stored, so a caller
// must select the font itself before drawing.
int piece_width(Canvas& dc, Piece& piece) {
  if (piece.width >= 0) return piece.width;
  char glyph[2] = {suit_glyph(piece.suit), 0};
  dc.select_font(piece.suit == 0 ? list_font : cell_suit_glyph_font);
  piece.width = dc.text_extent(piece.suit == 0 ? std::string_view(piece.text) : std::string_view(glyph)).width;
  return piece.width;
}

// Works in two passes: the first measures the lines to size the bubble, the second draws them with
// the stored widths.
void draw_bubble(Canvas& dc, const AuctionCell& cell) {
  std::string lines[5];
  int count = explanation_lines(call_annotations[cell.row][cell.column], lines);
  if (count == 0) return;
  std::vector<Piece> pieces[5];
  int widest = 0;
  for (int i = 0; i < count; ++i) {
    pieces[i] = pieces_of(lines[i]);
    int w = 0;
    for (Piece& p : pieces[i]) w += piece_width(dc, p);
    widest = std::max(widest, w);
  }
  const int line_height = font_sizes[2] + 5;
  int right = cell.rect.right;
  // The bubble is aligned to the cell's right edge. The 6 is a margin of 3 on both sides, matching
  // the text start at left + 3.
  int left = right - 6 - widest;
  // A bubble that would leave the window on the left is moved, not narrowed: right 80 and widest
  // 100 give left -26, so it becomes 5 to 111.
  if (left < 0) {
    left = 5;
    right = left + 6 + widest;
  }
  Rect bubble{left, cell.rect.bottom - 2, right, cell.rect.bottom - 2 + count * line_height};
  const bool plain = no_lines_flag == 1;
  rounded(dc, bubble, plain ? white : slate_brush.colour, 8, !plain);
  // The script's colour applies in the style without lines and when one is set; red suits keep
  // their red in either case.
  const Colour text = plain && colour_index != -1 ? drawing_colour(script_colour(colour_index)) : black;
  for (int i = 0; i < count; ++i) {
    int x = bubble.left + 3;
    int top = bubble.top + i * line_height;
    for (Piece& p : pieces[i]) {
      int w = piece_width(dc, p);
      Rect r{x, top, x + w, top + line_height};
      if (p.suit == 0) {
        dc.select_font(list_font);
        dc.set_text_colour(text);
        dc.draw_text(p.text, r, platform::text_left | platform::text_vcenter | platform::text_single_line);
      } else {
        dc.select_font(cell_suit_glyph_font);
        dc.set_text_colour(is_red_suit(p.suit) ? rgb(255, 0, 0) : text);
        char glyph[2] = {suit_glyph(p.suit), 0};
        // The symbol is lifted by a quarter of the font size to sit level with the text: 4 pixels
        // for size 16.
        r.top -= font_sizes[2] / 4;
        r.bottom -= font_sizes[2] / 4;
        dc.draw_text(glyph, r, platform::text_left | platform::text_vcenter | platform::text_single_line);
      }
      x += w;
    }
  }
}

// ---------------------------------------------------------------- arrows
void draw_arrow(Canvas& dc, int index, const Rect& square, bool up) {
  outlined(dc, square, white, 1);
  bool hovered = scroll_arrow_hover == index;
  bool pressed = scroll_arrow_press == index;
  // Full highlight needs both hover and press; a pressed arrow the pointer has left falls back to
  // light grey. The black pen chosen by outlined stays selected and edges the triangle.
  Colour fill = hovered && pressed ? auction_brush.colour : (hovered || pressed) ? light_grey : black;
  dc.select_brush(platform::solid_brush(fill));
  Rect in{square.left + 4, square.top + 4, square.right - 4, square.bottom - 4};
  int mid = (in.left + in.right) / 2;
  platform::Point tri[3];
  if (up) {
    tri[0] = {mid, in.top};
    tri[1] = {in.right, in.bottom};
    tri[2] = {in.left, in.bottom};
  } else {
    tri[0] = {in.left, in.top};
    tri[1] = {in.right, in.top};
    tri[2] = {mid, in.bottom};
  }
  dc.polygon(tri, 3);
  scroll_arrow_shown[index] = 1;
  scroll_arrow_rects[index] = square;
}

}  // namespace

// "a~b" gives two lines, and "a~" also gives two, the second empty. Null or empty text gives 0 and
// leaves the array untouched.
int explanation_lines(const char* text, std::string lines[5]) {
  if (text == nullptr || text[0] == '\0') return 0;
  int count = 0;
  std::string line;
  for (const char* p = text;; ++p) {
    if (*p == '~' || *p == '\0') {
      lines[count++] = line;
      line.clear();
      // The array holds five lines, so text after the fifth is dropped.
      if (*p == '\0' || count == 5) break;
    } else if (line.size() < 99) {
      line += *p;
    }
  }
  return count;
}

int auction_cells(AuctionCell cells[80]) {
  int n = 0;
  if (auction_row_height <= 0 || auction_column_width <= 0) return 0;
  const int d = auction_column_shift();
  const Rect header = header_rect();
  int row = 1;
  // The first row begins at the opening caller's column, later rows at 1. A start column outside 1
  // to 4 counts as 1.
  int column = auction_start_column >= 1 && auction_start_column <= 4 ? auction_start_column : 1;
  for (; row <= 20 && n < 80; ++row, column = 1) {
    for (; column <= 4; ++column) {
      bool question = false;
      // The first empty cell ends the auction. With call_question_mark set, that cell is still
      // added as the "?" cell and the walk ends after it.
      if (cell_empty(row, column)) {
        if (call_question_mark != 1) return n;
        question = true;
      }
      int display_row = auction_display_row(row, column, d);
      // Returns rather than skips, which relies on display rows not decreasing along the walk.
      if (display_row >= first_auction_row + auction_rows_visible) return n;
      // Rows scrolled off above the box are walked but not stored.
      if (display_row >= first_auction_row) {
        AuctionCell& cell = cells[n++];
        cell.row = row;
        cell.column = column;
        cell.display_row = display_row;
        cell.display_column = auction_display_column(column, d);
        int left = auction_box_rect.left + (cell.display_column - 1) * auction_column_width;
        // The first visible display row lies directly under the header: with first_auction_row 3,
        // display row 5 is two row heights lower.
        int top = header.bottom + (display_row - first_auction_row) * auction_row_height;
        cell.rect = {left, top, left + auction_column_width, top + auction_row_height};
        cell.question = question ? 1 : 0;
      }
      if (question) return n;
    }
  }
  return n;
}

// Display row 3, column 2 gives 62. Columns stay below 20, so two cells cannot share a number; the
// painter compares annotation_hover with the same formula.
int annotated_cell_at(int x, int y) {
  if (!auction_shown()) return -1;
  AuctionCell cells[80];
  int n = auction_cells(cells);
  for (int i = 0; i < n; ++i)
    if (!cells[i].question && cells[i].rect.contains(x, y) && call_annotations[cells[i].row][cells[i].column][0])
      return cells[i].display_row * 20 + cells[i].display_column;
  return -1;
}

void draw_auction_box(Canvas& dc) {
  if (!auction_shown()) return;
  draw_header(dc);
  AuctionCell cells[80];
  const int n = auction_cells(cells);
  const bool plain = no_lines_flag == 1;
  for (int i = 0; i < n; ++i) {
    const AuctionCell& cell = cells[i];
    // The highlight is painted before the call, which would otherwise be covered.
    if (!cell.question && call_annotations[cell.row][cell.column][0]) {
      bool hovered = annotation_hover == cell.display_row * 20 + cell.display_column;
      int above = box_centred() && cell.row == 1 ? 1 : 2;
      Rect mark{cell.rect.left, cell.rect.top - above, cell.rect.right, cell.rect.bottom - 1};
      rounded(dc, mark, plain ? white : hovered ? slate_brush.colour : light_grey, 8, !plain);
    }
    if (cell.question)
      draw_call(dc, cell.rect, 0, 6, 1);
    else
      draw_call(dc, cell.rect, auction_grid[cell.row][cell.column].level, auction_grid[cell.row][cell.column].call, 1);
  }
  // The bubble of the hovered cell, else of the last call made.
  int row = 0, column = 0;
  // The last call stands in when nothing is hovered, so at most one bubble is drawn. The separate
  // loop lets it lie over the calls in the rows below.
  bool have_last = annotation_hover < 0 && last_call_cell(&row, &column);
  for (int i = 0; i < n; ++i) {
    const AuctionCell& cell = cells[i];
    if (cell.question || !call_annotations[cell.row][cell.column][0]) continue;
    bool hovered = annotation_hover == cell.display_row * 20 + cell.display_column;
    if (hovered || (have_last && cell.row == row && cell.column == column)) draw_bubble(dc, cell);
  }
  draw_scroll_arrows(dc, 0);
}

void draw_scroll_arrows(Canvas& dc, int selector) {
  const bool text = text_hands();
  const Rect& box = selector == 0 ? auction_box_rect : second_list_rect;
  const int first = selector == 0 ? first_auction_row : second_list_first_row;
  const int visible = selector == 0 ? auction_rows_visible : second_list_rows_visible;
  const int needed = selector == 0 ? auction_rows_needed : second_list_rows_needed;
  const int size = auction_row_height;
  if (box.empty() || size <= 0) return;
  const int right = box.right - (text ? 1 : 0);
  // Arrow indexes come in pairs, up then down: 0 and 1 for the auction box, 2 and 3 for the second
  // list.
  const int up = selector == 0 ? 0 : 2;
  if (first > 1) {
    int top = box.top + size - 1 + (text ? 2 : 0);
    draw_arrow(dc, up, {right - size, top, right, top + size}, true);
  }
  if (first + visible < needed) {
    int bottom = box.bottom - (text ? 1 : 0);
    draw_arrow(dc, up + 1, {right - size, bottom - size, right, bottom}, false);
  }
}
