// Dormant lesson features that the dispatcher calls, declared here until the
// lessons' own headers hold them.
#pragma once

void quiz_problem_hook(int command_id);
void show_quiz_problem();
void quiz_view_hook(int command_id);
void leave_quiz_mode();
void open_book_editor();
void run_quiz_chooser();
void rebuild_quiz_fonts();
