// Where things stand on the table: the play state, the rotation of seats onto
// the screen positions (1 bottom, 2 left, 3 top, 4 right), the place of a hand
// and of a trick card at a position, and the auction box layout. The painters,
// the card flights, the mouse handlers and the auction step all read these, so
// they always agree. Pure functions of the shared state and the layout numbers.
#pragma once

#include "platform/geometry.h"

// Screen positions.
enum : int { position_bottom = 1, position_left = 2, position_top = 3, position_right = 4 };

// 1 while the table is drawn only down to bottom_strip_y (set by every call of
// the geometry functions and at the start of each paint).
extern int short_table;
// The seat at the top of the screen, as the last rotation chose it.
extern int top_seat;

// The auction box, as auction_box_layout last laid it out.
extern platform::Rect auction_box_rect;
extern int auction_row_height;
extern int auction_column_width;
extern int auction_rows_needed;   // rows to show, with the header row
extern int auction_rows_visible;

// -1 no contract yet, 0 contract known and no card played, 1 play under way.
int play_state();
// 1 for hearts (2) and diamonds (3), else 0.
int is_red_suit(int suit);
int seat_to_screen(int seat);
int screen_to_seat(int position);
// what 0 left x, 1 top y, 2 width of the hand at a position as it holds now;
// what 3, 4, 5 the same for a full hand of 13 cards.
int hand_position(int position, int what);
// Left x (want_y 0) or top y (want_y 1) of the trick card played from a position.
int trick_card_position(int position, int want_y);
// Lays out the auction box; the painter calls it at every paint of the table.
void auction_box_layout();
// The display columns start with the seat on the left: the shift d of a grid
// column (0 West on the left, 1 South, 3 North, 2 East). A grid cell's display
// row and column under it.
int auction_column_shift();
int auction_display_row(int row, int column, int d);
int auction_display_column(int column, int d);

// Decides short_table from the display switches and returns it.
int compute_short_table();
// Height of the drawing area the hands are laid out in (client less toolbar,
// bottom_strip_y under short_table, 520 in the large layout with a small deal
// or page text).
int table_drawing_height();
// Step between two cards of a hand drawn as card pictures (13 for 71-pixel
// cards in the normal layout).
int hand_card_step();
// The bottom edge of the table rectangle (the strip of page text lies below).
int table_bottom();
