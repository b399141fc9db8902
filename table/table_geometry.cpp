// Table geometry: the play state, the seat rotation, hand and trick-card
// positions and the auction box layout. Every number follows from the layout
// numbers of the table window and the card size; nothing here draws.
#include "table/table_geometry.h"

#include <algorithm>

#include "deals/declarer_play.h"
#include "deals/deal_model.h"
#include "deals/opener.h"
#include "deals/play_messages.h"
#include "script/script_engine.h"
#include "script/token_state.h"
#include "shell/options.h"
#include "table/card_flight.h"
#include "table/play_window.h"
#include "table/repaint.h"
#include "table/table_fonts.h"

// Turns the game state and window size into pixel positions for hands, trick cards and the auction
// box. Seats are first mapped to screen positions (1 bottom, 2 left, 3 top, 4 right) through
// play_state and choose_top_seat, and the position functions then work per screen position.
// Results are recomputed from shared globals on each call; short_table and top_seat are refreshed
// on the way, so compute_short_table has to run before short_table is read. auction_box_layout
// returns nothing and leaves its result in the auction variables below.
int short_table = 1;
int top_seat = 3;

platform::Rect auction_box_rect;
int auction_row_height = 20;
int auction_column_width = 62;
int auction_rows_needed = 1;
int auction_rows_visible = 6;

namespace {

// The large layout shows a fixed play area when the deal is small or the
// page text is shown.
bool large_small_deal() { return large_layout == 1 && (big_deal != 1 || text_mode == 1); }

// While this holds, seat numbers and screen positions are the same and top_seat is not updated.
bool seats_fixed() { return seat_at_bottom == 1 || movie_shown == 1 || sr_flag == 1; }

// Counts either the cards dealt or those still held. An invalid seat counts 0, which gives its
// hand a width of 0.
int cards_shown_for(int seat) {
  if (!valid_seat(seat)) return 0;
  int n = 0;
  bool dealt = show_count == 1 || (show_played_cards == 1 && seat_visibility[seat] == -1);
  for (int suit = 1; suit <= 4; ++suit) n += dealt ? start_length[seat][suit] : suit_length[seat][suit];
  return n;
}

// The opening lead is flying from the left hand to the trick.
bool opening_lead_flying() { return current_trick == 1 && trick_position == 2 && flight_type == flight_hand_to_trick; }

}  // namespace

// Returns -1 while there is no finished auction with a contract (even a one-level contract needs 7
// tricks), 0 until the first card is played, and 1 after that. The lead test comes early so that a
// lead still in flight counts as 0.
int play_state() {
  if (movie_shown == 1 && program_mode == 1) return 1;
  if (opening_lead_in_flight == 1) return 0;
  if (pass_count < 3 || tricks_needed < 7) return -1;
  if (current_trick > 1 || trick_position > 1) return 1;
  return 0;
}

int is_red_suit(int suit) { return (suit == 2 || suit == 3) ? 1 : 0; }

// The table has its full height only for a big deal with no movie shown, and with page text only
// in program mode 1 when movies are not allowed.
int compute_short_table() {
  short_table = ((text_mode == 1 && program_mode != 1) || movie_shown == 1 || big_deal != 1 ||
                 (text_mode == 1 && movie_allowed == 1 && program_mode == 1))
                    ? 1
                    : 0;
  return short_table;
}

namespace {
int choose_top_seat() {
  int top;
  int state = play_state();
  if (seat_at_bottom == 2 || state == -1) {
    top = 3;
  } else if (state == 1) {
    top = dummy;
  } else {
    top = partner_of(declarer);
  }
  // Without a valid dummy or declarer seat the top falls back to 3, so the callers can rely on a
  // seat from 1 to 4.
  if (top <= 0 || top > 4) top = 3;
  return top;
}
}  // namespace

// With seat 4 on top, seat 2 is at the bottom, seat 1 on the right and seat 3 on the left.
// screen_to_seat is the inverse and must change together with this.
int seat_to_screen(int seat) {
  if (!valid_seat(seat)) return 0;
  if (seats_fixed()) return seat;
  top_seat = choose_top_seat();
  if (seat == top_seat) return 3;
  if (seat == partner_of(top_seat)) return 1;
  if (seat == next_seat(top_seat)) return 4;
  return 2;
}

int screen_to_seat(int position) {
  if (position < 1 || position > 4) return 0;
  if (seats_fixed()) return position;
  top_seat = choose_top_seat();
  switch (position) {
    case 3: return top_seat;
    case 1: return partner_of(top_seat);
    case 2: return top_seat == 1 ? 4 : top_seat - 1;
    default: return next_seat(top_seat);
  }
}

int table_drawing_height() {
  compute_short_table();
  if (large_small_deal()) return play_area_height() + 2;
  if (short_table) return bottom_strip_y;
  return client_height() - toolbar_height;
}

int table_bottom() {
  compute_short_table();
  if (large_small_deal()) return play_area_height() + 2;
  if (short_table) return bottom_strip_y + 1;
  return client_height() - toolbar_height;
}

