// Printing (command 1095): one page with a picture of the table window less
// its toolbar, the window's title above it and a notice line below it.
#pragma once

#include "platform/window.h"

void print_window_command(platform::WindowHandle window);
// 1 after printing, 0 when nothing was printed.
int print_window(platform::WindowHandle window);
