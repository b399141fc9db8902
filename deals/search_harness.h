// The search's test harness, which nothing calls: it times the trick search
// from the last card played and reports the result, the moves tried and the
// time in a message box; the dialog "Parse" lists the moves per trick and
// position from which the harness has searched.
#pragma once

#include <cstdint>

#include "platform/window.h"

void search_test_harness();
// The text the harness shows ("Result: %i  Nodes: %li  Time: %f").
const char* search_harness_text();
// Moves tried by the harness's search from each (trick, position); 0 where it
// has not searched.
extern long harness_nodes[14][5];

// The dialog "Parse": its list, filled with "Trick: %i  Nodes: %li" for
// every trick and position.
inline constexpr unsigned parse_list_id = 101;
long parse_dialog_proc(platform::WindowHandle dialog, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);
void open_parse_dialog();
