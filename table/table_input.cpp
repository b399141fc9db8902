// Mouse and keyboard input of the table window (see table_input.h).
#include "table/table_input.h"

int mouse_pressed = 0;
int press_held = 0;
int card_pressed = 0;
int card_click_state = 0;
int card_press_inside = 0;
int press_off_card = 0;
int pointer_left_window = 1;
int scroll_arrow_hover = -1;
int scroll_arrow_press = -1;
int annotation_hover = -1;
int hovered_trick = -1;
int entry_hover = -1;
int entry_press = -1;
int page_button_hover = -1;
int page_button_press = -1;
int hover_hotspot = -1;
int pressed_hotspot = -1;
int link_code = -1;

namespace {
int pointer_x = -1;
int pointer_y = -1;
}  // namespace

void play_window_button_down(platform::WindowHandle, int, int, int, int) {}
void play_window_double_click(platform::WindowHandle, int, int, int, int) {}
void play_window_button_up(platform::WindowHandle, int, int, int) {}
void play_window_mouse_move(platform::WindowHandle, int x, int y, int) {
  pointer_x = x;
  pointer_y = y;
}
void handle_key(platform::WindowHandle, int) {}
int deal_list_hit(int, int) { return -1; }
void cycle_suit_cursor(int) {}
int last_pointer_x() { return pointer_x; }
int last_pointer_y() { return pointer_y; }
void refresh_hover() {}
