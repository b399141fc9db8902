// The defenders' card in a declarer-play deal: the deal's script, the trick
// search, the deal's defender rules (with their West hands), the card-play
// heuristic, following low, the pitch lists and the first card held.
// Invariant: the chosen card is always one the seat to play holds, and a rule
// that does not apply leaves the deal exactly as it found it.
#pragma once

#include "deals/deal_model.h"

// 0 follow the deal's script, 1 the trick search, 2 the rules and heuristic.
extern int defence_state;
enum : int { defence_script = 0, defence_search = 1, defence_rules = 2 };
// Discard lists, [0] West's and [1] East's, entries 1-13: a CardCode; negative
// a floating card (may move between the defenders); 100 added to the size
// once used; 0 empty.
extern int pitch_lists[2][14];
// The led suit as the choice sees it; 0 when the seat to play is on lead.
extern int current_led_suit;

// Leaves the card of seat_to_play in the trick record of the current position
// and moves the play tree on.
void choose_defender_card(PlayNode* node);
// Evaluates rule r for the seat to play; 1 when it applies (its card is then
// in the trick record), 0 when not (the deal is as it was).
int try_defender_rule(int rule, PlayNode* node);
// How many numbers follow the who and kind of a rule's condition of this kind.
int rule_condition_argument_count(int kind);
// suit x 30 + rank of the heuristic's card, 0 for none.
int defender_heuristic_card(PlayNode* node);
