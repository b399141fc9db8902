// Command and button state of the table window's toolbar.
#include "shell/command_state.h"

int previous_button_enabled = 0;
int next_button_enabled = 0;

void disable_session_commands() {}
void enable_play_commands() {}
void update_prev_next_buttons() {}
void update_option_check() {}
platform::WindowHandle get_main_window() { return nullptr; }
