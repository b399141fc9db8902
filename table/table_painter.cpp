// The table painter: the frame of every paint of the table window (the
// off-screen picture, the choice of view, the one copy to the window) and the
// first sections of the table: background, title box (title_box.cpp), the
// dummy's columns, the four hands with their name boxes and markers, and the
// quitted tricks.
//
// Invariant: every hit rectangle is emptied at the start of each paint and
// set only for what that paint drew; nothing is drawn outside the paint
// except by the card flight, which suppresses the copy while it runs.
#include "table/table_painter.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "deals/declarer_play.h"
#include "deals/deal_model.h"
#include "deals/opener.h"
#include "deals/play_messages.h"
#include "lessons/book.h"
#include "lessons/hotspots.h"
#include "lessons/page_painter.h"
#include "lessons/questions.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "script/later_tokens.h"
#include "script/script_engine.h"
#include "script/token_state.h"
#include "shell/languages.h"
#include "shell/options.h"
#include "shell/settings_files.h"
#include "table/auction_box.h"
#include "table/bidding_box.h"
#include "table/card_flight.h"
#include "table/cards.h"
#include "table/contents.h"
#include "table/painter_helpers.h"
#include "table/play_window.h"
#include "table/repaint.h"
#include "table/table_dormant.h"
#include "table/table_fonts.h"
#include "table/table_geometry.h"
#include "table/table_input.h"
#include "table/title_box.h"
#include "table/trick_cards.h"

// Indexed by suit 1-4 and rank 2-14, so row 0 and the low columns stay unused. A rectangle covers
// the part of the card left visible by its neighbour, and it is empty for a card that the last
// paint did not draw.
platform::Rect card_rects[5][15];
platform::Rect hand_box_rects[5];
// Indexed by screen position 1-4, whereas seat_name_box_rects holds the same rectangles indexed by
// seat. The two differ as soon as the table is turned, so pick the one that matches the index at
// hand.
platform::Rect name_box_rects[5];
platform::Rect seat_name_box_rects[5];
platform::Rect quitted_trick_rects[14];
platform::Rect title_box_rect;
// Set once the off-screen picture could not be created. From then on play_window_paint just opens
// and closes the paint session, and nothing here sets it back to 0.
int paint_failed = 0;
// Cards to lay out per seat and suit. compute_shown_lengths fills it at the start of a paint, and
// order_suits reads it to decide which suits get a place.
int shown_suit_length[5][5];
int dummy_columns_left = 0;
// Bottom edge of each dummy column, indexed by column number 1-4 and not by suit. Columns that are
// not drawn keep the top edge of the columns, so they count as having no height.
int dummy_column_bottoms[5];
int dummy_columns_bottom = 0;
int dummy_columns_right = 0;
platform::Canvas offscreen_bitmap;

