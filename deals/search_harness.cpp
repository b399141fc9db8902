// The search's test harness (no caller). After its message it would open the
// dialog "Parse", listing "Trick: %i  Nodes: %li" per trick and position; that
// dialog's template does not exist, so nothing follows the message.
#include "deals/search_harness.h"

#include <chrono>
#include <cstdio>

#include "deals/deal_tools.h"
#include "deals/trick_search.h"
#include "platform/controls.h"
#include "table/play_window.h"

namespace {
char harness_text[100];
}  // namespace

void search_test_harness() {
  const auto start = std::chrono::steady_clock::now();
  search_node_count = 0;
  const int result = search_stub();
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  std::snprintf(harness_text, sizeof harness_text, "Result: %i  Nodes: %li  Time: %f", result, search_node_count,
                elapsed.count());
  platform::message_box(play_window, harness_text, "Message", 0);
}

const char* search_harness_text() { return harness_text; }
