// The table window: creation and re-initialisation, the window procedure, the
// two layouts (normal 800 x 525 and large 1024 x 693, entered by maximising),
// the timers of the reveal, the script pause and the end-of-trick pause, and
// the two private messages of declarer play.
//
// Invariant: the layout numbers change only in the size step and the layout
// routine; a paint never closes or destroys the window (a failed paint posts
// its close request).
#include "table/play_window.h"

#include <algorithm>

#include "deals/declarer_play.h"
#include "deals/deal_model.h"
#include "deals/opener.h"
#include "deals/play_messages.h"
#include "lessons/book.h"
#include "lessons/hotspots.h"
#include "platform/controls.h"
#include "platform/screen.h"
#include "script/later_tokens.h"
#include "script/token_state.h"
#include "shell/command_state.h"
#include "shell/dispatcher.h"
#include "shell/options.h"
#include "shell/startup.h"
#include "table/bidding_box.h"
#include "table/card_flight.h"
#include "table/cards.h"
#include "table/deal_chooser.h"
#include "table/repaint.h"
#include "table/table_dormant.h"
#include "table/table_fonts.h"
#include "table/table_input.h"
#include "table/table_painter.h"
#include "table/toolbar.h"
#include "table/tooltips.h"

// Runs the table window by feeding each message to play_window_proc, which hands it to a step
// function here or to the painter, input and command code elsewhere. Layout numbers live in shared
// globals: size_step picks the layout and card size, play_window_layout derives the positions, and
// later paints and hit tests read them. create_play_window builds the window once and on later
// calls only clears the per-deal state; play_window_destroy nulls the handle, so the next call
// builds everything afresh. Three timers, told apart by id, drive the reveal, the script pause and
// the end-of-trick blink.
platform::WindowHandle play_window = nullptr;
platform::WindowHandle play_toolbar = nullptr;
// Starting guess only: create_play_window replaces it with the real height of the toolbar once
// that exists, and all client heights follow from it.
int toolbar_height = 28;
int big_cards_active = 0;

int table_width = 800;
int table_height = 525;
// This and the strip below start at the values play_window_layout computes for 71-pixel cards in
// the normal layout.
int panel_x = 551;
int bottom_strip_y = 412;
int line_unit = 22;
int contents_relayout = 0;
int list_page = 0;

int trick_pause_count = 0;
int blink_phase = 1;
int trick_reveal_count = 1;
int rating_state = 0;

namespace {

int caption_height() { return platform::system_metric(platform::metric_caption_height); }
int maximized_height() { return platform::system_metric(platform::metric_maximized_height); }
// Height of the frame above and below the client area. It has to be subtracted apart from the
// caption, because window sizes here count the client only.
int frame_allowance() {
  return 2 * platform::system_metric(platform::metric_dialog_frame_height) +
         2 * platform::system_metric(platform::metric_border_height);
}

// 1 while the window is minimised (its place is then not recorded).
bool minimised = false;

// The large layout is offered only on a screen at least 1024 pixels wide.
bool large_screen() { return platform::screen_width() >= 1024; }

// Declarer-play deals of a book play at once; the message is acted on only
// while that deal is still the one on the table and nothing has been played.
bool declarer_deal_waiting() { return program_mode == 1 && current_trick == 1 && trick_position == 1; }

// Handles the posted start request. The guard comes first because the message can arrive after the
// user has moved to another deal or a card has been played; it is then dropped without touching
// any state.
void start_declarer_play(platform::WindowHandle window) {
  if (!declarer_deal_waiting()) return;
  seat_visibility[1] = -1;
  seat_visibility[2] = seat_visibility[3] = seat_visibility[4] = 1;
  update_claim_button();
  start_play();
  // A first auction row with neither level nor call in its four cells means the deal came without
  // an auction. The contract level is then worked out from the tricks needed: 9 tricks give level
  // 3.
  bool empty_first_row = true;
  for (int c = 1; c <= 4; ++c)
    if (auction_grid[1][c].level != 0 || auction_grid[1][c].call != 0) empty_first_row = false;
  no_auction = empty_first_row ? 1 : 0;
  if (no_auction == 1) contract_level = tricks_needed - 6;
  // The guard above already required program_mode 1, so unless a call in between changed the mode,
  // book_open alone decides: a deal in an open book leaves the play commands as they are.
  if (!(book_open == 1 && program_mode == 1)) enable_play_commands();
  platform::send_message(window, program_plays_message);
}

// The order matters: the layout choice decides big_cards_active, that decides the card size, and
// play_window_layout needs the card width for panel_x. The toolbar moves last because it takes its
// position and width from the new table size.
void size_step(unsigned size_type) {
  minimised = size_type == platform::size_minimized;
  // The large layout exists only on a screen at least 1024 wide.
  if (play_window_shown == 1) large_layout = (size_type == platform::size_maximized && large_screen()) ? 1 : 0;
  // Big cards need both the user's option and the large layout; the normal layout keeps 71 x 96
  // whatever the option says.
  big_cards_active = large_layout == 1 ? big_cards : 0;
  set_card_size();
  create_table_window_fonts();
  list_page = 0;
  contents_relayout = 1;
  play_window_layout();
  if (play_toolbar) {
    platform::move_window(play_toolbar, 0, client_height() - toolbar_height, table_width, toolbar_height);
    platform::invalidate(play_toolbar);
  }
  // The off-screen picture still has the old client size, so it must go before the repaint.
  drop_offscreen_bitmap();
  if (continue_button) place_continue_button();
  repaint_play_window(0);
}

void record_left_top(platform::WindowHandle window) {
  platform::Rect r = platform::window_rect(window);
  saved_window_rect.left = r.left;
  saved_window_rect.top = r.top;
}

// Pulls the window back to non-negative coordinates after a screen change. A minimised window's
// rectangle is not its real place, so the saved place is left alone then.
void display_step(platform::WindowHandle window) {
  platform::Rect r = platform::window_rect(window);
  int left = std::max(0, r.left);
  int top = std::max(0, r.top);
  if (!minimised) {
    saved_window_rect.left = left;
    saved_window_rect.top = top;
  }
  platform::move_window(window, left, top, table_width, table_height + toolbar_height);
  // A screen that became narrower than the large table leaves the large
  // layout: restoring the window brings back the normal one.
  if (large_layout == 1 && !large_screen()) platform::show_window(window, platform::Show::normal);
}

void make_drawing_objects() {
  create_drawing_fonts();
}

}  // namespace

