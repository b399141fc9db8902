// Judging an answer against the question's answer text, and the feedback step.
#pragma once

void check_card_answer();
void check_hand_answer();
void check_point_answer(int n);
void check_call_answer();
void random_comment();
// right 1 / 0: steps on, plays an explanation clip or a win/lose sound.
void answer_feedback(int right);
