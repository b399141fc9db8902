// Minimal stand-ins for table-window entry points that declarer play calls,
// until the table window defines them.
#include "table/pending_play.h"

void animate_card_to_trick(int) {}
void gather_trick(int) {}
void stop_trick_end_blink() {}
void show_deal_result() {}
void update_claim_button() {}
