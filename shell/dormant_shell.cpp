// Empty hooks that live code calls, and the frame window that never exists.
#include "shell/dormant_shell.h"

#include "table/table_dormant.h"

platform::WindowHandle main_frame_handle = nullptr;

void menu_help_hook() {}
void book_opened_hook() {}
int room_auction_stub() { return 1; }
void mouse_move_hook() { update_status_bar(); }
void cancel_table_window_mode() {}
