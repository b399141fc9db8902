// Empty lesson hooks and dormant features that live code calls.
#include "lessons/dormant_lessons.h"

void book_closed_hook() {}
void next_chapter() {}
void open_book_editor() {}
void quiz_problem_hook(int) {}
void show_quiz_problem() {}
void quiz_view_hook(int) {}
void leave_quiz_mode() {}
void run_quiz_chooser() {}
void rebuild_quiz_fonts() {}