int client_width() { return table_width; }
int client_height() { return table_height + toolbar_height; }

int play_window_exists() { return play_window ? 1 : 0; }
// Does nothing without a window, so callers need not check whether the table is open.
void set_play_window_timer(int id, int milliseconds) {
  if (play_window) platform::set_timer(play_window, static_cast<unsigned>(id), static_cast<unsigned>(milliseconds));
}
void kill_play_window_timer(int id) {
  if (play_window) platform::kill_timer(play_window, static_cast<unsigned>(id));
}

// Registration outlives the window, so a second creation after a destroy finds the class present
// and returns early.
void register_play_window_class() {
  if (platform::window_class_registered(play_window_class)) return;
  platform::WindowClass wc;
  wc.name = play_window_class;
  wc.procedure = play_window_proc;
  // Without this style Windows sends no double-click messages, and the double-click case of
  // play_window_proc would never run.
  wc.style = platform::class_double_clicks;
  wc.icon = "ICON_MAIN";
  platform::register_window_class(wc);
}

// Derives all positions from large_layout, toolbar_height, line_unit and the card width, so those
// must be set before the call. It moves no window itself; callers do that.
void play_window_layout() {
  table_width = large_layout == 1 ? 1024 : 800;
  table_height = table_width == 1024 ? 693 : 525;
  // Shortens the large table on a low screen. With a usable height of 740, a caption of 20 and a
  // toolbar of 28, 693 + 48 = 741 is too much, and a frame allowance of 8 gives 740 - 48 - 8 =
  // 684. The normal table never shrinks, as 525 is also the floor.
  if (table_height + toolbar_height + caption_height() > maximized_height())
    table_height = std::max(525, maximized_height() - (caption_height() + toolbar_height + frame_allowance()));
  if (large_layout == 1) {
    panel_x = table_width - 320;
    bottom_strip_y = play_area_height() + 1;
  } else {
    // Right edge of a centred row of four cards with small gaps, plus 4. For 71-pixel cards the
    // row is 284 + 9 = 293 wide, the margin (800 - 293) / 2 = 253, and the result 800 - 253 + 4 =
    // 551.
    panel_x = std::max(548, table_width - (table_width - 4 * card_width - 3 * (card_width / 20)) / 2 + 4);
    // Leaves five text lines and 3 pixels at the foot of the table: 525 - 110 - 3 = 412.
    bottom_strip_y = std::max(406, client_height() - toolbar_height - 5 * line_unit - 3);
  }
  // Gathered tricks fly from the middle of this layout's trick places.
  trick_area_rect();
}

