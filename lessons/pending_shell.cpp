// Minimal stand-ins until the lessons define these.
#include "lessons/pending_shell.h"

void quiz_problem_hook(int) {}
void show_quiz_problem() {}
void quiz_view_hook(int) {}
void leave_quiz_mode() {}
void open_book_editor() {}
void run_quiz_chooser() {}
void rebuild_quiz_fonts() {}
