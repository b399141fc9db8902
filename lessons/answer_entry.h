// Mouse and keyboard answers to the open question, forwarded by the table
// window, and the question box's commands. Items are tracked like push
// buttons: a press marks one, a release over the same one answers.
#pragma once

extern int choice_hover;         // answer button, card or hand under the pointer; -1 none
extern int choice_press;         // the one pressed; -1 none
extern int tell_me_hover;        // 1 while over Tell me; -1 not
extern int tell_me_press;        // 1 while Tell me is pressed; -1 not
extern int chosen_answer;        // answer last released on; -1 none
extern int chosen_hand;          // 0 first, 1 second hand; -1 none
extern int answer_press_active;  // 1: a press on the panel waits for its release
// The edit field of the question box (never created): a word or a number.
extern char question_edit_text[50];

// While a question is open and to be asked.
void answer_hover(int x, int y);
void answer_press(int x, int y);
void answer_release(int x, int y);
// While a question is open: Tell me's letter, a call's parts, a button's hot letter.
void answer_key(int ch);
// id 100 Tell me, 500 + i answer button i; the question box's 1 check,
// 2 close and continue, 101 next and 103 previous slot, 102 clear the line,
// 104 refocus.
void question_box_command(int id);
// Makes a slot of the set the current question (past the last: the set's
// further link, which nothing fills).
void show_question_slot(int slot);
// The question box has no controls here: disabling only marks the question
// answered (unless a right answer steps the lesson on).
void enable_answer_buttons(int enable);
void focus_question_controls();
void close_question_box();
// "Contents window", "Question box" and "Linear box"; 0 when one failed.
int register_lesson_classes();
// A part of the chosen call from call button i of "CDHSNXR1234567P" (clubs,
// diamonds, hearts, spades, notrump, double, redouble, levels 1 to 7, pass):
// a strain only after a level, a level no lower than the auction allows, a
// double or redouble only when legal and before a level. 1 when both parts
// of the call are chosen.
int choose_call_part(int button);
// Every pointer marker of the panel back to none.
void clear_answer_markers();
