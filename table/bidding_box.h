// The auction cells and the bidding box. draw_call draws one cell of the
// auction grid; the bidding box, drawn in the table's lower right corner or
// centred in the question panel, offers the calls the seat to act may make
// and leaves the student's choice in bid_chosen_level and bid_chosen_call.
//
// Invariant: the box offers only legal calls (the rules of deals/call_rules),
// so its choice is always a legal call; every draw records the rectangle of
// each button it drew and empties the others.
#pragma once

#include "deals/call_rules.h"
#include "platform/canvas.h"
#include "platform/window.h"

extern int bidding_box_shown;  // 0/1: drawn by the painters and takes the mouse
extern int entry_mode;         // above 0 while calls and cards are entered (nothing sets it)

// The choice: level -1 none, 0 Pass/Dbl/Rdbl, 1-7 a bid; call -1 none, with
// level 0 1 pass, 2 double, 3 redouble, with a level the Strain (0 NT).
extern int bid_chosen_level;
extern int bid_chosen_call;

// Button ids: 1 Pass, 2 Dbl or Rdbl, 10 + level, 20 + strain; 0 none.
enum : int { bid_button_pass = 1, bid_button_double = 2, bid_button_level = 10, bid_button_strain = 20 };
extern int bid_hover_id;
extern int bid_pressed_id;

// Rectangles of the last draw; empty for buttons not drawn.
extern platform::Rect pass_button_rect;
extern platform::Rect double_button_rect;
extern platform::Rect bid_level_rects[8];   // [level 1-7]
extern platform::Rect bid_strain_rects[5];  // [strain 0-4]
extern platform::Rect strain_row_rect;
extern int bid_button_width;  // width of "NT" in the bold table font + 1
extern int bid_row_height;    // 1.2 x font size setting 0

// Ends the entry of calls and cards before another file opens, unless a match
// is being edited.
void end_entry_for_new_file();

// Opens the box for a call (nothing while the auction is past row 20): the
// choice and the hover are reset and the pointer's button is hovered.
void start_bidding_box();
// Draws the box in the area (in_panel 1: centred in the question panel).
void draw_bidding_box(platform::Canvas& dc, const platform::Rect& area, int in_panel);
// A press (hover_pass 0) or a hover pass over the box. Returns 1 when, during
// a hover with a button of the box held, the pointer is over the current
// choice; else 0. Repeating a call for the same position changes nothing.
int bidding_box_mouse(platform::WindowHandle window, int x, int y, int hover_pass = 0);
// The release: commits the pressed button when the pointer is still over it;
// returns 1 when the choice changed. A second release changes nothing.
int bidding_box_release(int x, int y);

// One auction cell: style 0 adds "x"/"xx" for the contract's doubling, 1 is
// the grid's cell, 2 draws in the bold table font. Call 6 is the "?" cell.
void draw_call(platform::Canvas& dc, const platform::Rect& cell, int level, int call, int style);

// The words of the auction cells in the current language.
const char* call_cell_word(int call);  // 1 pass, 2 double, 3 redouble
const char* notrump_cell_word();
