// Stand-in definitions until the match record provides them.
#include "script/pending_deals.h"

int board_numbers[64];
int board_tricks_made[2][64];
