// Card flight and the end-of-trick pause (see card_flight.h).
//
// A flight runs inside its caller: each frame restores the background saved
// under the card's previous place in the off-screen picture, moves the card,
// saves what lies under its new place, draws it there and copies the changed
// region to the window. Nothing is dispatched meanwhile; a waiting key or
// click only stops the flight and is handled afterwards as usual.
#include "table/card_flight.h"

#include <algorithm>
#include <cmath>

#include "deals/declarer_play.h"
#include "deals/deal_model.h"
#include "deals/play_editors.h"
#include "deals/play_messages.h"
#include "lessons/answer_checking.h"
#include "platform/canvas.h"
#include "platform/window.h"
#include "script/later_tokens.h"
#include "script/script_engine.h"
#include "script/stepping.h"
#include "script/token_state.h"
#include "shell/options.h"
#include "table/cards.h"
#include "table/bidding_box.h"
#include "table/trick_cards.h"
#include "table/play_window.h"
#include "table/repaint.h"
#include "table/table_geometry.h"
#include "table/table_input.h"
#include "table/table_painter.h"

int flying_suit = 0;
int flying_rank = 0;
double flying_x = 0;
double flying_y = 0;
int flight_target_x = 0;
int flight_target_y = 0;
int flight_type = -1;
int card_motion_busy = 0;
int flight_to_trick = 0;
int suspend_blit = 0;
TrickArea trick_area;

