// Tell me for a question that does not step on when answered right: the
// right answer goes into the feedback line and is marked on the panel.
#pragma once

void reveal_answer();
// Sets chosen_hand and chosen_answer to the hand when it differs.
void set_answer_hand(int hand);
