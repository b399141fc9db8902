// The options dialog.
#include "shell/options_dialog.h"

platform::WindowHandle options_dialog_handle = nullptr;

void show_options_dialog(platform::WindowHandle) {}
void init_options_dialog(platform::WindowHandle) {}
void apply_options(platform::WindowHandle) {}
void options_dialog_command(platform::WindowHandle, int, int) {}