namespace {

int flying_player = 0;
long frames_total = 0;
int frames_last = 0;
double previous_step_x = 0;
FlightFrameHook frame_hook;

bool sideways(int kind) { return kind == flight_trick_to_quitted_sideways || kind == flight_quitted_to_trick_sideways; }
bool trick_kind(int kind) { return kind == 3 || kind == 4 || kind == 6 || kind == 8; }

// The middle of a hidden hand, where its card starts.
platform::Point hidden_hand_start(int player) {
  int position = seat_to_screen(player);
  int left = hand_position(position, 0);
  int width = hand_position(position, 2);
  return {left + width / 2 - card_width / 2, hand_position(position, 1)};
}

// Top-left of a card centred in the trick area.
platform::Point trick_area_middle(int width, int height) {
  return {(trick_area.left + trick_area.right) / 2 - width / 2, (trick_area.top + trick_area.bottom) / 2 - height / 2};
}

// The quitted slot of the trick before the current one.
platform::Point quitted_slot(int width, int height) {
  int step = large_layout == 1 ? 71 / 4 + 1 : 71 / 6 + 1;
  int x = panel_x + (current_trick - 2) * step;
  int y = table_bottom() - 5 - height;
  // Keep the whole card inside the client area.
  int right_limit = client_width() - width;
  if (x > right_limit) x = right_limit - static_cast<int>(std::abs(previous_step_x));
  return {std::max(0, x), std::max(0, y)};
}

void drop_hovered_trick() {
  if (hovered_trick < 0) return;
  platform::release_capture();
  hovered_trick = -1;
  repaint_play_window(0);
}

void draw_flying_card(platform::Canvas& dc, int kind, int x, int y, int height) {
  if (trick_kind(kind))
    draw_card_back(dc, x, y, sideways(kind) ? 1 : 0, height, 1);
  else
    draw_card_face(dc, flying_suit, flying_rank, deck_normal, x, y, height, 1);
}

bool flights_suppressed() {
  return big_text == 1 || animate_cards == 0 || playing_to_end != 0 || quick_play == 2 || pictures_of_cards != 1;
}

void finish_flight(bool stopped) {
  card_motion_busy = 0;
  flying_suit = 0;
  flying_rank = 0;
  flight_type = -1;
  flight_to_trick = 0;
  if (stopped) repaint_table(0);
}

// A flight runs only when nothing suppresses it, over a picture of the last
// paint, one at a time, and (hand flights) with a card to fly.
bool flight_may_run(int kind) {
  // A flight draws over the picture of the last paint; the first flight
  // after the window appeared may come before any paint.
  if (play_window != nullptr && !offscreen_canvas().valid() && !flights_suppressed()) repaint_play_window(1);
  bool no_card = flying_suit == 0 || flying_rank == 0;
  return !flights_suppressed() && play_window != nullptr && offscreen_canvas().valid() && card_motion_busy == 0 &&
         !(kind < 3 && no_card);
}

struct FlightSize {
  int width;
  int height;
};

FlightSize flight_size(int kind) {
  if (sideways(kind)) return {card_height, card_width};
  return {card_width, card_height};
}

struct FlightPath {
  platform::Point start;
  platform::Point target;
};

// The played card goes back into its hand for one paint, so that the hand
// keeps its layout (the painter leaves the flying card's place empty) and the
// card's rectangle is where it was drawn; then it leaves the hand again.
void repaint_with_card_in_hand(int player) {
  card_owner[flying_suit][flying_rank] = player;
  suit_length[player][flying_suit] += 1;
  repaint_table(1);
  card_owner[flying_suit][flying_rank] = -player;
  suit_length[player][flying_suit] -= 1;
}

platform::Point trick_place_of(int player) {
  int position = seat_to_screen(player);
  return {trick_card_position(position, 0), trick_card_position(position, 1)};
}

FlightPath set_up_hand_to_trick(platform::Point start) {
  int player = flying_player;
  repaint_with_card_in_hand(player);
  const platform::Rect& r = card_rects[flying_suit][flying_rank];
  if (seat_visibility[player] != -1) {
    start = hidden_hand_start(player);
  } else if (!r.empty()) {
    start = {r.left, r.top};
  }
  drop_hovered_trick();
  return {start, trick_place_of(player)};
}

// The card starts where it lies in the trick and lands where the caller put
// the flying card, in its hand.
FlightPath set_up_trick_to_hand(platform::Point hand) {
  drop_hovered_trick();
  FlightPath path{trick_place_of(flying_player), hand};
  repaint_table(1);
  return path;
}

// Between the middle of the trick area and the quitted slot of the trick,
// toward the row (kinds 3, 4) or back from it (kinds 6, 8).
FlightPath set_up_quitted_flight(FlightSize size, bool toward_row) {
  drop_hovered_trick();
  platform::Point middle = trick_area_middle(size.width, size.height);
  platform::Point slot = quitted_slot(size.width, size.height);
  repaint_table(1);
  if (toward_row) return {middle, slot};
  return {slot, middle};
}

FlightPath set_up_flight(int kind, FlightSize size) {
  platform::Point flying{static_cast<int>(flying_x), static_cast<int>(flying_y)};
  switch (kind) {
    case flight_hand_to_trick: return set_up_hand_to_trick(flying);
    case flight_trick_to_hand: return set_up_trick_to_hand(flying);
    case flight_trick_to_quitted:
    case flight_trick_to_quitted_sideways: return set_up_quitted_flight(size, true);
    default: return set_up_quitted_flight(size, false);
  }
}

// The move per frame: s pixels along the line to the target (3 for the
// flights between hand and trick, 4 for the others), signed toward it.
struct FlightStep {
  int s;
  double x;
  double y;
  double distance;
};

FlightStep flight_step(int kind, const FlightPath& path) {
  const int s = kind == flight_hand_to_trick || kind == flight_trick_to_hand ? 3 : 4;
  double dx = path.target.x - path.start.x;
  double dy = path.target.y - path.start.y;
  double d = std::sqrt(dx * dx + dy * dy);
  double step_x = d > 0 ? s * std::abs(dx) / d : 0;
  double step_y = d > 0 ? s * std::abs(dy) / d : 0;
  if (dy == 0 && dx != 0) step_x = s;
  if (dx < 0) step_x = -step_x;
  if (dy < 0) step_y = -step_y;
  return {s, step_x, step_y, d};
}

bool passed_target(const FlightStep& step, const FlightPath& path, double x, double y) {
  return step.distance == 0 || (step.x > 0 && x >= path.target.x) || (step.x < 0 && x <= path.target.x) ||
         (step.y > 0 && y >= path.target.y) || (step.y < 0 && y <= path.target.y);
}

// The off-screen background under the card's current place, saved before the
// card is drawn over it and put back at the next frame.
struct SavedBackground {
  platform::Bitmap bitmap;
  int x = 0;
  int y = 0;
};

// Where the frames draw: the off-screen picture of the last paint, the
// window, and the table's bottom limit of each copy.
struct FlightCanvas {
  platform::Canvas& picture;
  platform::Canvas screen;
  int limit_bottom;
};

// One frame at (ix, iy): saves the background there, draws the card and copies
// the changed region, cut at the table's bottom, to the window.
void draw_frame(FlightCanvas& canvas, int kind, FlightSize size, int s, int ix, int iy, SavedBackground& saved) {
  platform::Canvas& picture = canvas.picture;
  platform::Rect bounds{0, 0, picture.width(), picture.height()};
  platform::Rect under = platform::intersect({ix, iy, ix + size.width, iy + size.height}, bounds);
  saved.bitmap = under.empty() ? platform::Bitmap() : picture.save_rect(under);
  saved.x = under.left;
  saved.y = under.top;
  draw_flying_card(picture, kind, ix, iy, size.height);
  platform::Rect region{ix - s, iy - s, ix + size.width + s, std::min(iy + size.height + s, canvas.limit_bottom)};
  region = platform::intersect(region, bounds);
  if (region.empty()) return;
  canvas.screen.copy_from(region.left, region.top, region.width(), region.height(), picture, region.left, region.top);
  platform::flush_window_canvas(play_window, &region);
}

// The frame loop; true when a waiting key or click stopped the flight.
bool fly(int kind, const FlightPath& path, const FlightStep& step, FlightSize size) {
  platform::Canvas& picture = offscreen_canvas();
  FlightCanvas canvas{picture, platform::window_canvas(play_window), std::min(table_bottom() + 1, picture.height())};
  flight_target_x = path.target.x;
  flight_target_y = path.target.y;
  double x = path.start.x;
  double y = path.start.y;
  SavedBackground saved;
  frames_last = 0;
  for (;;) {
    if (saved.bitmap.valid()) picture.restore_rect(saved.bitmap, saved.x, saved.y);
    x += step.x;
    y += step.y;
    bool last = passed_target(step, path, x, y);
    if (last) {
      x = path.target.x;
      y = path.target.y;
    }
    flying_x = x;
    flying_y = y;
    draw_frame(canvas, kind, size, step.s, static_cast<int>(x), static_cast<int>(y), saved);
    ++frames_last;
    ++frames_total;
    if (frame_hook) frame_hook(kind, frames_last);
    if (last) return false;
    platform::sleep_ms(animation_delay);
    if (platform::input_waiting()) return true;
  }
}

}  // namespace

