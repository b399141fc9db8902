// Mouse and keyboard input of the table window: the handlers that the window
// procedure calls for pointer moves, left-button presses, releases, double
// clicks and key-downs, with the hover and press state of every clickable
// thing of the window.
//
// Invariant: a press marks an item, the release acts only when the pointer is
// still over the item that was pressed, and a move redraws only what changed.
// Every key or click first ends a running end-of-trick pause; no card is
// committed while a complete trick waits or a pause runs.
#pragma once

#include "platform/window.h"

// Press and hover state (-1 when nothing is hovered or pressed, unless said).
extern int mouse_pressed;        // 0/1: a press not yet released; further presses are ignored
extern int press_held;           // 0/1: a real press is held (keeps the capture when the pointer leaves)
extern int card_pressed;         // 0/1: the press selected a card of the seat to act
extern int card_click_state;     // 1: the press landed on the already selected card
extern int card_press_inside;    // 0/1: during such a press the pointer is still over that card
extern int press_off_card;       // 0/1: the press did not land on the selected card
extern int pointer_left_window;  // 0/1: one leave pass has been made (starts at 1)
extern int scroll_arrow_hover;   // auction scroll arrow 0-3
extern int scroll_arrow_press;
extern int annotation_hover;     // annotated auction cell: screen row x 20 + screen column
extern int hovered_trick;        // quitted trick under the pointer (0-based)
// trick_reveal_count (1-4, how far its cards are shown) belongs to the table
// window, whose timer 1 raises it.
extern int entry_hover;          // contents line
extern int entry_press;
extern int page_button_hover;    // 0 previous page, 1 next page
extern int page_button_press;
extern int hover_hotspot;        // link hotspot of the page text
extern int pressed_hotspot;
extern int link_code;            // 10000 deal record, 9999 web, 9998 file, else a glossary index; -1 none

// Key flags value that makes play_window_button_down a hover pass.
constexpr int hover_pass_marker = 99;


// Left-button down (double_click 0) or the hover pass (key_flags 99).
void play_window_button_down(platform::WindowHandle window, int double_click, int x, int y, int key_flags);
// Left-button double click: handled exactly as a button-down.
void play_window_double_click(platform::WindowHandle window, int double_click, int x, int y, int key_flags);
void play_window_button_up(platform::WindowHandle window, int x, int y, int key_flags);
// Pointer move; (-1, -1) is the leave pass. Other subsystems call it after they
// change the state, to refresh the hover at the cursor.
void play_window_mouse_move(platform::WindowHandle window, int x, int y, int key_flags);
// Key-down with its virtual key.
void handle_key(platform::WindowHandle window, int virtual_key);

// Contents line under (x, y) or -1.
int deal_list_hit(int x, int y);
// Moves selected_suit to the next (+1) or previous (-1) suit of seat_to_play
// in the order of the seat's columns on the screen.
void cycle_suit_cursor(int direction);

// The last position the pointer was seen at in the drawing area ((-1, -1)
// after the leave pass): what a refresh of the hover uses.
int last_pointer_x();
int last_pointer_y();
// Runs the move handler at the last pointer position.
void refresh_hover();
