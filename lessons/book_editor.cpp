// The book editor's dialog "OpenBook" and the step that reads it back.
// Invariant: the chapter fields shown always belong to book_editor_chapter.
#include "lessons/book_editor.h"

#include <string>

#include "lessons/book_file.h"
#include "platform/controls.h"
#include "script/text_copy.h"
#include "table/play_window.h"

// Builds the dialog's layout, fills it from the book's globals and copies the typed values back.
// On the init message book_editor_proc writes the header fields, lists the chapters and picks one
// to show; each later list change refills the chapter fields through show_chapter_fields. That
// function also records the index here, and read_book_editor_fields writes to this recorded
// chapter. Typing alone changes nothing in the book: the read-back step must run while the
// dialog's controls still exist.
int book_editor_chapter = -1;

namespace {

platform::ControlSpec field(platform::ControlKind kind, unsigned id, const char* text, int x, int y, int w, int h,
                            int limit = 0) {
  platform::ControlSpec c = platform::control_spec(kind, id, text, platform::rect_of_size(x, y, w, h));
  c.text_limit = limit;
  return c;
}

// The text limits leave room for the terminator: a 50-byte title field takes 49 characters. The
// literal 59 and 19 follow the 60 and 20 byte chapter arrays and must change with them.
platform::DialogSpec book_editor_spec() {
  using K = platform::ControlKind;
  platform::DialogSpec spec;
  spec.caption = "OpenBook";
  spec.width = 520;
  spec.height = 330;
  spec.controls = {
      field(K::static_text, 0, "Title:", 10, 12, 90, 20),
      field(K::edit_box, book_editor_title_id, "", 100, 10, 300, 22, sizeof book_title - 1),
      field(K::static_text, 0, "Code:", 10, 40, 90, 20),
      field(K::edit_box, book_editor_code_id, "", 100, 38, 120, 22, sizeof book_code - 1),
      field(K::static_text, 0, "Picture:", 10, 68, 90, 20),
      field(K::edit_box, book_editor_picture_id, "", 100, 66, 300, 22, sizeof title_picture - 1),
      field(K::list_box, book_editor_chapters_id, "", 10, 100, 240, 180),
      field(K::static_text, 0, "Chapter:", 260, 100, 80, 20),
      field(K::edit_box, book_editor_chapter_title_id, "", 340, 98, 170, 22, 59),
      field(K::static_text, 0, "File:", 260, 128, 80, 20),
      field(K::edit_box, book_editor_chapter_file_id, "", 340, 126, 170, 22, 19),
      field(K::static_text, 0, "Start step:", 260, 156, 80, 20),
      field(K::edit_box, book_editor_start_step_id, "", 340, 154, 80, 22, 6),
      field(K::static_text, 0, "Start page:", 260, 184, 80, 20),
      field(K::edit_box, book_editor_start_page_id, "", 340, 182, 80, 22, 6),
      field(K::check_box, book_editor_flag_id, "Flag", 340, 210, 100, 22),
      field(K::push_button, platform::answer_ok, "OK", 320, 290, 90, 28),
      field(K::push_button, platform::answer_cancel, "Cancel", 420, 290, 90, 28),
  };
  // Counts from the end to reach OK, so OK and Cancel must stay the last two controls in this
  // order.
  spec.controls[spec.controls.size() - 2].is_default = true;
  return spec;
}

// With a count of 3 this accepts 0 to 2; a count of zero or less accepts nothing. The slot test
// also bounds the array access should the count exceed the arrays.
bool valid_chapter(int chapter) { return chapter >= 0 && chapter < chapter_count && chapter < chapter_slots; }

// An index that is not valid is stored as -1 and blanks the fields, which makes a later read-back
// leave every chapter alone.
void show_chapter_fields(platform::WindowHandle dialog, int chapter) {
  book_editor_chapter = valid_chapter(chapter) ? chapter : -1;
  const bool shown = book_editor_chapter >= 0;
  platform::set_item_text(dialog, book_editor_chapter_title_id, shown ? chapter_titles[chapter] : "");
  platform::set_item_text(dialog, book_editor_chapter_file_id, shown ? chapter_files[chapter] : "");
  platform::set_item_int(dialog, book_editor_start_step_id, shown ? chapter_start_step[chapter] : 0);
  platform::set_item_int(dialog, book_editor_start_page_id, shown ? chapter_start_page[chapter] : 0);
  platform::check_item(dialog, book_editor_flag_id, shown && chapter_flags[chapter] != 0 ? 1 : 0);
}

// On a failed parse the target keeps its old number, so an emptied field does not become 0.
void read_number(platform::WindowHandle dialog, unsigned id, int& into) {
  bool ok = false;
  const int value = platform::item_int(dialog, id, &ok);
  if (ok) into = value;
}

}  // namespace

int open_book_editor() {
  return platform::run_dialog(play_window, book_editor_spec(), book_editor_proc);
}

long book_editor_proc(platform::WindowHandle dialog, unsigned message, std::uintptr_t wparam, std::intptr_t) {
  if (message == platform::msg_init_dialog) {
    platform::set_item_text(dialog, book_editor_title_id, book_title);
    platform::set_item_text(dialog, book_editor_code_id, book_code);
    platform::set_item_text(dialog, book_editor_picture_id, title_picture);
    platform::list_clear(dialog, book_editor_chapters_id);
    // Chapters with empty titles are added too, because the row number is used directly as the
    // chapter index when the selection changes.
    for (int i = 0; i < chapter_count && i < chapter_slots; ++i)
      platform::list_add(dialog, book_editor_chapters_id, chapter_titles[i]);
    // Prefers the chapter being played; with three chapters and current_chapter -1 it takes 0, and
    // with an empty book it stays -1.
    const int first = valid_chapter(current_chapter) ? current_chapter : (chapter_count > 0 ? 0 : -1);
    if (first >= 0) platform::list_select(dialog, book_editor_chapters_id, first);
    show_chapter_fields(dialog, first);
    return 1;
  }
  if (message != platform::msg_command) return 0;
  if (platform::low_word(wparam) == book_editor_chapters_id &&
      platform::high_word(wparam) == platform::dialog_changed) {
    show_chapter_fields(dialog, platform::list_selection(dialog, book_editor_chapters_id));
    return 1;
  }
  // OK and Cancel also end here unhandled; this procedure neither closes the dialog nor stores its
  // fields.
  return 0;
}

void read_book_editor_fields(platform::WindowHandle dialog) {
  copy_text(book_title, sizeof book_title, platform::item_text(dialog, book_editor_title_id).c_str());
  copy_text(book_code, sizeof book_code, platform::item_text(dialog, book_editor_code_id).c_str());
  copy_text(title_picture, sizeof title_picture, platform::item_text(dialog, book_editor_picture_id).c_str());
  // The header is already stored by now, even when no chapter is shown. The index is tested again
  // because the chapter count may have changed since the fields were filled.
  const int chapter = book_editor_chapter;
  if (!valid_chapter(chapter)) return;
  copy_text(chapter_titles[chapter], sizeof chapter_titles[chapter],
            platform::item_text(dialog, book_editor_chapter_title_id).c_str());
  copy_text(chapter_files[chapter], sizeof chapter_files[chapter],
            platform::item_text(dialog, book_editor_chapter_file_id).c_str());
  read_number(dialog, book_editor_start_step_id, chapter_start_step[chapter]);
  read_number(dialog, book_editor_start_page_id, chapter_start_page[chapter]);
  chapter_flags[chapter] = platform::item_checked(dialog, book_editor_flag_id) != 0 ? 1 : 0;
}
