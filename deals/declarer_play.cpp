// The declarer play loop (linking stage: state and empty entry points).
#include "deals/declarer_play.h"

int remembered_suit[5];
int show_out_index[5][5];
int opening_lead_in_flight;

void start_play() {}
void commit_card() {}
void program_plays() {}
void play_card() {}
void select_default_suit() {}
int first_card_of_selected_suit() { return 0; }
void select_highest_card() {}
void select_lowest_card() {}
void program_turn_check() {}
void finish_declarer_play() {}
