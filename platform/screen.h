// Screen size, the system metrics the program computes with, and the
// operating system's version for the start-up log. Window frames and captions
// lie outside the client area, so their metrics are 0.
#pragma once

#include <string>

#include "platform/geometry.h"

namespace platform {

// Metric numbers (the original platform's values).
constexpr int metric_screen_width = 0;
constexpr int metric_screen_height = 1;
constexpr int metric_border_width = 5;
constexpr int metric_border_height = 6;
constexpr int metric_dialog_frame_width = 7;
constexpr int metric_dialog_frame_height = 8;
constexpr int metric_caption_height = 4;
constexpr int metric_menu_height = 15;
constexpr int metric_full_screen_width = 16;
constexpr int metric_full_screen_height = 17;
constexpr int metric_frame_width = 32;
constexpr int metric_frame_height = 33;
constexpr int metric_maximized_width = 61;
constexpr int metric_maximized_height = 62;

int system_metric(int index);
int screen_width();
int screen_height();
// The screen less panels and docks.
Rect work_area();
// Tests: pretend a screen of this size (0, 0 gives the real one back).
void set_screen_size_for_tests(int width, int height);

struct OsVersion {
  int major = 0;
  int minor = 0;
  int platform_id = 2;       // 2: the NT family (every system we run on)
  std::string service_pack;  // free text: the kernel and distribution here
};
OsVersion os_version();

}  // namespace platform
