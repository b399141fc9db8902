// Which step buttons of the table window's toolbar are enabled as the program
// moves between nothing open, a deal in play and the positions of a book.
// Hidden buttons are left alone (the toolbar does that).
#pragma once

#include "platform/window.h"

// Disables restart, back, stop, next and run to end; "First page of this
// chapter" keeps its state.
void disable_session_commands();
// Declarer play: restart and back exactly when something has been played,
// run to end enabled, next and stop disabled.
void enable_play_commands();
// Sets the toolbar's previous (1077) and next (1078) chapter or deal buttons.
void update_prev_next_buttons();
// The check of menu item 108 from option_108; there is no menu.
void update_option_check();
// The frame window, which never exists.
platform::WindowHandle get_main_window();

// Last states set by update_prev_next_buttons (1 enabled, 0 disabled).
extern int previous_button_enabled;
extern int next_button_enabled;
