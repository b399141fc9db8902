// The "Boxes" dialog of hand constraints. An edited field is written into
// constraint_sets at once, kept inside its range (lengths 0 to 13, points 0
// to 37); a field that holds no number changes nothing.
#include "lessons/constraint_dialog.h"

#include <algorithm>
#include <cstdio>

#include "lessons/questions.h"
#include "platform/controls.h"
#include "table/play_window.h"

// Edits one HandConstraint at a time, chosen by constraint_slot and constraint_set, directly in
// the shared table. show_set fills the boxes from that entry, and a change message goes through
// constraint_dialog_proc to take_field, which stores the number or, for the two chooser fields,
// moves to another entry and refills. The showing flag separates the dialog's own filling from the
// user's typing.
platform::WindowHandle constraint_dialog = nullptr;
int constraint_slot = 0;
int constraint_set = 0;

namespace {

// Without this flag, a change message raised by filling a box would re-enter take_field, and one
// from a chooser box would start show_set again inside itself.
bool showing = false;  // while the dialog's own fields are being filled

// Returns a reference, so assignments land in the table itself. Both indices must already be in
// range; they are clamped wherever this file sets them from input.
HandConstraint& shown_set() { return constraint_sets[constraint_slot][constraint_set]; }

void show_set(platform::WindowHandle dialog) {
  showing = true;
  const HandConstraint& c = shown_set();
  for (int suit = 1; suit <= 4; ++suit) {
    // Suits count from 1, two ids each: hearts, suit 2, use 209 for the shortest and 210 for the
    // longest length.
    platform::set_item_int(dialog, boxes_first_length_id + 2 * (suit - 1), c.min_length[suit]);
    platform::set_item_int(dialog, boxes_first_length_id + 2 * (suit - 1) + 1, c.max_length[suit]);
  }
  platform::set_item_int(dialog, boxes_min_points_id, c.min_points);
  platform::set_item_int(dialog, boxes_max_points_id, c.max_points);
  platform::set_item_int(dialog, boxes_set_id, constraint_set + 1);
  platform::set_item_int(dialog, boxes_question_id, constraint_slot + 1);
  showing = false;
}

// The field's number kept inside [low, high]; false when it holds none.
bool field_value(platform::WindowHandle dialog, unsigned id, int low, int high, int& value) {
  bool ok = false;
  const int v = platform::item_int(dialog, id, &ok);
  if (!ok) return false;
  // A typed 45 in a points field is stored as 37.
  value = std::clamp(v, low, high);
  return true;
}

void take_field(platform::WindowHandle dialog, unsigned id) {
  HandConstraint& c = shown_set();
  int value = 0;
  if (id >= boxes_first_length_id && id < boxes_min_points_id) {
    if (!field_value(dialog, id, 0, 13, value)) return;
    // For id 212 the distance is 5, so the suit is 5 / 2 + 1 = 3, diamonds, and the odd remainder
    // selects the longest length.
    const int suit = static_cast<int>(id - boxes_first_length_id) / 2 + 1;
    ((id - boxes_first_length_id) % 2 == 0 ? c.min_length : c.max_length)[suit] = value;
  } else if (id == boxes_min_points_id || id == boxes_max_points_id) {
    if (!field_value(dialog, id, 0, 37, value)) return;
    (id == boxes_min_points_id ? c.min_points : c.max_points) = value;
  } else if (id == boxes_set_id) {
    if (!field_value(dialog, id, 1, 6, value)) return;
    // The index must change before show_set, which looks the entry up again; c still refers to the
    // previous set and is not used after this.
    constraint_set = value - 1;
    show_set(dialog);
  } else if (id == boxes_question_id) {
    if (!field_value(dialog, id, 1, question_slots, value)) return;
    constraint_slot = value - 1;
    show_set(dialog);
  }
}

}  // namespace

void open_constraint_dialog() {
  // A dialog already open is left with the question and set it shows.
  if (platform::is_window(constraint_dialog)) return;
  // The current question may lie outside the slots, so it is clamped before it can index the
  // table.
  constraint_slot = std::clamp(current_question, 0, question_slots - 1);
  constraint_set = 0;
  platform::DialogSpec spec;
  spec.caption = "Boxes";
  spec.width = 300;
  spec.height = 250;
  const char* const rows[] = {"Spades", "Hearts", "Diamonds", "Clubs", "Points"};
  // A label at (10, y + 2), then an edit box of `limit` characters at (x, y).
  auto add_field = [&spec](const char* label, unsigned id, int x, int y, int limit) {
    if (label) spec.controls.push_back(platform::control_spec(platform::ControlKind::static_text, 0, label,
                                                               platform::rect_of_size(10, y + 2, 90, 20)));
    platform::ControlSpec edit =
        platform::control_spec(platform::ControlKind::edit_box, id, "", platform::rect_of_size(x, y, 60, 22));
    edit.text_limit = limit;
    spec.controls.push_back(edit);
  };
  // Row 4 gives 207 + 8 = 215 and 216, so the points boxes come out of the same loop only while
  // their ids directly follow the lengths. The second box of a row stands 70 to the right and has
  // no label.
  for (int row = 0; row < 5; ++row)
    for (int end = 0; end < 2; ++end)
      add_field(end == 0 ? rows[row] : nullptr, boxes_first_length_id + static_cast<unsigned>(2 * row + end),
                110 + 70 * end, 10 + 30 * row, 2);
  const std::pair<unsigned, const char*> choosers[2] = {{boxes_set_id, "Set"}, {boxes_question_id, "Question"}};
  // One character is enough here, since sets run to 6 and questions to 5.
  for (int i = 0; i < 2; ++i) add_field(choosers[i].second, choosers[i].first, 110, 170 + 30 * i, 1);
  constraint_dialog = platform::create_modeless_dialog(play_window, spec, constraint_dialog_proc);
}

long constraint_dialog_proc(platform::WindowHandle dialog, unsigned message, std::uintptr_t wparam, std::intptr_t) {
  if (message == platform::msg_init_dialog) {
    constraint_dialog = dialog;
    show_set(dialog);
    return 1;
  }
  if (message == platform::msg_destroy) {
    // Clears the handle only if it still names this window, so a late destroy message cannot drop
    // a newer dialog.
    if (constraint_dialog == dialog) constraint_dialog = nullptr;
    return 1;
  }
  if (message != platform::msg_command || showing) return 0;
  if (platform::high_word(wparam) != platform::dialog_changed) return 0;
  take_field(dialog, platform::low_word(wparam));
  return 1;
}
