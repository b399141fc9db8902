// Lesson hooks and features that nothing in the running system starts (the
// book editor, the panel quiz, the next-chapter button): their triggers are
// never sent, so each does nothing it would be seen doing.
#pragma once

// Called by close_book after the resume record.
void book_closed_hook();

// The step to the next chapter (command 1078, whose button is never built).
void next_chapter();

// The book editor's writer of the book file "BOOKS\<code>.BOK" into the user
// data folder (the editor's dialog is book_editor's).
bool write_edited_book();

// The panel quiz (program mode 6) and its hooks.
void quiz_problem_hook(int command_id);
void show_quiz_problem();
void quiz_view_hook(int command_id);
void leave_quiz_mode();
void run_quiz_chooser();
void rebuild_quiz_fonts();
