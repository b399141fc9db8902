// Printing a picture of the table window.
#include "shell/printing.h"

void print_window_command(platform::WindowHandle window) { print_window(window); }
int print_window(platform::WindowHandle) { return 0; }
