// The command dispatcher and the table window's character handler.
#include "shell/dispatcher.h"

void dispatch_command(platform::WindowHandle, int, platform::WindowHandle, int) {}
void handle_char(int) {}