// Opens the table window, or readies the existing one for new content without reloading decks,
// fonts or toolbar. If creation fails it returns with play_window still null, which callers can
// test with play_window_exists.
void create_play_window() {
  bool first = play_window == nullptr;
  if (first) {
    register_play_window_class();
    make_drawing_objects();
    unsigned style = platform::style_popup | platform::style_caption | platform::style_system_menu |
                     platform::style_minimize_box | platform::style_clip_children;
    if (large_screen()) style |= platform::style_maximize_box;
    // A place saved on another screen may lie off this one: keep the caption
    // where it can be reached.
    saved_window_rect.left = std::clamp(saved_window_rect.left, 0, std::max(0, platform::screen_width() - 100));
    saved_window_rect.top = std::clamp(saved_window_rect.top, 0, std::max(0, platform::screen_height() - 50));
    play_window = platform::create_window(play_window_class, "", style, saved_window_rect.left,
                                          saved_window_rect.top, 800, 525 + toolbar_height);
    if (!play_window) return;
    load_deck_bitmaps();
    create_play_toolbar();
    if (play_toolbar) {
      platform::Rect r = platform::window_rect(play_toolbar);
      // A measured height of 0 is ignored, so the default stays in force.
      if (r.height() > 0) toolbar_height = r.height();
    }
    // The client is exactly the table and the toolbar below it.
    platform::Rect w = platform::window_rect(play_window);
    platform::move_window(play_window, w.left, w.top, 800, 525 + toolbar_height);
  } else {
    // The window is reused, so whatever the previous deal left showing (bidding box, rating,
    // result line, pause count) has to be cleared by hand.
    bidding_box_shown = 0;
    rating_state = 0;
    board_result_line[0] = 0;
    trick_pause_count = 0;
    repaint_play_window(0);
  }
  play_view_hook();
  // Set before the layout call, which computes the bottom strip from it.
  line_unit = 22;
  play_window_layout();
  // Replaces the 704 that the layout call has just set with 724; the next play_window_layout call,
  // for instance on a size change, sets 704 again.
  if (large_layout == 1) panel_x = table_width - 300;
  update_prev_next_buttons();
}

void cancel_trick_pause() {
  platform::kill_timer(play_window, trick_pause_timer);
  // A pause count left from the last file would swallow the next deal's lead.
  trick_pause_count = 0;
}

void play_window_command(platform::WindowHandle window, int id, platform::WindowHandle control, int code) {
  // Redraws the control at once, so that it does not stay half painted while a long command runs.
  // Menu commands come without a control.
  if (control) platform::update_window(control);
  dispatch_command(window, id, control, code);
}

void play_window_timer(platform::WindowHandle window, unsigned timer_id) {
  switch (timer_id) {
    case trick_reveal_timer:
      // Counting from 1, the third tick reaches 4 and ends the timer.
      trick_reveal_count += 1;
      repaint_table(1);
      if (trick_reveal_count >= 4) platform::kill_timer(window, trick_reveal_timer);
      break;
    case script_pause_timer:
      // Killed before continue_movie, because the resumed script may start this same timer for its
      // next pause; killing it afterwards would cancel that pause. pause_ms is cleared first for
      // the same reason.
      platform::kill_timer(window, script_pause_timer);
      pause_ms = 0;
      stop_trick_end_blink();
      continue_movie();
      repaint_play_window(0);
      break;
    case trick_pause_timer:
      // Flips between 1 and -1, so successive ticks alternate the two phases of the blink.
      if (animate_messages == 1) blink_phase = -blink_phase;
      trick_pause_count += 1;
      if (trick_pause_count == 10) {
        // While one of these conditions holds, the pause does not end: the count goes back to 2
        // and runs to 10 again, eight ticks a round, until a tick at 10 finds none of them true.
        if (rating_state == -2 || trick_display_h == -1 || confirm_end_of_trick == 1) {
          trick_pause_count = 2;
        } else {
          stop_trick_end_blink();
          trick_pause_count = 0;
        }
        repaint_play_window(0);
      } else {
        repaint_play_window(1);
      }
      break;
    default:
      break;
  }
}

// Saves the window's place while its rectangle can still be read, then resets the state and frees
// what belonged to the window. Emptied deck pictures are loaded again by the next
// create_play_window.
void play_window_destroy(platform::WindowHandle window) {
  if (!minimised) record_left_top(window);
  cancel_link_hover();
  force_view_mode(0);
  bidding_box_shown = 0;
  rating_state = 0;
  board_result_line[0] = 0;
  trick_pause_count = 0;
  play_window = nullptr;
  play_toolbar = nullptr;
  delete_table_fonts();
  for (auto& deck : deck_bitmaps)
    for (auto& b : deck) b = platform::Bitmap();
  for (auto& deck : deck_masks)
    for (auto& b : deck) b = platform::Bitmap();
  drop_offscreen_bitmap();
  close_user_id_box();
  // Uses the handle passed in, since play_window is already null here and kill_play_window_timer
  // would do nothing.
  platform::kill_timer(window, trick_reveal_timer);
  platform::kill_timer(window, script_pause_timer);
  platform::kill_timer(window, trick_pause_timer);
}

