// The trick search (linking stage).
#include "deals/trick_search.h"

unsigned char sorted_hands[5][5][16];
int search_to_target;
int search_result;
long search_node_count;
long search_node_budget;

void build_sorted_hands() {}
int search_tricks(int, int) { return 0; }
