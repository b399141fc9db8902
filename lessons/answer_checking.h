// Judging the student's answer to the open question: answer_state, the
// feedback line (which the script's comments may replace) and the feedback
// step (step on, an explanation clip, or a win or lose sound).
#pragma once

void check_card_answer();
void check_hand_answer();
void check_point_answer(int n);
// The chosen call of the bidding box or the keys; level 8 is Tell me's
// request to show the right call.
void check_call_answer();
// Multiple choice, yes/no and the seat and suit kinds: answer button i.
void check_choice_answer(int i);
// A word question: the typed text against the answer, either case.
void check_word_answer(const char* text);
// Replaces the feedback line by a random comment of the script's lists.
void random_comment();
// right 1 / 0: steps on after a right answer to a question that asks it,
// else plays the wrong answer's explanation clip or a win/lose sound.
// Returns 1 when the lesson stepped on.
int answer_feedback(int right);
