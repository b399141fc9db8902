// Table-window entry points that declarer play calls, declared here until the
// table window's own headers hold them.
#pragma once

void animate_card_to_trick(int back);
void gather_trick(int direction);
void stop_trick_end_blink();
void show_deal_result();
void update_claim_button();
