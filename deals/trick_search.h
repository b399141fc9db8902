// The trick search: an exact double-dummy search over the remaining cards,
// from the last card played on, counting to the contract or (quick mode)
// asking whether the defence takes tricks in a row until the contract is
// beaten before North-South win one.
// Invariant: nothing is allocated during a search, the shared tables are left
// as they were, and the first move's record holds the deciding card (the
// defeating card when the result is 0 or -1), or when no card decides, the
// card the listed order of moves would have tried last.
#pragma once

// [seat][suit]: [0] number of cards, then the ranks held from high to low,
// then 255 (filled by build_sorted_hands; the search itself works on bit
// masks of the hands).
extern unsigned char sorted_hands[5][5][16];
// 1 count to the contract; 0 quick mode.
extern int search_to_target;
// tricks_needed when North-South make it (quick: win one more trick), 0 when
// not, -1 when they no longer can.
extern int search_result;
// Moves tried by the last search (for measurements).
extern long search_node_count;
// An optional bound on the moves of one search, for experiments: when it is
// reached the search answers tricks_needed. 0 (the default) searches to the
// end.
extern long search_node_budget;

// Forgets what earlier searches learned about positions (their answers stay
// valid, so the search itself never needs this; for measurements and tests).
void forget_searched_positions();

void build_sorted_hands();
// (trick, position) is the last card already in the trick table. The sorted
// hands are rebuilt from card_owner first.
int search_tricks(int trick, int position);
