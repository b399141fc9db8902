// Temporary definitions while the interpreter and stepping are being written.
#include "script/later_tokens.h"
#include "script/script_engine.h"
#include "script/stepping.h"

void reset_movie_engine() {}
void run_movie(int) {}
void movie_token_action(int, int, int) {}
void open_linked_file(int) {}
// The one stub here with an effect: it zeroes the start offsets and leaves segment_step_max as it
// was.
void clear_segment_table() {
  for (int& s : segment_start) s = 0;
}
void step_forward() {}
void step_back() {}
void restart_deal() {}
void run_to_end() {}
// Zero tells the caller that no replay took place, so it carries on with its own step.
int replay_to_position(int) { return 0; }
void play_to_deal_end() {}
void close_bid_box() {}
void end_session() {}
void stop_autoscroll() {}
void set_current_page(int) {}
void enable_nav_button(int, int) {}
void update_nav_buttons() {}
void continue_movie() {}
void advance_auction() {}
