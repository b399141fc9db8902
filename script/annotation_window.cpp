// The annotation window that refuses to be made, and the write-back of an
// edited segment into the script text.
#include "script/annotation_window.h"

#include <algorithm>
#include <cstring>

#include "platform/controls.h"
#include "script/dormant_tools.h"
#include "script/script_engine.h"
#include "script/script_state.h"
#include "table/play_window.h"
#include "table/repaint.h"

platform::WindowHandle annotation_window = nullptr;

namespace {

// The end of the script text: the furthest segment start.
int script_text_end() {
  int end = 0;
  for (int start : segment_start) end = std::max(end, start);
  return std::min(end, script_text_size - 1);
}

}  // namespace

// Every message, the creation request included, is answered with 0: the
// answer that refuses creation.
long annotation_window_proc(platform::WindowHandle, unsigned, std::uintptr_t, std::intptr_t) { return 0; }

void open_annotation_window() {
  // The procedure refuses creation (see above), so no window is made.
  if (annotation_window_proc(nullptr, platform::msg_create, 0, 0) == 0) return;
  annotation_window = platform::create_window("Annotation", "Annotation", platform::style_child, 0, 0, 300, 200, play_window);
}

void destroy_annotation_window() {
  if (annotation_window != nullptr) platform::destroy_window(annotation_window);
  annotation_window = nullptr;
}

void show_annotation() {
  if (annotation_window != nullptr) {
    const int segment = target_segment >= 1 ? target_segment : 1;
    if (segment_start[segment + 1] - segment_start[segment] > annotation_text_limit) platform::beep();
    return;
  }
  // Without the window the script runs again, fast, to the stop being shown.
  const int segment = target_segment >= 1 ? target_segment : 1;
  target_step = step_count;
  step_count = 0;
  quick_play = 2;
  run_movie(-segment);
  target_step = -1;
  quick_play = 0;
  repaint_table(0);
}

bool store_annotation(int segment, std::string_view text) {
  const bool known = segment >= 1 && segment + 1 < segment_table_size &&
                     segment_start[segment + 1] >= segment_start[segment] && segment_start[segment] >= 0;
  if (!known || text.size() > static_cast<std::size_t>(annotation_text_limit)) {
    platform::beep();
    return false;
  }
  const int begin = segment_start[segment], old_end = segment_start[segment + 1];
  const int end = script_text_end();
  const int delta = static_cast<int>(text.size()) - (old_end - begin);
  if (end + delta >= script_text_size) {
    platform::beep();
    return false;
  }
  std::memmove(script_text + old_end + delta, script_text + old_end, static_cast<std::size_t>(end - old_end));
  std::memcpy(script_text + begin, text.data(), text.size());
  script_text[end + delta] = 0;
  for (int k = segment + 1; k < segment_table_size; ++k)
    if (segment_start[k] >= old_end && (segment_start[k] > 0 || k == segment + 1)) segment_start[k] += delta;
  annotation_modified = 1;
  return true;
}
