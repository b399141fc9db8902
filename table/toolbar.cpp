// The toolbar of the table window (see toolbar.h).
#include "table/toolbar.h"

ToolbarButton toolbar_buttons[toolbar_button_count + 1] = {
    {0, 1146, 1}, {2, 1076, 1}, {3, 1077, 0}, {4, 1078, 0}, {5, 1143, 0},  {6, 1031, 0},  {7, 1065, 0},
    {8, 1030, 0}, {9, 104, 0},  {10, 1064, 0}, {11, 1024, 1}, {12, 1047, 1}, {13, 1043, 1}, {16, 1142, 1},
    {17, 1081, 1}, {18, 1111, 1}, {19, 1032, 1}, {20, 1109, 1}, {22, 1095, 1}, {0, -1, 0},
};
int pictures_of_cards_saved = -99;

void create_play_toolbar() {}
void recreate_toolbar() {}
void enable_toolbar_command(int, int) {}
void hide_toolbar_command(int, int) {}
int toolbar_command_enabled(int) { return -1; }
int toolbar_command_hidden(int) { return -1; }
void disable_table_buttons() {}
void update_mode_buttons() {}
void update_view_buttons() {}
void reset_view_buttons() {}
void force_view_mode(int) {}
void update_board_buttons() {}
void update_step_buttons() {}
void update_claim_button() {}
void update_toolbar_buttons() {}
int toolbar_button_x(int) { return -1; }
void update_mode_button_hook() {}
void update_score_window() {}