void play_window_min_max(platform::WindowHandle window, platform::MinMaxInfo* info) {
  if (!info) return;
  if (!minimised) saved_window_rect.left = platform::window_rect(window).left;
  // Sizes here are client sizes (the frame lies outside): the window keeps
  // its one size unless the large layout is offered.
  info->max_size = {table_width, std::min(table_height + toolbar_height, maximized_height() - frame_allowance())};
  info->max_position = {saved_window_rect.left, 0};
  if (large_screen()) {
    // The heights 693 and 525 repeat those of play_window_layout, so a change there has to be made
    // here too.
    int h = 693;
    if (maximized_height() < 693 + toolbar_height + caption_height())
      h = std::max(525, maximized_height() - caption_height() - toolbar_height);
    info->max_size = {1024, std::min(h + toolbar_height + caption_height(), maximized_height())};
    info->max_position = {0, 0};
  }
}

void play_window_erase() {}

// Clears the busy flag in every case, but repaints only if a card was really in flight, to remove
// it from the picture.
void cancel_card_motion(platform::WindowHandle) {
  card_motion_busy = 0;
  if (flying_suit > 0 && flying_rank > 0) {
    flying_suit = 0;
    flying_rank = 0;
    repaint_play_window(1);
  }
}

long play_window_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam,
                      std::intptr_t lparam) {
  using namespace platform;
  switch (message) {
    case msg_sys_command:
      // The place is recorded now because after minimising the rectangle no longer tells it. The
      // mask drops the low four bits, which Windows uses internally in these commands.
      if ((wparam & 0xFFF0) == sys_command_minimize) record_left_top(window);
      // Returning 0 swallows the command, so a narrow screen cannot maximise the window by any
      // route that sends it.
      if ((wparam & 0xFFF0) == sys_command_maximize && !large_screen()) return 0;
      return default_window_proc(window, message, wparam, lparam);
    case msg_size:
      size_step(static_cast<unsigned>(wparam));
      return default_window_proc(window, message, wparam, lparam);
    case msg_close:
      // The save question comes while the window still exists; shutdown follows only after it is
      // destroyed.
      confirm_save_on_close();
      destroy_window(window);
      shutdown_program(window);
      return 1;
    case msg_destroy:
      play_window_destroy(window);
      return 0;
    case msg_paint:
      play_window_paint();
      return 0;
    case msg_erase_background:
      // Reports the background as erased, so Windows does not fill it before each paint and cause
      // flicker.
      return 1;
    case msg_get_min_max_info:
      play_window_min_max(window, reinterpret_cast<MinMaxInfo*>(lparam));
      return 0;
    case msg_notify: {
      auto* header = reinterpret_cast<NotifyHeader*>(lparam);
      // The code is checked before the second cast, because lparam points to a tooltip request
      // only for this notification.
      if (header && header->code == notify_tooltip_text)
        toolbar_tooltip_text(reinterpret_cast<TooltipRequest*>(lparam));
      return default_window_proc(window, message, wparam, lparam);
    }
    case msg_display_change:
      display_step(window);
      return 1;
    case msg_key_down:
      handle_key(window, static_cast<int>(wparam));
      return 0;
    case msg_char:
      handle_char(static_cast<int>(wparam));
      return 0;
    case msg_command:
      play_window_command(window, static_cast<int>(low_word(wparam)), reinterpret_cast<WindowHandle>(lparam),
                          static_cast<int>(high_word(wparam)));
      return 0;
    case msg_timer:
      play_window_timer(window, static_cast<unsigned>(wparam));
      return 0;
    case msg_mouse_move:
      play_window_mouse_move(window, x_of(lparam), y_of(lparam), static_cast<int>(wparam));
      return 0;
    case msg_left_down:
      play_window_button_down(window, 0, x_of(lparam), y_of(lparam), static_cast<int>(wparam));
      return 0;
    case msg_left_up:
      play_window_button_up(window, x_of(lparam), y_of(lparam), static_cast<int>(wparam));
      return 0;
    case msg_left_double_click:
      play_window_double_click(window, 1, x_of(lparam), y_of(lparam), static_cast<int>(wparam));
      return 0;
    case start_declarer_play_message:
      start_declarer_play(window);
      return 1;
    case program_plays_message:
      program_plays();
      return 1;
    default:
      return default_window_proc(window, message, wparam, lparam);
  }
}
