// The annotation window (class "Annotation"): it would show a segment of the
// script in an edit box and write the edited text back. Its procedure answers
// every message with 0, so the window is never made; the write-back routine
// works on the script text by itself.
#pragma once

#include <string_view>

#include "platform/window.h"

inline constexpr int annotation_text_limit = 11999;  // characters the edit box holds
extern platform::WindowHandle annotation_window;     // always null: creation is refused

long annotation_window_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);
// Command 1070.
void open_annotation_window();
void destroy_annotation_window();
// Shows the current segment in the window; without the window the script is
// run again to the stop being shown.
void show_annotation();
// Replaces the text of `segment` with `text`, moving the rest of the script
// and every later segment start; sets annotation_modified. Beeps and changes
// nothing when the text is over 11,999 characters, the script would not fit
// its buffer, or the segment is not one of the table.
bool store_annotation(int segment, std::string_view text);
