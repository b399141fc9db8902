// The main frame's procedure. Nothing makes a frame window, so none of this
// runs in the program; each message does what the frame would do with it.
#include "shell/frame_window.h"

#include "deals/deal_model.h"
#include "platform/canvas.h"
#include "platform/screen.h"
#include "script/later_tokens.h"
#include "shell/about_dialog.h"
#include "shell/dispatcher.h"
#include "shell/dormant_shell.h"
#include "shell/options.h"
#include "shell/settings_files.h"
#include "shell/startup.h"
#include "table/deal_chooser.h"
#include "table/play_window.h"
#include "table/table_dormant.h"
#include "table/table_fonts.h"
#include "table/table_input.h"

// Answers the messages of the main frame in one procedure, frame_proc, which does small jobs
// itself and passes the rest on. Commands and the play and media messages go to play_window, keys
// to handle_key and handle_char. Size changes lead to the helpers that keep the frame's shape and
// rebuild its fonts. Closing runs in two steps: the close message asks about saving and destroys
// the window, and the destroy message then shuts the program down.
int help_on_menu = 0;
int speed_scroll_position = 0;

namespace {

// Kept between messages: set on F1 down, cleared on F1 up, and read when a menu goes idle.
bool f1_held = false;

void rebuild_frame_fonts() {
  create_main_fonts();
  create_table_window_fonts();
}

// The frame keeps the 640 : 482 shape of its height.
void restore_aspect(platform::WindowHandle window) {
  platform::Rect r = platform::window_rect(window);
  int height = r.height();
  // Multiplying before dividing keeps the fraction: a height of 600 gives 384000 / 482 = 796,
  // while 640 / 482 alone would be 1.
  platform::move_window(window, r.left, r.top, height * 640 / 482, height);
  rebuild_frame_fonts();
}

// At most 95% of the screen, in a 4 : 3 shape.
void limit_size(platform::MinMaxInfo& info) {
  // Height leads and width takes over when it does not fit. A 1920 x 1080 screen gives 1026 and
  // 1368, which fits; a 1024 x 1280 screen gives 1216 and 1621, above the limit of 972, so the
  // size becomes 972 x 729.
  int height = platform::screen_height() * 95 / 100;
  int width = height * 4 / 3;
  if (width > platform::screen_width() * 95 / 100) {
    width = platform::screen_width() * 95 / 100;
    height = width * 3 / 4;
  }
  info.max_size = {width, height};
  info.max_track_size = {width, height};
  info.min_track_size.y = 432;  // twice the frame's border height (0 here) + 432
}

void erase_frame(platform::WindowHandle window) {
  if (program_mode == 6) {
    erase_quiz_panel(window);
    return;
  }
  platform::Canvas canvas = platform::window_canvas(window);
  if (canvas.valid()) canvas.fill_rect(platform::client_rect(window), background_colour);
}

}  // namespace

long frame_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  switch (message) {
    case platform::msg_create: main_frame_handle = window; return 0;
    case platform::msg_size:
      window_state = static_cast<int>(wparam);
      // Posted, so the frame is reshaped after this size message is done. The fonts follow in
      // restore_aspect; the maximised case keeps its size and rebuilds them at once.
      if (wparam == platform::size_restored) platform::post_message(window, frame_restore_aspect_message);
      if (wparam == platform::size_maximized) rebuild_frame_fonts();
      return 0;
    case frame_restore_aspect_message: restore_aspect(window); return 0;
    case platform::msg_get_min_max_info:
      if (lparam) limit_size(*reinterpret_cast<platform::MinMaxInfo*>(lparam));
      return 0;
    case platform::msg_sys_command:
      if (wparam == platform::sys_command_restore) window_state = 0;
      return platform::default_window_proc(window, message, wparam, lparam);
    case platform::msg_command:
      // The low word of wparam is the command id, the high word the notification code, and lparam
      // the control that sent it.
      dispatch_command(play_window, static_cast<int>(platform::low_word(wparam)),
                       reinterpret_cast<platform::WindowHandle>(lparam), static_cast<int>(platform::high_word(wparam)));
      return 0;
    case platform::msg_key_down:
      if (wparam == platform::key_f1) f1_held = true;
      handle_key(window, static_cast<int>(wparam));
      return 0;
    case platform::msg_key_up:
      if (wparam == platform::key_f1) f1_held = false;
      return 0;
    case platform::msg_char: handle_char(static_cast<int>(wparam)); return 0;
    // Declarer play and the clip's end are the table window's.
    case start_declarer_play_message:
    case program_plays_message:
    case msg_media_notify: return platform::send_message(play_window, message, wparam, lparam);
    case frame_deal_chooser_message:
      // Once: with nothing chosen in the chooser, asking again would never end.
      reset_deal_state();
      switch_to_play_window();
      return 0;
    case frame_launcher_message: show_about_dialog(2); return 0;
    case frame_scoreboard_message: show_scoreboard(); return 0;
    case platform::msg_timer: return 0;
    case msg_horizontal_scroll: speed_scroll_position = static_cast<int>(platform::high_word(wparam)); return 0;
    case msg_menu_select:
    case platform::msg_mouse_move: update_status_bar(); return 0;
    case msg_enter_idle:
      // The flag is set before Return is posted, so whoever handles the key already finds
      // help_on_menu at 1.
      if (wparam == 2 && f1_held) {
        help_on_menu = 1;
        platform::post_message(window, platform::msg_key_down, platform::key_return);
      }
      return 0;
    case msg_draw_item: return 1;
    case msg_measure_item:
      if (lparam) {
        auto* item = reinterpret_cast<FrameMeasureItem*>(lparam);
        item->width = 60;
        item->height = 28;
      }
      return 1;
    case platform::msg_erase_background: erase_frame(window); return 1;
    case platform::msg_paint: {
      platform::PaintSession session = platform::begin_paint(window);
      platform::end_paint(window, session);
      return 0;
    }
    case platform::msg_close:
      // Comes before destroy_window, because the destroy message starts the shutdown.
      confirm_save_on_close();
      platform::destroy_window(window);
      return 0;
    case platform::msg_destroy: shutdown_program(nullptr); return 0;
    default: return platform::default_window_proc(window, message, wparam, lparam);
  }
}
