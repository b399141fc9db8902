// The constraint dialog's state, procedure and commands; the dialog itself is
// never shown (its template is absent).
#include "deals/hand_generator.h"

#include "deals/deal_model.h"
#include "deals/deal_tools.h"
#include "platform/controls.h"
#include "table/repaint.h"

// Keeps one to six sets of count ranges for each seat and edits them by control id. The dialog
// procedure passes ids to hand_generator_command, which acts on the current seat and set, so a
// seat must be chosen before its sets are changed. Seats index the arrays from 1.
int generation_flags[5];
int hand_generator_seat = 1;
int hand_generator_set = 0;
int constraint_set_count[5];

namespace {
// Generating a deal from the constraints: there is no generator.
void generate_hands_hook() {}
}  // namespace

void open_hand_generator() {
  for (int seat = 1; seat <= 4; ++seat) {
    generation_flags[seat] = 1;
    constraint_set_count[seat] = 1;
    reset_count_ranges(seat, 0);
  }
  hand_generator_seat = 1;
  hand_generator_set = 0;
  // The "HandGen" template is not among the resources: no dialog opens here.
}

long hand_generator_proc(platform::WindowHandle dialog, unsigned message, std::uintptr_t wparam, std::intptr_t) {
  if (message == platform::msg_init_dialog) {
    for (int seat = 1; seat <= 4; ++seat)
      platform::check_item(dialog, static_cast<unsigned>(102 + seat), generation_flags[seat] == 1 ? 1 : 0);
    return 1;
  }
  if (message != platform::msg_command) return 0;
  const int id = static_cast<int>(platform::low_word(wparam));
  // Closing is handled here because the command function has no window to close.
  if (id == 2) {
    platform::end_dialog(dialog, id);
    return 1;
  }
  hand_generator_command(id);
  return 1;
}

void hand_generator_command(int id) {
  const int seat = hand_generator_seat;
  int& count = constraint_set_count[seat];
  // A count still at zero is raised to one, so a seat has at least its first set.
  if (count < 1) count = 1;
  if (id == 111) {
    generate_hands_hook();
    repaint_play_window(0);
  } else if (id >= 112 && id <= 115) {
    hand_generator_seat = id - 111;
    hand_generator_set = 0;
  } else if (id >= 116 && id <= 121) {
    // A set number not yet in use is ignored.
    if (id - 116 < count) hand_generator_set = id - 116;
  } else if (id == 122 || id == 123) {
    if (count >= 6) return;
    if (id == 122)
      reset_count_ranges(seat, count);
    else
      count_ranges[seat][count] = count_ranges[seat][hand_generator_set];
    // The new set takes the old count as its index: with two sets it becomes set 2 and the count
    // 3.
    hand_generator_set = count++;
  } else if (id == 124) {
    if (count == 1) {
      reset_count_ranges(seat, 0);
      return;
    }
    // Later sets move down to fill the gap: deleting set 1 of three moves set 2 to 1.
    for (int s = hand_generator_set; s + 1 < count; ++s) count_ranges[seat][s] = count_ranges[seat][s + 1];
    --count;
    if (hand_generator_set >= count) hand_generator_set = count - 1;
  } else if (id >= 103 && id <= 106) {
    // Flips between 1 and -1, which needs a nonzero starting value; open_hand_generator sets it.
    generation_flags[id - 102] = -generation_flags[id - 102];
  }
}
