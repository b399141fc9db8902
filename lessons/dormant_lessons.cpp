// Empty lesson hooks and dormant features that live code calls.
#include "lessons/dormant_lessons.h"

#include "lessons/book.h"
#include "script/token_state.h"

void book_closed_hook() {}
void next_chapter() {
  if (chapter_count <= 0) return;
  link_record_index = -1;
  const int last = chapter_count - 1;
  ++current_chapter;
  while (current_chapter < last && chapter_titles[current_chapter][0] == 0) ++current_chapter;
  if (current_chapter > last) current_chapter = last;
  if (current_chapter < 0) current_chapter = 0;
  open_chapter(1);
}
void open_book_editor() {}
void quiz_problem_hook(int) {}
void show_quiz_problem() {}
void quiz_view_hook(int) {}
void leave_quiz_mode() {}
void run_quiz_chooser() {}
void rebuild_quiz_fonts() {}
