// The options dialog (command 1142): display and play options, the language
// and the colours. Its toggles go through the dispatcher's command ids, so the
// toolbar and the dialog share one handler per option.
#pragma once

#include "platform/window.h"

extern platform::WindowHandle options_dialog_handle;  // null when closed

// Runs the dialog modally, owned by the table window.
void show_options_dialog(platform::WindowHandle owner);
void init_options_dialog(platform::WindowHandle dialog);
void apply_options(platform::WindowHandle dialog);
void options_dialog_command(platform::WindowHandle dialog, int control_id, int code);
