// The search's test harness (no caller) and the dialog "Parse" that lists
// what it measured.
#include "deals/search_harness.h"

#include <chrono>
#include <cstdio>

#include "deals/deal_model.h"
#include "deals/deal_tools.h"
#include "deals/trick_search.h"
#include "platform/controls.h"
#include "table/play_window.h"

long harness_nodes[14][5];

namespace {
char harness_text[100];
}  // namespace

// Runs one search from the table's position and keeps its count and text for the dialog and
// search_harness_text.
void search_test_harness() {
  // The last card in the trick table; before any card the stub answers.
  int t = current_trick, p = trick_position - 1;
  // trick_position is that of the next card, so at position 1 the last card was the fourth of the
  // trick before: trick 5, position 1 gives t = 4, p = 4. Before the opening lead t becomes 0,
  // which the next test rejects.
  if (p < 1) t -= 1, p = 4;
  const bool played = t >= 1 && t <= 13;
  // The search reads this global, so the caller's value is put back once the clock has stopped.
  const int saved_target = search_to_target;
  search_to_target = 1;
  search_node_count = 0;
  const auto start = std::chrono::steady_clock::now();
  const int result = played ? search_tricks(t, p) : search_stub();
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  search_to_target = saved_target;
  // A second run from the same position overwrites its count; a stub run has no valid slot and
  // stores none.
  if (played) harness_nodes[t][p] = search_node_count;
  std::snprintf(harness_text, sizeof harness_text, "Result: %i  Nodes: %li  Time: %f", result, search_node_count,
                elapsed.count());
  platform::message_box(play_window, harness_text, "Message", 0);
}

// Points into a static buffer: empty until the first run, rewritten by the next.
const char* search_harness_text() { return harness_text; }

long parse_dialog_proc(platform::WindowHandle dialog, unsigned message, std::uintptr_t wparam, std::intptr_t) {
  if (message == platform::msg_init_dialog) {
    platform::list_clear(dialog, parse_list_id);
    char line[60];
    for (int t = 1; t <= 13; ++t)
      for (int p = 1; p <= 4; ++p) {
        // The text omits p, so a trick's four lines are told apart only by being added in position
        // order.
        std::snprintf(line, sizeof line, "Trick: %i  Nodes: %li", t, harness_nodes[t][p]);
        platform::list_add(dialog, parse_list_id, line);
      }
    return 1;
  }
  if (message == platform::msg_command) {
    const unsigned id = platform::low_word(wparam);
    if (id == platform::answer_ok || id == platform::answer_cancel) {
      platform::end_dialog(dialog, static_cast<int>(id));
      return 1;
    }
  }
  return 0;
}

void open_parse_dialog() {
  platform::DialogSpec spec;
  spec.caption = "Parse";
  spec.width = 260;
  spec.height = 300;
  spec.controls = {
      platform::control_spec(platform::ControlKind::list_box, parse_list_id, "",
                             platform::rect_of_size(10, 10, 240, 240)),
      platform::control_spec(platform::ControlKind::push_button, platform::answer_ok, "OK",
                             platform::rect_of_size(90, 260, 80, 28))};
  platform::run_dialog(play_window, spec, parse_dialog_proc);
}
