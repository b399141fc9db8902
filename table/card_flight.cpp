// Card flight and the end-of-trick pause (see card_flight.h).
#include "table/card_flight.h"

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

void trick_area_rect() {}
void animate_card_to_trick(int) {}
void gather_trick(int) {}
void show_deal_result() {}
void start_trick_pause() {}
void stop_trick_end_blink() {}
int trick_won_by_other_side(int) { return 0; }
void animate_card(int) {}
long flight_frames_total() { return 0; }
int last_flight_frames() { return 0; }