void set_flight_frame_hook(FlightFrameHook hook) { frame_hook = std::move(hook); }

void trick_area_rect() {
  int top = trick_card_position(position_top, 1) - 2;
  int bottom = trick_card_position(position_bottom, 1) + card_height + 2;
  int size = bottom - top;
  trick_area.top = top;
  trick_area.bottom = bottom;
  trick_area.left = (table_width - size) / 2;
  trick_area.right = trick_area.left + size;
}

void animate_card_to_trick(int back) {
  int trick = current_trick;
  int position = back == 1 ? trick_position - 1 : trick_position;
  bool opening_lead = back == 1 && trick == 1 && trick_position == 2;
  if (pictures_of_cards == 1 && trick >= 1 && trick <= 13 && position >= 1 && position <= 4) {
    const TrickPlay& card = trick_table[trick][position];
    int kind = back == 1 ? flight_hand_to_trick : flight_trick_to_hand;
    if (card_motion_busy == 0 && valid_suit(card.suit) && valid_rank(card.rank) && valid_seat(card.player)) {
      flying_suit = card.suit;
      flying_rank = card.rank;
      flying_player = card.player;
      if (kind == flight_trick_to_hand) {
        suspend_blit = 1;
        repaint_table(animate_cards == 1 ? 1 : 0);
        suspend_blit = 0;
      }
      const platform::Rect& r = card_rects[card.suit][card.rank];
      platform::Point start{r.left, r.top};
      if (seat_visibility[card.player] != -1 && trick < 12) start = hidden_hand_start(card.player);
      flying_x = start.x;
      flying_y = start.y;
      animate_card(kind);
    }
  }
  if (opening_lead) {
    opening_lead_in_flight = 0;
    if (valid_seat(dummy)) {
      seat_visibility[dummy] = -1;
      set_seat_to_act(dummy);
    }
    repaint_table(1);
  }
}

