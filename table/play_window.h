// The table window: the program's only top-level window (class "New Deal
// Window"), its procedure, its two layouts and the layout numbers every
// painter shares, its timers and the two private messages of declarer play.
//
// Invariant: the client area is exactly table_width x (table_height +
// toolbar_height); the layout numbers are recomputed on every size change and
// never inside a paint.
#pragma once

#include <cstdint>

#include "platform/geometry.h"
#include "platform/window.h"
#include "shell/options.h"  // large_layout, big_cards, saved_window_rect

// ---------------------------------------------------------------- window state
extern platform::WindowHandle play_window;   // null while there is no table window
extern platform::WindowHandle play_toolbar;  // the bottom toolbar (made by the toolbar code)
extern int toolbar_height;                   // 28 until the toolbar exists
extern int play_window_shown;                // 0/1: only then does a size change switch the layout (start-up holds it)
extern int big_cards_active;                 // big_cards while large_layout is 1, else 0

// ---------------------------------------------------------------- layout numbers
extern int table_width;     // 800, or 1024 in the large layout
extern int table_height;    // 525, or 693 (cut to the screen, never below 525)
extern int panel_x;         // left edge of the right-hand panel (quitted tricks)
extern int bottom_strip_y;  // top of the text strip under the table (at least 406)
extern int line_unit;       // 22

extern int contents_relayout;  // 0/1: the next contents paint recounts its pages
extern int list_page;          // page of the table of contents shown

// ---------------------------------------------------------------- pauses and boxes
extern int trick_pause_count;   // ticks of the end-of-trick pause; 0 none, negative while ending
extern int blink_phase;         // +1 / -1
extern int trick_reveal_count;  // 1-4: how far the hovered quitted trick is revealed
extern int pause_ms;            // the script's pause (timer 2)
extern int rating_state;        // -2 rating box, -1 end-of-play text, 0 none

// Timer ids of the table window.
inline constexpr unsigned trick_reveal_timer = 1;  // 500 ms
inline constexpr unsigned script_pause_timer = 2;  // pause_ms
inline constexpr unsigned trick_pause_timer = 5;   // 400 ms

// Private messages (separate from command ids).
inline constexpr unsigned start_declarer_play_message = platform::msg_user + 3;  // 1027, posted
inline constexpr unsigned program_plays_message = platform::msg_user + 4;        // 1028, sent

// The window's class name.
inline constexpr const char* play_window_class = "New Deal Window";

// Colours of the brushes and pens the table window makes once.
inline constexpr platform::Colour red_brush_colour = platform::rgb(255, 64, 64);
inline constexpr platform::Colour blue_brush_colour = platform::rgb(48, 48, 207);
inline constexpr platform::Colour green_brush_colour = platform::rgb(64, 255, 64);
inline constexpr platform::Colour sky_blue_brush_colour = platform::rgb(51, 153, 204);
inline constexpr platform::Colour strip_grey_colour = platform::rgb(224, 224, 224);
inline constexpr platform::Colour grey_pen_colour = platform::rgb(191, 191, 191);
inline constexpr platform::Colour light_grey = platform::rgb(192, 192, 192);

// ---------------------------------------------------------------- entry points
// Makes the window the first time (hidden, at saved_window_rect); on later
// calls re-initialises it (bidding box, rating box, result line, pause).
void create_play_window();
long play_window_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam,
                      std::intptr_t lparam);
// Recomputes table_width, table_height, panel_x and bottom_strip_y.
void play_window_layout();
void play_window_command(platform::WindowHandle window, int id, platform::WindowHandle control, int code);
void play_window_timer(platform::WindowHandle window, unsigned timer_id);
void play_window_destroy(platform::WindowHandle window);
void play_window_min_max(platform::WindowHandle window, platform::MinMaxInfo* info);
void play_window_erase();
// Stops the end-of-trick pause without ending the trick (a new file opens).
void cancel_trick_pause();
// End of a card flight of type 0: clears the flying card and repaints at once.
void cancel_card_motion(platform::WindowHandle window);

// Registers the window class (the start-up step calls it before the first
// create_play_window; create_play_window also calls it when needed).
void register_play_window_class();

// The client size the layout numbers were computed for: table_width and
// table_height + toolbar_height while the window exists.
int client_width();
int client_height();

// Conveniences for the play code: whether the window exists, and its timers.
int play_window_exists();
void set_play_window_timer(int id, int milliseconds);
void kill_play_window_timer(int id);
