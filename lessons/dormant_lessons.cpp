// Empty lesson hooks and dormant features that live code calls.
#include "lessons/dormant_lessons.h"

#include <cstdio>
#include <vector>

#include "lessons/book.h"
#include "platform/files.h"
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
// The book editor's writer; nothing calls it.
bool write_edited_book() {
  if (book_code[0] == 0) return false;
  char name[40];
  std::snprintf(name, sizeof name, "BOOKS\\%s.BOK", book_code);
  const std::vector<unsigned char> bytes = book_file_bytes();
  return platform::write_whole_file(name, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}
void quiz_problem_hook(int) {}
void show_quiz_problem() {}
void quiz_view_hook(int) {}
void leave_quiz_mode() {}
// The quiz chooser's dialog "TPQMAIN" is not among the resources, and program
// mode 6 is never set: nothing opens (the quiz's names, results file and
// scoring are panel_quiz's).
void run_quiz_chooser() {}
void rebuild_quiz_fonts() {}