// Integer arithmetic: a card 71 wide gives 1278 / 100 = 12, plus 1, so 13 pixels between cards, or
// 15 at a table width of 1024.
int hand_card_step() {
  int s = card_width * 18 / 100 + big_cards_active + 1;
  if (table_width == 1024) s += 2;
  if (large_layout == 1 && big_cards_active == 0) s += 1;
  return s;
}

namespace {

// hand_position for hands drawn as card pictures.
int picture_hand_position(int position, int what) {
  int W = client_width();
  // This call also refreshes short_table, which the margin and the side hands below depend on.
  int H = table_drawing_height();
  int seat = screen_to_seat(position);
  // what 0, 1 and 2 ask for x, y and width with the cards now shown; 3, 4 and 5 ask the same for a
  // full hand of 13.
  int n = what <= 2 ? cards_shown_for(seat) : 13;
  int field = what % 3;
  int s = hand_card_step();
  int width = n > 0 ? s * (n - 1) + card_width : 0;
  int full = 12 * s + card_width;
  int m = 5;
  if (big_cards_active == 1 || (short_table == 1 && large_layout == 0)) m = 0;
  if (field == 2) return width;
  switch (position) {
    case 1:
      if (field == 0) return (W - width) / 2;
      return H - card_height - m + (big_cards_active ? 0 : 1);
    case 2:
      // Centres a shorter hand in the space of 13 cards. With step 13 and card width 71 that space
      // is 227; five cards take 123, so x is 52 plus the margin.
      if (field == 0) return (full - width) / 2 + m;
      return short_table ? (H - card_height) / 2 : H / 2;
    case 4:
      if (field == 0) return W - full + (full - width) / 2 - m;
      return short_table ? (H - card_height) / 2 : H / 2;
    case 3: {
      if (field == 0) return (W - width) / 2;
      if (what == 4) return m;
      bool dummy_on_top = dummy > 0 && seat_to_screen(dummy) == 3;
      // The top hand stays at the margin until play is under way and the opening lead has landed;
      // otherwise it moves down by part of a card's height.
      if (play_state() < 1 || opening_lead_flying() ||
          ((seat_at_bottom > 0 || sr_flag == 1) && !dummy_on_top))
        return m;
      if (big_cards_active) return card_height - card_covered_height + m;
      return card_height - 74 + m + (m == 0 ? 1 : 0);
    }
    default:
      return 0;
  }
}

}  // namespace

int hand_position(int position, int what) {
  if (pictures_of_cards == 1) return picture_hand_position(position, what);
  compute_short_table();
  int W = client_width();
  int field = what % 3;

  // Text hands: boxes of five rows (the name row and four suits).
  int width = (W - 20) / 3;
  int m = 5;
  int Hp = client_height() - toolbar_height;
  int B = Hp;
  bool short_rows = short_table == 1;
  if (large_small_deal()) {
    Hp = B = play_area_height() + 2;
    short_rows = false;
  } else if (short_table) {
    B = bottom_strip_y;
  }
  // Row height is a fifth of 40 percent of the height: 620 gives 600 x 4 / 10 / 5 = 48. A short
  // table loses 30 over five rows, so 42.
  int r = ((Hp - 4 * m) * 4 / 10 - (short_rows ? 30 : 0)) / 5;
  if (field == 2) return width;
  switch (position) {
    case 1: return field == 0 ? (W - width) / 2 : B - 5 * r - m;
    case 2: return field == 0 ? m : (B - 5 * r) / 2;
    case 3: return field == 0 ? (W - width) / 2 : m;
    case 4: return field == 0 ? W - width - m : (B - 5 * r) / 2;
    default: return 0;
  }
}

int trick_card_position(int position, int want_y) {
  int W = client_width();
  compute_short_table();
  int H;
  bool is_short = short_table == 1;
  if (large_small_deal()) {
    H = play_area_height() + 1;
    is_short = false;
  } else if (short_table) {
    H = bottom_strip_y;
  } else {
    H = client_height() - toolbar_height;
  }
  int cx = W / 2 - 35;
  int cy = H / 2 - (is_short ? 48 : 0);
  int k = is_short ? 6 : 4;
  // The bottom hand's top, in card-picture geometry whatever the view.
  int bottom_top = picture_hand_position(1, 4);
  int left_top = picture_hand_position(2, 4);
  // Replaces the centre computed from H, so on a short table the trick follows the bottom hand.
  if (is_short) cy = bottom_top - 117;
  if (big_cards_active == 1) {
    if (dummy > 0 && seat_to_screen(dummy) == 3) {
      // The bottom trick card is the lowest, at cy + 96 / k; cy is raised until that card ends 3
      // pixels above the bottom hand.
      if (cy + 96 / k + card_height > bottom_top - 3) cy = bottom_top - 3 - 96 / k - card_height;
    } else {
      cy = left_top + 5;
    }
  }
  int x = cx, y = cy;
  switch (position) {
    case 1: x = cx + 5; y = cy + 96 / k; break;
    case 3: x = cx - 5; y = cy - 96 / k; break;
    // Integer division gives a sideways offset of 23 normally and 35 in the large layout.
    case 2: x = cx - 71 / (3 - large_layout); y = cy + 5; break;
    case 4: x = cx + 71 / (3 - large_layout); y = cy - 5; break;
    default: break;
  }
  return want_y ? y : x;
}

