// The command dispatcher: every command id of the table window (toolbar, the
// keys that stand for toolbar buttons, the script's continue button, the
// options dialog) is carried out here, so each option has one code path.
#pragma once

#include "platform/window.h"
#include "shell/command_ids.h"

// target is the table window; control the sending control (or none); code the
// notification code. Ids outside the command table do nothing.
void dispatch_command(platform::WindowHandle target, int id, platform::WindowHandle control, int code);

// The table window's character handler: during the end-of-trick pause (after
// its first tick) a character only ends the pause; otherwise it goes to the
// typed call and card entry.
void handle_char(int character);
