// The four per-suit strip windows of a layout that is never active: with
// suit_strip_layout 1 (nothing sets it) the pictures-of-cards command would
// create them along the bottom of the table window, or destroy them.
#pragma once

#include "platform/window.h"

extern int suit_strip_layout;
// [suit 1-4]; null while they do not exist.
extern platform::WindowHandle suit_strip_windows[5];

// Called by the pictures-of-cards command after toggle_suit_windows: nothing
// unless the strip layout is active; then creates the four strips when there
// are none, else destroys them.
void toggle_suit_strip_windows();
