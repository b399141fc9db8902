// Defender card choice (linking stage).
#include "deals/defender_choice.h"

int defence_state;
int pitch_lists[2][14];
int current_led_suit;

void choose_defender_card(PlayNode*) {}
int try_defender_rule(int, PlayNode*) { return 0; }
int defender_heuristic_card(PlayNode*) { return 0; }
