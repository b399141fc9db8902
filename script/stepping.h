// Stepping through the open content: next, back, restart, first page, run to
// end, the book's return to a chapter position, and the step buttons' state.
// Invariant: back and restart never run a script backwards; they replay it
// from offset 0 in fast mode to an earlier stop.
#pragma once

extern int step_back_running;
extern int back_to_previous_chapter;
extern int opening_previous_chapter;
extern int replaying_position;
extern int restart_chapter;    // set by the dispatcher while "first page" runs
extern int playing_to_end;
extern int restart_loop;
extern int restart_replay;
extern int replay_step;        // step to return to in the chapter; -1 none
extern int autoscroll_state;

void step_forward();
void step_back();
void restart_deal();
void run_to_end();
// mode 0 restart, 1 back, 3 forward, 4 run to end, 9 the RF token; 1 when it acted.
int replay_to_position(int mode);
void play_to_deal_end();
void close_bid_box();
void end_session();
void stop_autoscroll();
void set_current_page(int page);
// index 0 restart 1031, 1 back 1030, 2 stop 104, 3 next 1064, 4 run to end 1065,
// 5 first page 1143.
void enable_nav_button(int index, int on);
void update_nav_buttons();
// Last state set for each step button by enable_nav_button (1 enabled).
extern int nav_button_enabled[6];