namespace {

using platform::Canvas;
using platform::Colour;
using platform::Rect;
using platform::rgb;

constexpr Colour black = rgb(0, 0, 0);
constexpr Colour white = rgb(255, 255, 255);
constexpr Colour suit_red = rgb(255, 0, 0);

// The danger and safe markers: [0] plain, [1] Dutch, [2] Swedish, [3] German,
// [4] Italian; loaded once.
platform::Bitmap danger_bitmaps[5], safe_bitmaps[5];
bool markers_loaded = false;

void load_markers() {
  if (markers_loaded) return;
  // The flag is set before loading, so a missing resource is not looked up again at each paint.
  // Its bitmap simply stays invalid and draw_marker falls back to the plain picture.
  markers_loaded = true;
  static const char* suffix[5] = {"", "DU", "SW", "GE", "IT"};
  for (int i = 0; i < 5; ++i) {
    std::vector<std::uint8_t> bytes;
    if (platform::load_resource(std::string("DANGER") + suffix[i], bytes)) danger_bitmaps[i] = platform::load_bmp(bytes);
    bytes.clear();
    if (platform::load_resource(std::string("SAFE") + suffix[i], bytes)) safe_bitmaps[i] = platform::load_bmp(bytes);
  }
}

int marker_language() {
  switch (language_id) {
    case language_dutch: return 1;
    case language_swedish: return 2;
    case language_german: return 3;
    case language_italian: return 4;
    default: return 0;
  }
}

bool played_shown() { return show_played_cards == 1 || show_count == 1; }

using painter::box;
using painter::centred_text;

Colour script_colour_of(int n) { return drawing_colour(script_colour(n)); }

// ---------------------------------------------------------------- shown lengths
bool card_in_current_trick(int suit, int rank) {
  if (current_trick < 1 || current_trick > 13) return false;
  // trick_position is the next place to be filled, so the cards on the table are in places 1 to
  // trick_position - 1. With trick_position 3 the places 1 and 2 are searched; the limit of 4
  // keeps the index inside the trick.
  int last = std::min(trick_position - 1, 4);
  for (int p = 1; p <= last; ++p)
    if (trick_table[current_trick][p].suit == suit && trick_table[current_trick][p].rank == rank) return true;
  return false;
}

void compute_shown_lengths() {
  for (int seat = 1; seat <= 4; ++seat)
    for (int suit = 1; suit <= 4; ++suit) {
      int held = suit_length[seat][suit];
      int shown = played_shown() ? std::max(held, start_length[seat][suit]) : held;
      // The dummy counts held cards (owner equal to the seat) and played ones (owner negated)
      // whether or not played cards are shown. A suit that started with three cards still counts 3
      // after two were played, so its column keeps its place when it runs out.
      if (seat == dummy) {
        shown = 0;
        for (int rank = 2; rank <= 14; ++rank)
          if (card_owner[suit][rank] == seat || card_owner[suit][rank] == -seat) ++shown;
      }
      shown_suit_length[seat][suit] = shown;
    }
}

// ---------------------------------------------------------------- suit order
// The colour the columns start with (1 red, 0 black): the colour with more
// suits; on a tie the stored colour, turned when a suit has gone void since.
int starting_colour(int seat, const int len[5]) {
  int reds = 0, blacks = 0;
  for (int s = 1; s <= 4; ++s)
    if (len[s] > 0) ++(is_red_suit(s) ? reds : blacks);
  if (reds > blacks) return 1;
  if (blacks > reds) return 0;
  int colour = dummy_colour_order[seat] == 1 ? 1 : 0;
  int first = card_state_table[seat][1];
  if (reds + blacks < dummy_suit_count[seat] && valid_suit(first) && len[first] == 0) colour = 1 - colour;
  return colour;
}

// Trumps first (their colour then counts as the starting one), then the other
// suits in suit order, each the first unplaced one of the other colour, else
// the first unplaced. Returns the number of suits placed.
int alternate_colours(const int len[5], int& colour, int order[5]) {
  int present = 0;
  for (int s = 1; s <= 4; ++s)
    if (len[s] > 0) ++present;
  int n = 0;
  bool placed[5] = {false, false, false, false, false};
  int last_colour = -1;
  if (valid_suit(trump) && len[trump] > 0) {
    order[++n] = trump;
    placed[trump] = true;
    last_colour = is_red_suit(trump);
    colour = last_colour;
  }
  while (n < present) {
    int want = last_colour < 0 ? colour : 1 - last_colour;
    int pick = 0;
    for (int s = 1; s <= 4 && !pick; ++s)
      if (!placed[s] && len[s] > 0 && is_red_suit(s) == want) pick = s;
    for (int s = 1; s <= 4 && !pick; ++s)
      if (!placed[s] && len[s] > 0) pick = s;
    if (!pick) break;
    order[++n] = pick;
    placed[pick] = true;
    last_colour = is_red_suit(pick);
  }
  return n;
}

// Four columns on the short table: long ones (more than four cards) move
// outward; a trump column first stays first.
void move_long_columns_outward(const int len[5], int order[5]) {
  auto is_long = [&](int i) { return len[order[i]] > 4; };
  if (is_long(2)) std::swap(order[2], order[4]);
  if (is_long(3)) {
    if (!is_long(4))
      std::swap(order[3], order[4]);
    else if (!(valid_suit(trump) && order[1] == trump))
      std::swap(order[3], order[1]);
  }
}

// Makes the seat's order afresh and stores it with its colour and count.
int make_suit_order(int seat, int order[5], bool dummy_columns) {
  const int* len = shown_suit_length[seat];
  int colour = starting_colour(seat, len);
  int n = alternate_colours(len, colour, order);
  if (dummy_columns && short_table && n == 4) move_long_columns_outward(len, order);
  for (int i = 1; i <= 4; ++i) card_state_table[seat][i] = i <= n ? order[i] : 0;
  dummy_colour_order[seat] = colour;
  dummy_suit_count[seat] = n;
  return n;
}

// The stored order; the dummy's columns keep a suit played out.
int stored_suit_order(int seat, int order[5], bool dummy_columns) {
  const int* len = shown_suit_length[seat];
  int n = 0;
  for (int i = 1; i <= 4; ++i) {
    int s = card_state_table[seat][i];
    if (!valid_suit(s)) continue;
    if (len[s] == 0 && !dummy_columns) continue;
    order[++n] = s;
  }
  // A suit missing from the stored order (a stale memory) still shows.
  for (int s = 1; s <= 4; ++s) {
    bool there = false;
    for (int i = 1; i <= n; ++i) there = there || order[i] == s;
    if (!there && len[s] > 0 && n < 4) order[++n] = s;
  }
  return n;
}

// The suits of a shown hand in the order of its columns: colours alternating,
// trumps first, kept per seat while cards are played.
int order_suits(int seat, int order[5], bool dummy_columns) {
  const bool stored = card_state_table[seat][1] != 0;
  if (cards_held(seat) == 13 || !stored || show_count == 1) return make_suit_order(seat, order, dummy_columns);
  return stored_suit_order(seat, order, dummy_columns);
}

// ---------------------------------------------------------------- card variants
bool selection_shifts() { return program_mode == 1 || entry_mode > 0 || script_autoplay == 1; }

int card_variant(int suit, int rank) {
  const int owner = card_owner[suit][rank];
  // The order of these tests is the precedence: a played card is dimmed even if it is highlighted,
  // except while show_count is 1.
  if (owner < 0 && show_count != 1) return deck_dimmed;
  if (highlighted_cards[suit][rank] == 1) return deck_highlighted;
  // The owner can be negative here when show_count is 1, and the seat check keeps such a value
  // from being used as an index.
  if (valid_seat(owner) && highlighted_suits[owner][suit] == 1) return deck_highlighted;
  // The pressed look lasts only while the pointer is over the card, so sliding off it shows that a
  // release will not play it.
  if (card_pressed == 1 && card_press_inside == 1 && suit == selected_suit && rank == selected_rank)
    return deck_highlighted;
  return deck_normal;
}

// The test for suit above 0 keeps the idle state, in which no suit is flying, from matching
// anything.
bool flying(int suit, int rank) { return flying_suit == suit && flying_rank == rank && suit > 0; }

// ---------------------------------------------------------------- dummy columns
bool dummy_columns_drawn() {
  if (pictures_of_cards != 1 || play_state() != 1 || opening_lead_in_flight == 1) return false;
  // In the first trick trick_position 2 means that the opening lead itself is still on its way,
  // and the dummy's columns wait until it has landed.
  if (flight_type == flight_hand_to_trick && current_trick == 1 && trick_position == 2) return false;
  if (dummy <= 0 || dummy > 4) return false;
  return (seat_at_bottom == 0 && sr_flag != 1) || seat_to_screen(dummy) == 3;
}

// The dummy's cards of a suit from the ace down: the held ones, and the
// played ones while they are shown. Returns the count.
int dummy_column_ranks(int suit, int ranks[14]) {
  int count = 0;
  for (int rank = 14; rank >= 2; --rank) {
    int owner = card_owner[suit][rank];
    if (owner == dummy || (owner == -dummy && played_shown())) ranks[count++] = rank;
  }
  return count;
}

// How much lower each next card of column col starts: a fifth of a card, or
// a sixth for a long column.
int dummy_column_step(int col, int suit, int count) {
  const int held = suit_length[dummy][suit];
  bool long_column = (short_table == 1 && played_shown() && count > 4) || (!played_shown() && held > 4);
  int k = long_column && (big_cards_active == 0 || big_deal != 1 || col == 2 || col == 3) ? 6 : 5;
  return card_height / k - (k == 6 ? 1 : 0) + ((big_deal == 1 || big_cards_active == 1) ? 2 : 0);
}

// One column down from top; a card of the current trick keeps its space
// empty except while the trick is gathered. Returns the column's bottom.
int draw_dummy_column(Canvas& dc, int suit, int x, int top, int step, const int ranks[14], int count) {
  const bool gathering = flight_type == flight_trick_to_quitted || flight_type == flight_trick_to_quitted_sideways;
  int y = top;
  for (int i = 0; i < count; ++i) {
    int rank = ranks[i];
    bool in_trick = card_owner[suit][rank] < 0 && card_in_current_trick(suit, rank);
    bool last = i == count - 1;
    int cx = x;
    if (suit == selected_suit && rank == selected_rank && card_owner[suit][rank] == dummy && selection_shifts())
      cx -= 10;
    if (!(in_trick && !gathering) && !flying(suit, rank)) {
      bool covered = !last && !(suit == selected_suit && ranks[i + 1] == selected_rank);
      draw_card_face(dc, suit, rank, card_variant(suit, rank), cx, y, covered ? step : card_height, 1);
      if (card_digits[dummy][suit] > 0)
        dc.fill_rect({cx + card_width * 2 / 3, y, cx + card_width, y + (last ? card_height : step)},
                     script_colour_of(card_digits[dummy][suit]));
      card_rects[suit][rank] = {cx, y, cx + card_width, y + (last ? card_height : step)};
    }
    y += step;
  }
  return count > 0 ? y - step + card_height : top;
}

// The columns centred across the table under the top hand's name box; their
// bottoms and edges are recorded for the card flights.
void draw_dummy_columns(Canvas& dc) {
  int order[5] = {0, 0, 0, 0, 0};
  int n = order_suits(dummy, order, true);
  const int W = client_width();
  int g = card_width / 20 + (large_layout ? 5 : 0) - (big_cards_active ? 6 : 0);
  int x = (W - n * card_width - (n - 1) * g) / 2 + big_cards_active;
  dummy_columns_left = x;
  const int top = hand_position(3, 1) - 1;
  dummy_columns_bottom = top;
  for (int i = 0; i < 5; ++i) dummy_column_bottoms[i] = top;
  for (int col = 1; col <= n; ++col) {
    int suit = order[col];
    int ranks[14];
    int count = dummy_column_ranks(suit, ranks);
    int bottom = draw_dummy_column(dc, suit, x, top, dummy_column_step(col, suit, count), ranks, count);
    dummy_column_bottoms[col] = bottom;
    dummy_columns_bottom = std::max(dummy_columns_bottom, bottom);
    dummy_columns_right = x + card_width;
    x += card_width + g;
  }
}

// ---------------------------------------------------------------- name boxes
}  // namespace

