// The trick search: an exhaustive double-dummy search over the remaining
// cards, in the trick table beyond the last played card, counting to the
// contract or (quick mode) asking whether the defence takes every trick.
// Invariant: nothing is allocated during a search, the starting record and
// the played cards are left as they were, and the first move's record holds
// the last card tried there (the defeating card when the result is 0 or -1).
#pragma once

// [seat][suit]: [0] number of cards, then the ranks held from high to low,
// then 255. A rank above 14 is a card in use during the search.
extern unsigned char sorted_hands[5][5][16];
// 1 count to the contract; 0 quick mode.
extern int search_to_target;
// tricks_needed when North-South make it (quick: win one more trick), 0 when
// not, -1 when they no longer can.
extern int search_result;
// Positions visited by the last search (for measurements).
extern long search_node_count;
// Positions after which a search gives up and answers tricks_needed (the
// rules then decide); 0 no limit. It bounds every search; in play only the
// quick ones are large enough to meet it, since the defence counts to the
// contract only with five cards a hand or fewer.
extern long search_node_budget;

void build_sorted_hands();
// (trick, position) is the last card already in the trick table. The sorted
// hands are rebuilt from card_owner first.
int search_tricks(int trick, int position);
