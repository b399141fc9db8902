// Answer checking and feedback (to come).
#include "lessons/answer_checking.h"

void check_card_answer() {}
void check_hand_answer() {}
void check_point_answer(int) {}
void check_call_answer() {}
void random_comment() {}
void answer_feedback(int) {}