std::string rank_text(int rank) {
  if (rank == 10) return "10";
  if (rank == 11 && language_id == language_swedish) return "kn";
  return std::string(1, rank_letters[rank]);
}

std::string name_box_text(int seat) {
  std::string seat_name(seat_names[seat], strnlen(seat_names[seat], 10));
  if (match_editor == 1 || match_header_seen == 1 || players_given == 1) {
    int room = current_room == 1 ? 1 : 0;
    std::string player(player_names[room][seat], strnlen(player_names[room][seat], 50));
    // A name shorter than two characters, or equal to the seat name, is ignored and the seat name
    // alone is shown. Text hands show the player without the seat; picture hands show both.
    if (player.size() >= 2 && player != seat_name) {
      if (player[0] == '~' && player[1] == '~' && player.size() >= 3 &&
          (player[2] == 'R' || player[2] == 'r' || player[2] == 'M' || player[2] == 'm'))
        return seat_name + ": RUVO";
      if (pictures_of_cards == 1) return seat_name + ": " + player;
      return player;
    }
  }
  return seat_name;
}

namespace {

void draw_name_box(Canvas& dc, int position, int seat, Rect r) {
  Colour fill = seat == seat_to_act ? whose_turn_brush.colour : names_brush.colour;
  bool pictures = pictures_of_cards == 1;
  if (pictures && !big_cards_active) r.bottom += 1;
  // Without lines the box is white and has no outline, and one side, chosen by the screen
  // position, is drawn in by a pixel. The rectangle stored for hits below stays the full one.
  if (no_lines_flag == 1 && pictures) {
    Rect shrunk = r;
    switch (position) {
      case 1: shrunk.top += 1; break;
      case 2: shrunk.right -= 1; break;
      case 3: shrunk.bottom -= 1; break;
      default: shrunk.left += 1; break;
    }
    box(dc, shrunk, white, 10, false);
  } else {
    box(dc, r, fill, 10);
  }
  dc.select_font(pictures ? (big_cards_active ? list_font : title_font) : bold_table_font);
  Colour text = black;
  if (colour_index != -1) text = seat == seat_to_act ? rgb(248, 233, 189) : script_colour_of(colour_index);
  dc.set_text_colour(text);
  Rect t{r.left + (pictures ? 8 : 5), r.top, r.right, r.bottom};
  dc.draw_text(name_box_text(seat), t, platform::text_left | platform::text_vcenter | platform::text_single_line);
  name_box_rects[position] = r;
  seat_name_box_rects[seat] = r;
}

void draw_marker(Canvas& dc, int position, int seat, const Rect& name_box) {
  // Only seats 2 and 4 get a marker. A danger_seat of 2 or 4 marks that seat as dangerous and the
  // other one as safe, while 3 marks both as dangerous; any other value draws nothing.
  if (danger_seat != 2 && danger_seat != 3 && danger_seat != 4) return;
  if (seat != 2 && seat != 4) return;
  load_markers();
  bool danger = danger_seat == 3 || danger_seat == seat;
  int lang = marker_language();
  const platform::Bitmap& bm = danger ? danger_bitmaps[lang] : safe_bitmaps[lang];
  const platform::Bitmap& picture = bm.valid() ? bm : (danger ? danger_bitmaps[0] : safe_bitmaps[0]);
  if (!picture.valid()) return;
  bool german = language_id == language_german;
  int w = german ? 110 : 100;
  // At position 2 the marker starts 5 pixels inside the left edge of the name box. Elsewhere it
  // ends 5 pixels inside the right edge: 105 back for a width of 100, 115 back for the German
  // width of 110.
  int x = position == 2 ? name_box.left + 5 : name_box.right - 105 - (german ? 10 : 0);
  // The marker is 30 high and ends 5 pixels above the name box, and above the visible part of the
  // cards as well when pictures are used.
  int y = name_box.top - 35 - (pictures_of_cards == 1 ? card_covered_height : 0);
  dc.copy_bitmap(x, y, w, 30, picture, 0, 0);
}

// ---------------------------------------------------------------- hands as card pictures
struct HandSlot { int suit, rank; bool draw; };

// A shown hand's cards in suit order, high to low: the held ones (the one in
// flight not drawn) and, with "Show played cards", the played ones (a gap for
// the one in the current trick). At most thirteen are laid out, even for a
// damaged deal that gives the seat more. Returns the count.
int lay_out_shown_hand(int seat, HandSlot slots[14]) {
  int order[5] = {0, 0, 0, 0, 0};
  int n = order_suits(seat, order, false);
  int count = 0;
  for (int i = 1; i <= n && count < 13; ++i)
    for (int rank = 14; rank >= 2 && count < 13; --rank) {
      int suit = order[i];
      int owner = card_owner[suit][rank];
      if (owner == seat) {
        slots[count++] = {suit, rank, !flying(suit, rank)};
      } else if (owner == -seat && show_played_cards == 1) {
        slots[count++] = {suit, rank, !card_in_current_trick(suit, rank)};
      }
    }
  return count;
}

void draw_shown_picture_hand(Canvas& dc, int seat, int x, int y, int step) {
  const bool raise_ok = selection_shifts() && (pass_count == 3 || entry_active == 1);
  HandSlot slots[14];
  const int count = lay_out_shown_hand(seat, slots);
  for (int i = 0; i < count; ++i) {
    const HandSlot& c = slots[i];
    bool raised = raise_ok && c.suit == selected_suit && c.rank == selected_rank && card_owner[c.suit][c.rank] == seat;
    int cy = raised ? y - 10 : y;
    int next = i + 1 < count ? x + step : x + card_width;
    if (c.draw) {
      // Only the strip that the next card leaves visible is drawn (the
      // raised card shows its top edge above the next one: drawn whole).
      bool next_raised = i + 1 < count && raise_ok && slots[i + 1].suit == selected_suit &&
                         slots[i + 1].rank == selected_rank;
      int strip = (i + 1 < count && !raised && !next_raised) ? step : 0;
      draw_card_face(dc, c.suit, c.rank, card_variant(c.suit, c.rank), x, cy,
                     card_covered_height + 6 + (raised ? 5 : 0), 1, strip);
      if (card_digits[seat][c.suit] > 0)
        dc.fill_rect({x, cy + card_height * 3 / 5, next, cy + card_covered_height + 6}, script_colour_of(card_digits[seat][c.suit]));
      card_rects[c.suit][c.rank] = {x, cy, next, cy + card_covered_height + (raised ? 10 : 0)};
    }
    x += step;
  }
}

// A hidden hand: one back for each card held; the card flying from it leaves
// a gap in the middle.
void draw_hidden_picture_hand(Canvas& dc, int seat, int x, int y, int step) {
  int held = cards_held(seat);
  int gap = -1;
  if (flight_type == flight_hand_to_trick && flight_to_trick == 1 && current_trick >= 1 && current_trick <= 13 &&
      trick_position >= 2 && trick_table[current_trick][std::min(trick_position - 1, 4)].player == seat)
    gap = held / 2;
  for (int i = 0; i < held; ++i) {
    bool covered = i + 1 < held && i + 1 != gap;
    if (i != gap) draw_card_back(dc, x, y, 0, card_covered_height + 6, 1, covered ? step : 0);
    x += step;
  }
}

void draw_picture_hand(Canvas& dc, int position, int seat) {
  const int step = hand_card_step();
  const int x = hand_position(position, 0);
  const int y = hand_position(position, 1);
  if (seat_visibility[seat] == -1)
    draw_shown_picture_hand(dc, seat, x, y, step);
  else
    draw_hidden_picture_hand(dc, seat, x, y, step);
}

// ---------------------------------------------------------------- hands as text
// A card of the current trick, large, in a box centred across the hand box.
void draw_large_trick_card(Canvas& dc, const TrickPlay& t, int u, const Rect& hand) {
  char glyph[2] = {suit_glyph(t.suit), 0};
  std::string rank = rank_text(t.rank);
  dc.select_font(large_suit_font_2);
  int gw = dc.text_extent(glyph).width;
  dc.select_font(large_bold_font_2);
  int rw = dc.text_extent(rank).width;
  int w = (gw + rw) * 6 / 5;
  int cx = (hand.left + hand.right) / 2;
  Rect r{cx - w / 2, hand.top + 2 * u, cx - w / 2 + w, hand.top + 4 * u};
  box(dc, r, current_trick_brush.colour, 10);
  int x = r.left + (w - gw - rw) / 2;
  dc.select_font(large_suit_font_2);
  dc.set_text_colour(is_red_suit(t.suit) ? suit_red : black);
  Rect gr{x, r.top, x + gw, r.bottom};
  dc.draw_text(glyph, gr, platform::text_left | platform::text_vcenter | platform::text_single_line);
  dc.select_font(large_bold_font_2);
  dc.set_text_colour(black);
  Rect rr{x + gw, r.top, x + gw + rw, r.bottom};
  dc.draw_text(rank, rr, platform::text_left | platform::text_vcenter | platform::text_single_line);
}

// A hidden hand shows only its card in the current trick.
void draw_hidden_text_hand(Canvas& dc, int seat, int u, const Rect& hand) {
  if (current_trick < 1 || current_trick > 13) return;
  int last = std::min(trick_position - 1, 4);
  for (int p = 1; p <= last; ++p) {
    const TrickPlay& t = trick_table[current_trick][p];
    if (t.player != seat || !valid_suit(t.suit) || !valid_rank(t.rank)) continue;
    draw_large_trick_card(dc, t, u, hand);
  }
}

// Held cards, and played ones while they are shown or in the current trick.
bool rank_in_text_line(int seat, int suit, int rank) {
  int owner = card_owner[suit][rank];
  return owner == seat || (owner == -seat && (played_shown() || card_in_current_trick(suit, rank)));
}

// The line's background for a suit the script marked or highlighted, then
// the suit symbol centred in a cell three blanks wide; returns the cell.
Rect draw_suit_line_head(Canvas& dc, int seat, int suit, int top, int u, const Rect& hand) {
  Rect line{hand.left + 2, top, hand.right - 2, top + u};
  if (card_digits[seat][suit] > 0)
    box(dc, line, script_colour_of(card_digits[seat][suit]), 10, false);
  else if (highlighted_suits[seat][suit] == 1)
    box(dc, line, auction_brush.colour, 10, false);
  dc.select_font(large_suit_font_1);
  int cell = dc.text_extent("   ").width;
  char glyph[2] = {suit_glyph(suit), 0};
  Rect gcell{hand.left + 4, top, hand.left + 4 + cell, top + u};
  if (seat == seat_to_play && suit == selected_suit && selected_rank == 15 && program_mode != 1) {
    Colour mark = (card_pressed == 1) ? auction_brush.colour : light_grey;
    box(dc, {gcell.left + 2, top + 2, gcell.right - 2, top + u - 2}, mark, 5, false);
  }
  dc.set_text_colour(is_red_suit(suit) ? suit_red : black);
  centred_text(dc, gcell, glyph);
  return gcell;
}

// The ranks stand 6 pixels apart. A suit too long for its room (seven or
// more cards) closes the gaps, and past that lets the ranks overlap evenly,
// so the line ends inside the box in one font.
int rank_gap(Canvas& dc, int seat, int suit, int room) {
  int gap = 6;
  int widths = 0, shown = 0;
  for (int rank = 14; rank >= 2; --rank)
    if (rank_in_text_line(seat, suit, rank)) {
      widths += dc.text_extent(rank_text(rank)).width;
      ++shown;
    }
  if (shown > 1 && widths + gap * (shown - 1) > room) {
    int spare = room - widths;
    gap = spare >= 0 ? spare / (shown - 1) : -((-spare + shown - 2) / (shown - 1));
  }
  return gap;
}

// One rank at x with its box (current trick, highlighted or selected) and
// hit rectangle; returns its width.
int draw_text_rank(Canvas& dc, int seat, int suit, int rank, int x, int top, int u) {
  const int corner = short_table ? 6 : 8;
  int owner = card_owner[suit][rank];
  bool in_trick = owner == -seat && card_in_current_trick(suit, rank);
  bool played = owner == -seat && !in_trick && played_shown();
  std::string text = rank_text(rank);
  int w = dc.text_extent(text).width;
  Rect r{x - 2, top + 2, x + w + 2, top + u - 2};
  bool selected = rank == selected_rank && suit == selected_suit && seat == seat_to_act &&
                  (pass_count == 3 || entry_active == 1);
  if (in_trick) {
    box(dc, r, current_trick_brush.colour, corner, false);
  } else if (highlighted_cards[suit][rank] == 1 || selected) {
    bool pressed = card_pressed == 1 || highlighted_cards[suit][rank] == 1;
    box(dc, r, pressed ? auction_brush.colour : light_grey, corner, false);
  }
  dc.set_text_colour(played ? played_cards_colour : black);
  Rect tr{x, top, x + w, top + u};
  dc.draw_text(text, tr, platform::text_left | platform::text_vcenter | platform::text_single_line);
  card_rects[suit][rank] = {x - 2, top, x + w + 2, top + u};
  return w;
}

// The suit's line, u high, suit x u below the box top: symbol, then the
// ranks from the ace down in the large bold font.
void draw_text_suit_line(Canvas& dc, int seat, int suit, int u, const Rect& hand) {
  const int top = hand.top + suit * u;
  int x = draw_suit_line_head(dc, seat, suit, top, u, hand).right + 4;
  dc.select_font(large_bold_font_1);
  const int gap = rank_gap(dc, seat, suit, hand.right - 4 - x);
  for (int rank = 14; rank >= 2; --rank)
    if (rank_in_text_line(seat, suit, rank)) x += draw_text_rank(dc, seat, suit, rank, x, top, u) + gap;
}

void draw_text_hand(Canvas& dc, int seat, int u, const Rect& hand) {
  if (seat_visibility[seat] == 1) {
    draw_hidden_text_hand(dc, seat, u, hand);
    return;
  }
  for (int suit = 1; suit <= 4; ++suit) draw_text_suit_line(dc, seat, suit, u, hand);
}

// A seat with card pictures: its cards (unless the dummy's columns show
// them), the hand box, and the name box below the cards' covered part, or for
// the dummy's columns at the top the strip above them.
void draw_picture_seat(Canvas& dc, int position, int seat, bool columns) {
  const int x = hand_position(position, 3);
  int y = hand_position(position, 4);
  const int width = hand_position(position, 5);
  const int covered = big_cards_active ? card_covered_height : 74;
  const bool in_columns = columns && seat == dummy;
  if (!big_cards_active) y = std::max(y, 1);
  Rect hand{x, y, x + width, y + card_height};
  hand_box_rects[position] = hand;
  Rect name;
  if (in_columns && position == 3) {
    name = {x, y, x + width, y + card_height - covered};
  } else {
    if (!in_columns) draw_picture_hand(dc, position, seat);
    int top = y + covered;
    if (position == 3 && play_state() == 1 && !in_columns) {
      int cards_y = hand_position(3, 1);
      top = cards_y + covered;
      hand.top = cards_y;
      hand.bottom = cards_y + card_height;
      hand_box_rects[position] = hand;
    }
    name = {x, top, x + width, top + card_height - covered};
  }
  draw_name_box(dc, position, seat, name);
  draw_marker(dc, position, seat, name);
}

// A seat as text: the hand box five rows of u high, its first row the name box.
void draw_text_seat(Canvas& dc, int position, int seat, int u) {
  const int x = hand_position(position, 3);
  const int y = hand_position(position, 4);
  const int width = hand_position(position, 5);
  Rect hand{x, y, x + width, y + u * 5};
  hand_box_rects[position] = hand;
  box(dc, hand, seat == dummy ? dummy_brush.colour : hand_brush.colour, 10);
  draw_name_box(dc, position, seat, {x, y, x + width, y + u});
  draw_marker(dc, position, seat, {x, y, x + width, y + u});
  draw_text_hand(dc, seat, u, hand);
}

void draw_hands(Canvas& dc, bool columns, int u) {
  for (int position = 1; position <= 4; ++position) {
    int seat = screen_to_seat(position);
    if (!valid_seat(seat)) continue;
    if (pictures_of_cards == 1)
      draw_picture_seat(dc, position, seat, columns);
    else
      draw_text_seat(dc, position, seat, u);
  }
}

// ---------------------------------------------------------------- quitted tricks
void draw_quitted_tricks(Canvas& dc) {
  if (pictures_of_cards != 1) return;
  int last = current_trick - 1;
  // A trick that is still flying is not yet on the pile: with current_trick 6 five tricks lie
  // there, but four while the fifth is on its way.
  if (whole_trick_flying()) last -= 1;
  last = std::min(last, 13);
  // Each trick shows 1 + 71 / 6 = 12 pixels of the one beneath it, or 1 + 71 / 4 = 18 in the large
  // layout.
  const int step = 1 + 71 / (6 - 2 * large_layout);
  const int bottom = table_bottom() - 5;
  Rect rects[14];
  for (int t = 1; t <= last; ++t) {
    bool sideways = trick_won_by_other_side(t) == 1;
    int w = sideways ? card_height : card_width;
    int h = sideways ? card_width : card_height;
    int x = panel_x + (t - 1) * step;
    int y = bottom - h;
    draw_card_back(dc, x, y, sideways ? 1 : 0, h, 1);
    rects[t] = {x, y, x + w, bottom};
  }
  // A second pass, because the right edge of a trick is cut back to the left edge of the next one.
  // The last trick keeps its full width.
  for (int t = 1; t <= last; ++t) {
    if (t < last) rects[t].right = std::min(rects[t].right, rects[t + 1].left);
    quitted_trick_rects[t] = rects[t];
  }
}

// ---------------------------------------------------------------- the table
void draw_table(Canvas& dc) {
  // An open question is painted even before the page's first text.
  if (text_mode == 1 || question_open == 1) {
    paint_lesson_page(100, dc, 0);
    // With big_text the page takes the whole picture, so the table is skipped and its hit
    // rectangles stay empty.
    if (big_text == 1) {
      draw_link_tooltip(dc);
      return;
    }
  }
  compute_short_table();
  const int W = client_width();
  const bool large_small = large_layout == 1 && (big_deal != 1 || text_mode == 1);
  const int drawing_height = large_small ? 520 : client_height() - toolbar_height;
  const int bottom = table_bottom();
  const bool pictures = pictures_of_cards == 1;
  Colour background = (pictures || big_deal == 1) ? deal_brush.colour : hand_brush.colour;
  dc.fill_rect({0, 0, W, bottom}, background);
  if (short_table && text_mode != 1 && question_open != 1) {
    bool team_text = (match_header_seen == 1 || match_editor == 1) && !pictures && big_deal != 1;
    const int full = client_height() - toolbar_height;
    dc.fill_rect({0, bottom, W - (team_text ? 1 : 0), full - (team_text ? 1 : 0)}, hand_brush.colour);
  }
  auction_box_layout();
  int u = 0;
  if (!pictures) {
    if (short_table) dc.fill_rect({0, 0, W, bottom}, deal_brush.colour);
    // A text hand has five rows, so its height is rounded down to a multiple of 5. A drawing
    // height of 520 gives (2080 - 80) / 10 = 200 and rows of 40; a short table outside the large
    // layout gives 170 and rows of 34.
    int R = (drawing_height * 4 - 80) / 10 - ((short_table && !large_layout) ? 30 : 0);
    R = R / 5 * 5;
    u = R / 5;
  }
  draw_title_box(dc);
  bool columns = dummy_columns_drawn();
  if (columns) draw_dummy_columns(dc);
  draw_hands(dc, columns, u);
  draw_team_flags(dc);
  if (pictures || annotate_cards == 1 || trick_display_s == 1) {
    draw_quitted_tricks(dc);
    draw_trick_text(dc, 0, play_window);
  }
  // Drawn after the hands and tricks, so that it lies on top of whatever it overlaps.
  if (bidding_box_shown == 1 && entry_mode > 0) draw_bidding_box(dc, {0, 0, W, drawing_height}, 0);
  draw_table_boxes(dc);
}

}  // namespace

