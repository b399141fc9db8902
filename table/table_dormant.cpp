// Dormant pieces of the table window (see table_dormant.h).
#include "table/table_dormant.h"

platform::WindowHandle side_window_parent = nullptr;
platform::WindowHandle auction_window = nullptr;
platform::WindowHandle count_window = nullptr;
platform::WindowHandle picture_window = nullptr;

long auction_box_proc(platform::WindowHandle, unsigned, std::uintptr_t, std::intptr_t) { return 0; }
long call_cell_proc(platform::WindowHandle, unsigned, std::uintptr_t, std::intptr_t) { return 0; }
long count_window_proc(platform::WindowHandle, unsigned, std::uintptr_t, std::intptr_t) { return 0; }
long rate_window_proc(platform::WindowHandle, unsigned, std::uintptr_t, std::intptr_t) { return 0; }
long sub_window_proc(platform::WindowHandle, unsigned, std::uintptr_t, std::intptr_t) { return 0; }
long picture_window_proc(platform::WindowHandle, unsigned, std::uintptr_t, std::intptr_t) { return 0; }

void open_auction_window() {}
void destroy_auction_window() {}
void dock_side_window() {}
void open_count_window() {}
void create_picture_window(const char*) {}
int take_seat_digit(const char*) { return 1; }
std::string authoring_panel_label(int) { return {}; }
void authoring_panel_buttons(int, int, std::string&, std::string&) {}
void authoring_panel_apply() {}
void authoring_hilite() {}
void save_hand_visibility(int) {}
std::string help_probe_name() { return {}; }
void probe_help_file() {}
LayoutMetrics layout_metrics(int, int) { return {}; }
std::string tooltip_key_text(int) { return {}; }
int grid_cell_offset(int, int, int) { return 0; }
void invalidate_moving_card(platform::WindowHandle, int, int, int, int) {}
void moving_card_hook() {}
void update_status_bar() {}
void show_scoreboard() {}
void suit_windows_hook() {}
void revealed_hand_hook() {}
void seat_digit_hook() {}
void file_opened_hook() {}
void authoring_hook() {}
void page_record_hook() {}
void page_reset_hook() {}
void hilite_reset_hook() {}
void paint_debug_hook() {}
void count_window_draw_item() {}
void call_cell_paint() {}
void rate_window_paint() {}
void authoring_stub_a() {}
void authoring_stub_b() {}
void authoring_stub_c() {}
void count_window_hook() {}
int pass_through(int value) { return value; }
