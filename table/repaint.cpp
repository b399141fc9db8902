// The repaint contract and the small view routines of the table window.
// Nothing paints at once while a fast replay, a run to the end or a batch of
// option changes is under way; the area is only invalidated.
#include "table/repaint.h"

#include "deals/declarer_play.h"
#include "deals/deal_file.h"
#include "deals/deal_model.h"
#include "deals/play_messages.h"
#include "platform/window.h"
#include "script/script_engine.h"
#include "script/stepping.h"
#include "shell/options.h"
#include "table/deal_chooser.h"
#include "table/play_window.h"
#include "table/table_geometry.h"

int hold_repaint = 0;
int no_repaint_flag = 0;

namespace {

bool painting_held_back() { return quick_play == 2 || playing_to_end != 0 || hold_repaint != 0; }

// The deal chooser's user-ID edit box is a child control: its area is taken
// out again so the paint does not cover it.
void keep_user_id_box() {
  if (!user_id_box) return;
  int shift = large_layout ? 152 : 0;
  platform::Rect box{user_id_box_x, user_id_box_y + shift, user_id_box_x + user_id_box_width,
                     user_id_box_y + user_id_box_height + shift};
  platform::validate(play_window, &box);
}

void invalidate_above_toolbar(int extra_rows) {
  platform::Rect area = platform::client_rect(play_window);
  area.bottom = area.bottom - toolbar_height + extra_rows;
  platform::invalidate(play_window, &area);
  keep_user_id_box();
}

}  // namespace

void repaint_play_window(int now) {
  if (!play_window) return;
  invalidate_above_toolbar(0);
  if (now && !painting_held_back()) platform::update_window(play_window);
}

void repaint_table(int now) {
  if (!play_window || opening_lead_in_flight) return;
  invalidate_above_toolbar(1);
  if (now && !painting_held_back() && no_repaint_flag != 1) platform::update_window(play_window);
}

int play_area_height() { return 518; }

int set_seat_to_act(int seat) {
  int previous = seat_to_act;
  seat_to_act = seat;
  return previous;
}

void invalidate_hand_area(int seat) {
  if (!play_window || !valid_seat(seat)) return;
  platform::Rect area;
  if (seat == dummy) {
    int top = hand_position(1, 1) < hand_position(4, 1) ? hand_position(1, 1) : hand_position(4, 1);
    area = {0, top, client_width(), table_drawing_height()};
  } else {
    int position = seat_to_screen(seat);
    area = platform::rect_of_size(hand_position(position, 0), hand_position(position, 1),
                                  hand_position(position, 2), card_height);
  }
  platform::invalidate(play_window, &area);
}

void apply_page_layout() {
  // Only reached when a deal file's page becomes current, which the running
  // program never does; it applies the page's table state all the same.
  if (current_page < 0 || current_page >= page_record_limit || !page_records[current_page]) return;
  const PageRecord& page = *page_records[current_page];
  for (int seat = 1; seat <= 4; ++seat) {
    switch (page.seat_view[seat]) {
      case 1: seat_visibility[seat] = 1; break;
      case 4: seat_visibility[seat] = -99; break;
      case 2: seat_visibility[seat] = -2; break;
      default: seat_visibility[seat] = -1; break;
    }
    for (int suit = 1; suit <= 4; ++suit) highlighted_suits[seat][suit] = page.suit_marks[seat][suit];
  }
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank) {
      highlighted_cards[suit][rank] = page.card_marks[suit][rank];
      card_owner[suit][rank] = page.owners[suit][rank];
    }
  count_suit_lengths(1, 4, 1, 4);
}

void toggle_played_cards() {
  show_played_cards = -show_played_cards;
  if (play_window) repaint_play_window(1);
}

LevelColours select_level_colours(int level) {
  switch (level) {
    case 1: return {platform::rgb(255, 255, 255), platform::rgb(0, 0, 0)};
    case 2: return {green_brush_colour, platform::rgb(0, 0, 0)};
    case 3: return {blue_brush_colour, platform::rgb(255, 255, 255)};
    case 4: return {red_brush_colour, platform::rgb(0, 0, 0)};
    case 5: return {platform::rgb(0, 0, 0), platform::rgb(255, 255, 255)};
    default: return {light_grey, platform::rgb(0, 0, 0)};
  }
}