platform::Canvas& offscreen_canvas() { return offscreen_bitmap; }

void clear_table_hit_rects() {
  for (auto& suit : card_rects)
    for (auto& r : suit) r = {};
  for (int i = 0; i < 5; ++i) hand_box_rects[i] = name_box_rects[i] = seat_name_box_rects[i] = {};
  for (auto& r : quitted_trick_rects) r = {};
  title_box_rect = {};
  clear_table_box_rects();
  previous_trick_box_rect = {};
}

// An empty canvas is not valid, so the next paint creates a new picture.
void drop_offscreen_bitmap() { offscreen_bitmap = platform::Canvas(); }

void play_window_paint() {
  if (!play_window) return;
  platform::WindowHandle window = play_window;
  platform::PaintSession session = platform::begin_paint(window);
  if (paint_failed) {
    platform::end_paint(window, session);
    return;
  }
  hotspot_last = -1;
  compute_shown_lengths();
  const int W = client_width();
  const int H = client_height() - toolbar_height;
  if (!offscreen_bitmap.valid() || offscreen_bitmap.width() != W || offscreen_bitmap.height() != H)
    offscreen_bitmap = platform::Canvas::create(W, H);
  if (!offscreen_bitmap.valid()) {
    // Closing from inside the paint would free what the paint and its callers
    // still use: the close request is posted and handled after the paint.
    paint_failed = 1;
    platform::end_paint(window, session);
    platform::message_box(window, "", "Error", 0);
    platform::post_message(window, platform::msg_close);
    return;
  }
  platform::Canvas& dc = offscreen_bitmap;
  dc.set_background_mode(platform::BackgroundMode::transparent);
  clear_table_hit_rects();
  if (selection_screen > 0) {
    paint_selection_screen(dc);
  } else if (score_view == 1) {
    // The picture of the last paint stays.
  } else {
    draw_table(dc);
  }
  if (!suspend_blit && !card_motion_busy && session.canvas.valid()) {
    session.canvas.copy_from(0, 0, W, H, dc, 0, 0);
    // A client larger than the table (a window manager's maximised window):
    // the rest is the table's colour, right of it and below the toolbar.
    const Rect client = platform::client_rect(window);
    if (client.right > W) session.canvas.fill_rect({W, 0, client.right, client.bottom}, deal_brush.colour);
    if (client.bottom > H + toolbar_height)
      session.canvas.fill_rect({0, H + toolbar_height, W, client.bottom}, deal_brush.colour);
  }
  platform::end_paint(window, session);
  if (paint_debug_flag == 1) paint_debug_hook();
}
