// Answer entry by mouse and keyboard (to come); the question box state.
#include "lessons/answer_entry.h"

#include "lessons/questions.h"

int choice_hover = -1;
int choice_press = -1;
int tell_me_hover = 0;
int tell_me_press = 0;
int chosen_answer = -1;
int chosen_hand = -1;
int answer_press_active = 0;

void answer_hover(int, int) {}
void answer_press(int, int) {}
void answer_release(int, int) {}
void answer_key(int) {}
void question_box_command(int) {}
void enable_answer_buttons(int) {}
void focus_question_controls() {}
void close_question_box() { question_open = 0; }
void register_lesson_classes() {}