void gather_trick(int direction) {
  int gathered = current_trick - 1;
  if (pictures_of_cards == 1) {
    int kind = trick_won_by_other_side(gathered) ? flight_trick_to_quitted_sideways : flight_trick_to_quitted;
    int saved_seat = seat_to_act;
    if (direction == 2 && gathered >= 1 && gathered <= 13) seat_to_act = trick_winner[gathered];
    animate_card(kind * direction);
    if (direction == 2) seat_to_act = saved_seat;
    bool later = stepping_back != 0 || search_state == 1 || quick_play == 2 || animate_cards == 0;
    repaint_table(later ? 0 : 1);
  } else if (program_mode == 1 && stepping_back == 0) {
    repaint_table(animate_cards == 1 ? 1 : 0);
  }
  if (direction == 1 && program_mode == 1 && (contract_made == 1 || contract_defeated == 1)) show_deal_result();
}

// The rating box shows only with its pause, which a key or a click ends: a
// fast replay or a run to the end passes the end of the deal without the box,
// so no rating is left behind to hold a later pause.
void show_deal_result() {
  if (quick_play == 2 || playing_to_end != 0) return;
  rating_state = -2;
  if (sound_on == 1) answer_feedback(contract_defeated == 1 ? 0 : 1);
  start_trick_pause();
}

void start_trick_pause() {
  trick_pause_count = 1;
  if (play_window != nullptr) platform::set_timer(play_window, trick_pause_timer, trick_pause_interval_ms);
}

// A trick held by the script ends by a key or a click too: only the pause
// timer leaves it running.
void stop_trick_end_blink() {
  // Whatever ends or bypasses a pause (a take-back, a restart, a step) also
  // ends the rating box, so the next trick's pause ends on its ninth tick.
  if (rating_state == -2) rating_state = 0;
  if (trick_pause_count <= 0) return;
  if (play_window != nullptr) platform::kill_timer(play_window, trick_pause_timer);
  int saved_suit = selected_suit;
  int saved_rank = selected_rank;
  rating_state = 0;
  board_result_line[0] = '\0';
  trick_pause_count = -trick_pause_count;
  if (trick_position == 5 && stepping_back == 0) play_card();
  if (valid_rank(selected_rank)) {
    selected_suit = saved_suit;
    selected_rank = saved_rank;
  }
  if (trick_pause_count < 0) trick_pause_count = 0;
  if (stepping_back == 0) {
    bool held = (card_pressed == 1 && card_press_inside == 1) || quick_play == 1;
    repaint_table(held ? 0 : 1);
  }
  if (script_autoplay == 1 && valid_seat(seat_to_act) && seat_visibility[seat_to_act] == 1 && current_trick < 14)
    autoplay_after_pause_hook();
}

int trick_won_by_other_side(int trick) {
  if (trick < 1 || trick > 13 || !valid_seat(trick_winner[trick])) return 0;
  int position = seat_to_screen(trick_winner[trick]);
  return position == position_left || position == position_right ? 1 : 0;
}

void animate_card(int kind) {
  if (!flight_may_run(kind)) {
    flying_suit = 0;
    flying_rank = 0;
    return;
  }
  FlightSize size = flight_size(kind);
  // The paints before the frames show the table as the flight leaves it (the
  // painter leaves out what flies), so they still reach the screen; only the
  // frames themselves hold the painter's copy back.
  flight_type = kind;
  flight_to_trick = kind == flight_hand_to_trick ? 1 : 0;
  FlightPath path = set_up_flight(kind, size);
  FlightStep step = flight_step(kind, path);
  previous_step_x = step.x;
  card_motion_busy = 1;
  bool stopped = fly(kind, path, step, size);
  finish_flight(stopped);
}

long flight_frames_total() { return frames_total; }
int last_flight_frames() { return frames_last; }
