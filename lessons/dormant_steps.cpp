// Lesson steps with no caller (see the header).
#include "lessons/dormant_steps.h"

#include <cstdlib>

#include "deals/deal_file.h"
#include "lessons/question_box.h"
#include "lessons/questions.h"
#include "platform/controls.h"
#include "script/annotation_window.h"
#include "table/play_window.h"
#include "table/table_dormant.h"

// Independent helpers that work on global lesson and window state; each checks its handles or
// indexes first and does nothing, or returns 0, when one is unusable.
PageMark page_marks[page_mark_limit];
int page_mark_count = 0;

void renumber_page_marks(int page) {
  // Unnamed slots are skipped; with page 5, marks on pages 4, 5 and 7 end on 4, 6 and 8.
  for (int i = 0; i < page_mark_count && i < page_mark_limit; ++i)
    if (page_marks[i].name[0] != 0 && page_marks[i].page >= page) ++page_marks[i].page;
}

void show_movie_window(platform::WindowHandle frame) {
  if (!platform::is_window(frame) || !platform::is_window(play_window)) return;
  const platform::Rect area = platform::client_rect(frame);
  platform::move_window(play_window, 0, 0, area.width(), area.height());
  platform::show_window(play_window, platform::Show::normal);
}

void toggle_authoring_windows() {
  // Each window flips on its own, so a mix of shown and hidden windows swaps instead of becoming
  // uniform.
  for (platform::WindowHandle w : {editor_panel, question_box, annotation_window})
    if (platform::is_window(w))
      platform::show_window(w, platform::is_window_visible(w) ? platform::Show::hidden : platform::Show::normal);
}

int card_button_allowed(int button) {
  if (button < 0 || button >= 26) return 0;
  if (current_question < 0 || current_question >= question_slots) return 0;
  if (current_page < 0 || current_page > page_last || page_records[current_page] == nullptr) return 0;
  // Button 15 reads hand 1, slot 2; a code of 74 there splits into suit 3, rank 14.
  const int code = question_cards[current_question][button / 13][button % 13];
  const int suit = code / 20, rank = code % 20;
  // This also turns away a code of 0 and keeps the owners index in range.
  if (suit < 1 || suit > 4 || rank < 2 || rank > 14) return 0;
  const PageRecord& page = *page_records[current_page];
  // The owner's sign is dropped, so -3 and 3 both mean holder 3.
  const int holder = std::abs(page.owners[suit][rank]);
  return holder >= 1 && holder <= 4 && page.seat_view[holder] == 3 ? 1 : 0;
}

long end_dialog_proc(platform::WindowHandle dialog, unsigned message, std::uintptr_t wparam, std::intptr_t) {
  if (message == platform::msg_init_dialog) return 1;
  if (message != platform::msg_command) return 0;
  // The high word of a command carries the notification code, so only the low word is compared.
  const unsigned id = platform::low_word(wparam);
  if (id != platform::answer_ok && id != platform::answer_cancel) return 0;
  platform::end_dialog(dialog, static_cast<int>(id));
  return 1;
}
