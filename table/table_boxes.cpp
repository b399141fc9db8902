// The boxes drawn over the table after the hands and tricks, in this order:
// the auction box, the previous trick, the trick-count and contract box, the
// blinking message box of the trick pause and of the deal's result, the
// speech balloons, the team-match strip and last the link tooltip.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "deals/deal_model.h"
#include "deals/opener.h"
#include "deals/play_messages.h"
#include "lessons/hotspots.h"
#include "script/later_tokens.h"
#include "script/match_record.h"
#include "script/script_buffers.h"
#include "script/token_state.h"
#include "shell/languages.h"
#include "shell/options.h"
#include "shell/settings_files.h"
#include "table/auction_box.h"
#include "table/message_box.h"
#include "table/play_window.h"
#include "table/table_fonts.h"
#include "table/table_geometry.h"
#include "table/table_input.h"
#include "table/table_painter.h"
#include "table/trick_cards.h"

// Set by draw_contract_box. That method returns early when no box is due and leaves this and
// trick_count_text as they were, so clear_table_box_rects has to empty them between tables.
platform::Rect trick_count_rect;
std::string trick_count_text;

namespace {

using platform::Canvas;
using platform::Colour;
using platform::Rect;
using platform::rgb;

constexpr Colour black = rgb(0, 0, 0);
constexpr Colour white = rgb(255, 255, 255);
constexpr unsigned one_line = platform::text_single_line | platform::text_vcenter;

bool text_hands() { return pictures_of_cards != 1; }
bool match_shown() { return match_editor == 1 || match_header_seen == 1; }

// A colour_index of -1 stands for no colour chosen and gives black.
Colour box_text_colour() { return colour_index != -1 ? drawing_colour(script_colour(colour_index)) : black; }

// The length is bounded by the array size, so a name that fills its array without a closing zero
// is still read correctly. An invalid seat gives an empty string.
std::string seat_name(int seat) {
  if (!valid_seat(seat)) return {};
  return std::string(seat_names[seat], strnlen(seat_names[seat], sizeof seat_names[seat]));
}
// A space stands in for a missing initial, so the trick counts keep their form.
char first_letter(int seat) { return valid_seat(seat) && seat_names[seat][0] ? seat_names[seat][0] : ' '; }

// ---------------------------------------------------------------- trick-count and contract box
const char* notrump_word() {
  switch (language_id) {
    case language_dutch: case language_french: case language_german: case language_italian: return "SA";
    case language_danish: return "ut";
    case language_spanish: return "ST";
    default: return "NT";
  }
}

const char* tricks_won_word() {
  switch (language_id) {
    case language_danish: return "Antal stik";
    case language_german: return "Stiche";
    case language_dutch: return "Slagen";
    case language_swedish: return "Vunna stick";
    default: return "Tricks won";
  }
}

const char* notrump_name() {
  switch (language_id) {
    case language_dutch: return "Sans-atout";
    case language_polish: return "Bez atu";
    case language_swedish: return "Sang";
    case language_german: return "Sans Atout";
    case language_danish: return "Sans";
    default: return "Notrump";
  }
}

const char* trump_word() {
  switch (language_id) {
    case language_german: return "Trumpf ";
    case language_polish: return "Atu ";
    case language_swedish: case language_danish: return "Trumf ";
    case language_dutch: return "Troef ";
    default: return "Trump: ";
  }
}

// A row of text runs and one suit symbol, measured and drawn together.
struct Run {
  // When suit is above 0 the glyph is drawn and text is ignored. The gap belongs to the run's
  // width, so summing widths gives the full length of the row.
  std::string text;
  int suit = 0;   // the suit symbol in the cell glyph font instead of text
  int raise = 0;  // pixels the symbol stands higher
  int gap = 0;    // pixels left free before the run
  int width = -1; // measured once, with the gap
};

int run_width(Canvas& dc, Run& run) {
  // The width is cached, so a run changed after measuring must be replaced by a fresh one whose
  // width is -1. On a cached hit no font is selected, which is why draw_runs selects its own.
  if (run.width >= 0) return run.width;
  char glyph[2] = {run.suit > 0 ? suit_glyph(run.suit) : '\0', 0};
  dc.select_font(run.suit > 0 ? cell_suit_glyph_font : list_font);
  run.width = run.gap + dc.text_extent(run.suit > 0 ? std::string(glyph) : run.text).width;
  return run.width;
}

int runs_width(Canvas& dc, std::vector<Run>& runs) {
  int w = 0;
  for (Run& r : runs) w += run_width(dc, r);
  return w;
}

void draw_runs(Canvas& dc, std::vector<Run>& runs, int x, const Rect& box, Colour text) {
  for (Run& run : runs) {
    int w = run_width(dc, run);
    // Top and bottom move up together by raise, so the vertically centred symbol is shifted
    // without being squeezed.
    Rect r{x + run.gap, box.top - run.raise, x + w, box.bottom - run.raise};
    if (run.suit > 0) {
      char glyph[2] = {suit_glyph(run.suit), 0};
      dc.select_font(cell_suit_glyph_font);
      dc.set_text_colour(is_red_suit(run.suit) ? rgb(255, 0, 0) : text);
      dc.draw_text(glyph, r, platform::text_left | one_line);
    } else {
      dc.select_font(list_font);
      dc.set_text_colour(text);
      dc.draw_text(run.text, r, platform::text_left | one_line);
    }
    x += w;
  }
}

void draw_contract_box(Canvas& dc) {
  // The level is derived as tricks_needed - 6, so a value of 6 or less means there is no contract
  // to show.
  if (play_state() < 0 || tricks_needed <= 6) return;
  const int W = client_width();
  const bool large_big = large_layout == 1 && big_deal == 1;
  // The later assignments override the earlier ones: the fixed 29 pixels of the large layout win
  // over the heights derived from the card.
  int height = card_height - 74;
  if (big_cards_active == 1) height = card_height - card_covered_height;
  if (large_big && (big_cards_active == 1 || text_hands())) height = 29;
  const int bottom = table_bottom();
  const Rect box{panel_x, bottom - height, W, bottom};
  trick_count_rect = box;
  const bool plain = no_lines_flag == 1 && !text_hands();
  dc.select_pen(plain ? platform::null_pen() : platform::solid_pen(text_hands() ? 2 : 1, black));
  dc.select_brush(platform::solid_brush(plain ? white : auction_brush.colour));
  dc.rectangle(box);

  const Colour text = box_text_colour();
  const char* form = " %c%c %i %c%c %i ";
  if (language_id == language_german) form = " %c/%c %i %c/%c %i ";
  if (language_id == language_danish) form = " %c-%c %i %c-%c %i ";
  char counts[64];
  // The initials of seats 3 and 1 stand before ns_tricks, those of seats 4 and 2 before ew_tricks.
  std::snprintf(counts, sizeof counts, form, first_letter(3), first_letter(1), ns_tricks, first_letter(4),
                first_letter(2), ew_tricks);
  dc.select_font(list_font);
  dc.set_text_colour(text);
  const int counts_width = dc.text_extent(counts).width;
  Rect counts_area = box;
  dc.draw_text(counts, counts_area, platform::text_right | one_line);
  // The counts are right-aligned, so their left edge divides the box. What remains between
  // box.left and line_x is the space the runs are centred in.
  const int line_x = box.right - counts_width;
  const bool has_trump = valid_suit(trump);
  if (no_lines_flag != 1 && !(trick_display_w == 1 && !has_trump)) {
    dc.select_pen(platform::solid_pen(1, black));
    dc.move_to(line_x, box.top);
    dc.line_to(line_x, box.bottom - 1);
  }

  const bool large_glyph = big_cards_active == 1 || (large_big && text_hands());
  std::vector<Run> runs;
  // Mode 1 shows a caption, mode 2 the trump suit or the notrump name, and other modes the
  // contract with its doubling and declarer.
  if (trick_display_w == 1) {
    runs.push_back({tricks_won_word()});
  } else if (trick_display_w == 2) {
    if (!has_trump) {
      runs.push_back({notrump_name()});
    } else {
      runs.push_back({trump_word()});
      runs.push_back({"", trump, (card_height - 74) / 4 - (large_layout == 1 ? 5 : 0)});
    }
  } else {
    // Outside mode 1 the level follows from the tricks needed: 10 tricks give level 4.
    int level = program_mode == 1 ? contract_level : tricks_needed - 6;
    runs.push_back({std::to_string(level)});
    if (has_trump)
      runs.push_back({"", trump, large_glyph ? (card_height - card_covered_height) / 4 - 1 : (card_height - 74) / 4});
    else
      runs.push_back({notrump_word()});
    if (doubling == 2) runs.push_back({"x"});
    if (doubling == 4) runs.push_back({"xx"});
    runs.push_back({seat_name(declarer), 0, 0, 5});
    // If fewer than 5 pixels would remain on either side, declarer's name shrinks to its initial.
    // With 120 pixels free and runs of 112 the margin is 4, so the initial is used. Assigning a
    // whole new Run also resets its cached width.
    if ((line_x - box.left - runs_width(dc, runs)) / 2 < 5) runs.back() = {std::string(1, first_letter(declarer)), 0, 0, 5};
  }
  const int x = box.left + (line_x - box.left - runs_width(dc, runs)) / 2;
  draw_runs(dc, runs, x, box, text);
  // A plain-text copy of the row, with a space for a gap and the glyph's character for a suit
  // symbol.
  trick_count_text.clear();
  for (const Run& run : runs) {
    if (run.gap > 0) trick_count_text += ' ';
    trick_count_text += run.suit > 0 ? std::string(1, suit_glyph(run.suit)) : run.text;
  }
}

// ---------------------------------------------------------------- message box
void draw_message_box(Canvas& dc) {
  std::string lines[3];
  // Zero lines means no box is due, and message_box_rect then keeps its old value until
  // clear_table_box_rects runs.
  const int k = message_box_lines(lines);
  if (k == 0) return;
  const bool large_big = large_layout == 1 && big_deal == 1;
  const int drawing_height = table_drawing_height();
  const int bottom = ((big_deal == 1 || pictures_of_cards == 1) && !short_table) ? drawing_height : bottom_strip_y + 1;
  int height = (k + 1) * ((large_big && (big_cards_active == 1 || text_hands())) ? 24 : 22);
  const int w = (client_width() - 20) / 3;
  const int left = (hand_position(1, 3) - w) / 2;
  // Taller upwards until the perimeter is a multiple of 20, so that the
  // chain of squares closes round the box.
  int p = 2 * height + 2 * w;
  // p is even, so the halving is exact. With w 260 and one line of height 44, p is 608: height
  // becomes 45 and p 610, whose 61 tens are odd, so 5 more give height 50 and p 620.
  height += (10 - p % 10) / 2;
  p = 2 * height + 2 * w;
  if ((p / 10) % 2 == 1) height += 5;
  const Rect box{left, bottom - height, left + w, bottom};
  message_box_rect = box;

  dc.fill_rect(box, rgb(128, 128, 128));
  // The inset of 10 pixels leaves a grey frame exactly as wide as the squares painted on it.
  dc.fill_rect({box.left + 10, box.top + 10, box.right - 10, box.bottom - 10}, auction_brush.colour);
  int phase = blink_phase;
  // Holding the phase at 1 stops the blinking in this case, whatever blink_phase holds.
  if (no_auction == 1 && rating_state != -2) phase = 1;
  const int across = w - 10, down = height - 10;
  // The path runs along the top left corners of the squares, so both sides are 10 shorter than the
  // box. It is the perimeter less 40, still a multiple of 20, and the last gap meets the first
  // square.
  const int path = 2 * across + 2 * down;
  // The two phases differ by 10 pixels, one square, so white and grey change places when
  // blink_phase flips between paints.
  for (int s = phase == 1 ? 10 : 0; s < path; s += 20) {
    int x, y;
    // The distance s is walked clockwise: along the top, down the right side, back along the
    // bottom and up the left side.
    if (s < across) {
      x = box.left + s, y = box.top;
    } else if (s < across + down) {
      x = box.right - 10, y = box.top + s - across;
    } else if (s < 2 * across + down) {
      x = box.right - 10 - (s - across - down), y = box.bottom - 10;
    } else {
      x = box.left, y = box.bottom - 10 - (s - 2 * across - down);
    }
    dc.fill_rect({x, y, x + 10, y + 10}, white);
  }

  const int count = k;
  dc.select_font(large_big ? title_font : list_font);
  dc.set_text_colour(black);
  const int pitch = font_sizes[2] + 2;
  int top = box.top + (height - count * pitch) / 2;
  for (int i = 0; i < count; ++i, top += pitch) {
    Rect r{box.left, top, box.right, top + pitch};
    // Centring a line this wide would push its start out towards the frame or past it, so it is
    // left-aligned 12 pixels in.
    if (dc.text_extent(lines[i]).width > w - 24) {
      r.left += 12;
      dc.draw_text(lines[i], r, platform::text_left | one_line);
    } else {
      dc.draw_text(lines[i], r, platform::text_center | one_line);
    }
  }
}

// ---------------------------------------------------------------- team strip
void draw_team_strip(Canvas& dc) {
  // Commentary text suppresses the strip, which would otherwise be painted across the area under
  // the table.
  if (!match_shown() || !(big_deal != 1 || large_layout == 1) || commentary_text[0] != '\0') return;
  Rect strip{0, bottom_strip_y, client_width(), client_height() - toolbar_height};
  dc.select_pen(platform::solid_pen(1, black));
  dc.select_brush(platform::solid_brush(rgb(224, 224, 224)));
  dc.rectangle(strip);
}

}  // namespace

// Run this before draw_table_boxes on a new paint: the box painters return early without clearing
// their rectangles, so an old area would outlive its box.
void clear_table_box_rects() {
  for (int i = 0; i < 4; ++i) {
    scroll_arrow_rects[i] = {};
    scroll_arrow_shown[i] = 0;
  }
  trick_count_rect = {};
  trick_count_text.clear();
  message_box_rect = {};
}

void draw_table_boxes(Canvas& dc) {
  draw_auction_box(dc);
  place_previous_trick_box(dc);
  // This comes after place_previous_trick_box, so the hovered trick's text lies over what that
  // call draws.
  if (hovered_trick >= 0) draw_trick_text(dc, 1, play_window);
  draw_contract_box(dc);
  draw_message_box(dc);
  for (int seat = 1; seat <= 4; ++seat)
    if (seat_texts[seat][0] != '\0') draw_speech_balloon(dc, seat_to_screen(seat));
  draw_team_strip(dc);
  draw_link_tooltip(dc);
}
