// Mouse and keyboard answers to the open question, forwarded by the table window.
#pragma once

extern int choice_hover;
extern int choice_press;
extern int tell_me_hover;
extern int tell_me_press;
extern int chosen_answer;
extern int chosen_hand;
extern int answer_press_active;

void answer_hover(int x, int y);
void answer_press(int x, int y);
void answer_release(int x, int y);
void answer_key(int ch);
// id 100 Tell me, 500 + i answer button i.
void question_box_command(int id);
void enable_answer_buttons(int enable);
void focus_question_controls();
void close_question_box();
void register_lesson_classes();
