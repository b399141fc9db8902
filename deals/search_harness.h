// The search's test harness, which nothing calls: it times the search stub
// and reports the result, the positions and the time in a message box.
#pragma once

void search_test_harness();
// The text the harness shows ("Result: %i  Nodes: %li  Time: %f").
const char* search_harness_text();