// Display row (1-based) of a grid cell under the column shift d, less one
// when the dealer's column wraps so that the first display row is never empty.
int auction_display_row(int row, int column, int d) {
  // With shift 2 and start column 4, cell (1, 4) has linear index 5 and falls in row 2; the
  // correction brings it back to row 1.
  int linear = (row - 1) * 4 + (column - 1) + d;
  int r = linear / 4 + 1;
  if (auction_start_column >= 1 && auction_start_column + d > 4) r -= 1;
  return r;
}
int auction_display_column(int column, int d) { return (column - 1 + d) % 4 + 1; }

// The shift that puts the left-hand player's calls in display column 1. Grid column 1 belongs to
// seat 2, so no shift is needed when that seat is on the left.
int auction_column_shift() {
  switch (screen_to_seat(2)) {
    case 2: return 0;  // West on the left
    case 1: return 1;  // South
    case 3: return 3;  // North
    case 4: return 2;  // East
    default: return 0;
  }
}

void auction_box_layout() {
  int W = client_width();
  compute_short_table();
  int d = auction_column_shift();
  int state = play_state();

  // Rows to show.
  int R = 0;
  // Keeps the row index within the 20 rows scanned below; 0 means no calls yet.
  int last_row = std::clamp(auction_rows, 0, 20);
  if (last_row >= 1) {
    int last_column = 0;
    for (int c = 4; c >= 1; --c) {
      if (auction_grid[last_row][c].level != 0 || auction_grid[last_row][c].call != 0) {
        last_column = c;
        break;
      }
    }
    R = last_column > 0 ? auction_display_row(last_row, last_column, d) : auction_display_row(last_row, 1, d);
  }
  if (pass_count != 3 && program_mode != 1 && card_motion_busy == 0 && movie_shown == 0 &&
      auction_row >= 1 && auction_row <= 20 && auction_column >= 1 && auction_column <= 4) {
    R = auction_display_row(auction_row, auction_column, d);
    int next_column = auction_display_column(auction_column, d);
    // Makes room for the passes that could still end the auction: with no passes and the next call
    // in column 3, the third pass would land in column 5, so a row is added.
    if (next_column + (2 - pass_count) > 4) R += 1;
  }
  if (R < 0) R = 0;
  auction_rows_needed = R + 1;

  bool pictures = pictures_of_cards == 1;
  bool page_movie = text_mode == 1 && movie_allowed == 1;
  int left, right;
  // Before play the box stands between the side hands: a width of 1000 gives 309 to 692 and
  // columns of 95. Otherwise it goes to the right-hand panel.
  if (pictures && card_motion_busy == 0 && state < 1 && program_mode != 1 && !page_movie) {
    left = W * 3 / 10 + 9;
    right = W * 7 / 10 - 8;
    if (big_cards_active) {
      left += 20;
      right -= 20;
    }
    auction_row_height = font_sizes[0] * 11 / 10;
  } else {
    left = panel_x - 1;
    right = W;
    auction_row_height = font_sizes[2];
    if (large_layout == 1 && (big_deal == 1 || big_cards_active == 1)) auction_row_height += 4;
  }
  auction_column_width = (right - left) / 4;

  int top, height;
  // True only until the first card is played, as trick and position both start at 1.
  bool before_cards = current_trick + trick_position <= 2;
  if (pictures && before_cards && program_mode != 1 && movie_shown == 0 && card_motion_busy == 0) {
    auction_rows_visible = 9;
    height = std::min(auction_rows_needed, 10) * auction_row_height;
    int area;
    if (large_layout == 1)
      area = 519;
    else if (big_deal != 1 || movie_allowed == 1 || text_mode == 1)
      area = bottom_strip_y;
    else
      area = client_height() - 2 * toolbar_height;
    top = (area - height) / 2;
  } else {
    top = 0;
    int extra = 0;
    auction_rows_visible = pictures ? 6 : 5;
    if (big_deal == 1 && movie_allowed == 0 && text_mode == 0) {
      auction_rows_visible = pictures ? 10 : 7;
      if (!pictures) extra = 2;
    }
    int shown = std::min(R, auction_rows_visible);
    if (big_cards_active)
      height = (shown + 1) * auction_row_height + extra;
    else
      height = (card_height - 74) + shown * auction_row_height + extra;
  }
  auction_box_rect = {left, top, right, top - 1 + height};

  // Scrolls back when rows would be left blank at the end: 9 rows needed, 6 visible and first row
  // 5 give first row 3.
  if (auction_rows_needed < first_auction_row + auction_rows_visible && first_auction_row > 1)
    first_auction_row = std::max(1, auction_rows_needed - auction_rows_visible);
}
