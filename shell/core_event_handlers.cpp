// What the layers above the core do when the core reports an event.
#include "shell/core_event_handlers.h"

#include "deals/play_messages.h"
#include "platform/screen.h"
#include "script/later_tokens.h"
#include "shell/core_events.h"
#include "shell/options.h"
#include "shell/settings_files.h"
#include "table/play_window.h"
#include "table/repaint.h"

namespace {

void on_deal_reset() {
  result_word[0] = 0;
  rating_state = 0;
  clear_step_list();
}

void on_colours_read() {
  recreate_colour_brushes();
  if (play_window) repaint_table(0);
}

void on_profile_read(int layout, int cards) {
  // The window must come back where the student can reach its caption.
  platform::Rect& rect = saved_window_rect;
  const int width = rect.right - rect.left;
  if (rect.left > platform::screen_width() || rect.left + (width > 0 ? width : 0) < 50) rect.left = 0;
  if (rect.top > platform::screen_height() || rect.top < 0) rect.top = 0;
  if (!play_window) {
    large_layout = (layout != 0 && platform::screen_width() >= 1024) ? 1 : 0;
    play_window_layout();
    big_cards = cards > 0 ? 1 : 0;
    big_cards_active = large_layout ? big_cards : 0;
    set_card_size();
  }
}

}  // namespace

void install_core_event_handlers() {
  core_events.deal_reset = on_deal_reset;
  core_events.colours_read = on_colours_read;
  core_events.profile_read = on_profile_read;
}
