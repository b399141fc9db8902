// Pieces of the table window that nothing in the running system reaches: the
// side windows (auction box, call cells, count window, rating window, picture
// panel), the authoring panel of deal pages, the help probe, layout metrics,
// translated tooltip keys, and the empty hooks that live code calls. Each says
// what would reach it; nothing issues those triggers.
#pragma once

#include <cstdint>
#include <string>

#include "platform/window.h"

namespace platform { class Canvas; }

// Parent of the side windows; never set, so none of them is ever made.
extern platform::WindowHandle side_window_parent;
extern platform::WindowHandle auction_window;
extern platform::WindowHandle count_window;
extern platform::WindowHandle picture_window;
// The auction box's state flags: shown, entering a script's auction (ten
// rows), docked at the parent's right edge, alert list painted; all cleared
// when the box is destroyed.
extern int auction_box_flags[4];
// The id word of each call cell of the auction box, row x 10 + column. The
// cells' class keeps no window word, so a click on a cell reads 0.
extern int call_cell_id_words[11][5];
// The count window's owner-drawn list box and its item height (a third of the window).
extern platform::WindowHandle count_list_box;
extern int count_list_item_height;

// Window procedures of the side-window classes registered at start-up.
long auction_box_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);
long call_cell_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);
long count_window_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);
long rate_window_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);
long sub_window_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);
long picture_window_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);

// Side windows (command 1037, 1099; no caller).
void open_auction_window();
void destroy_auction_window();
// A click on the auction box or a call cell brings the box to the front.
void auction_box_click();
void dock_side_window();
void open_count_window();
void create_picture_window(const char* place);
int take_seat_digit(const char* record);

// Authoring panel of deal pages: the editor panel, a modeless dialog over the
// table window with the buttons 3002, 3011 ("Reset" / "Unreset"), 3017
// ("Slow" / "Instant") and 3018 ("Apply"); open_editor_panel has no caller.
extern platform::WindowHandle editor_panel;
inline constexpr unsigned panel_save_id = 3002, panel_reset_id = 3011, panel_speed_id = 3017,
                          panel_apply_id = 3018;
void open_editor_panel();
long editor_panel_proc(platform::WindowHandle dialog, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);
// "Animate I=%i P=%d", also written into the panel's caption.
std::string authoring_panel_label(int index, int page);
// The labels by the page's reset flag (flags[0]) and speed flag (flags[2]),
// also written onto the panel's buttons 3011 and 3017.
void authoring_panel_buttons(int reset_flag, int speed_flag, std::string& reset_label, std::string& speed_label);
// Copies the table's owners into the current page record, restores the
// hands' visibility, disables 3018 and enables 3002; 1 when the page changed.
int authoring_panel_apply();
void authoring_hilite();
void save_hand_visibility(int restore);

// The auction so far coded as the name of a help file ("${}A..Z0..9"); no caller.
std::string help_probe_name();
void probe_help_file();
// A quarter of the width, 11 row positions and 4 column positions from the font unit.
struct LayoutMetrics {
  int quarter;
  int rows[11];
  int columns[4];
};
LayoutMetrics layout_metrics(int parent_width, int font_unit);
// Tooltip text through a translation key such as "BA034"; the tables are never loaded.
std::string tooltip_key_text(int command_id);

// Dormant pieces of the table painter and input.
int grid_cell_offset(int row, int column, int by_row);
void invalidate_moving_card(platform::WindowHandle window, int old_x, int old_y, int new_x, int new_y);
void moving_card_hook();
// Team flags beside the name boxes in a match of the match editor.
void draw_team_flags(platform::Canvas& dc);

// Empty hooks called from live code.
// Asks for paint_debug_hook at the end of every paint; nothing sets it.
extern int paint_debug_flag;
// The hooks that follow a change of the revealed hand: the view hook while
// card pictures show a dummy, then the status bar.
void revealed_hand_hooks();
void update_status_bar();
// The table window's creation, the content opener and a language change call it.
void play_view_hook();
void show_scoreboard();
void suit_windows_hook();
void revealed_hand_hook();
void seat_digit_hook();
void file_opened_hook();
void authoring_hook();
void page_record_hook();
void page_reset_hook();
void hilite_reset_hook();
void paint_debug_hook();
void count_window_draw_item();
void call_cell_paint();
void rate_window_paint();
void authoring_stub_a();
void authoring_stub_b();
void authoring_stub_c();
void count_window_hook();
int pass_through(int value);
