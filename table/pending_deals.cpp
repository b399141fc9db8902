// Stand-in definitions until the table window provides them.
#include "table/pending_deals.h"

int rating_state;
void repaint_play_window(int) {}
