// Hooks that live code calls and that do nothing, and the shell's dormant
// pieces that nothing in the running program reaches.
#pragma once

#include "platform/window.h"

// The frame window never exists: everything sent or posted to it goes nowhere.
extern platform::WindowHandle main_frame_handle;

void menu_help_hook();
void book_opened_hook();
int room_auction_stub();     // returns 1
void mouse_move_hook();      // calls update_status_bar
void cancel_table_window_mode();
