// The table painter: every paint of the table window rebuilds the whole
// picture from the shared state in an off-screen picture and copies it to the
// window in one block. It also records the hit rectangles the mouse handlers
// test the pointer against.
//
// Invariant: every hit rectangle below is emptied at the start of each paint
// and set only for what that paint drew, so nothing invisible is clickable.
#pragma once

#include <string>

#include "platform/canvas.h"
#include "platform/geometry.h"

// [suit 1-4][rank 2-14]: the visible part of each card (or text rank) drawn.
extern platform::Rect card_rects[5][15];
// [position 1-4]: the box of each hand.
extern platform::Rect hand_box_rects[5];
// [position 1-4] and [seat 1-4]: each hand's name box.
extern platform::Rect name_box_rects[5];
extern platform::Rect seat_name_box_rects[5];
// [trick 1-13]: the visible strip of each quitted trick's back.
extern platform::Rect quitted_trick_rects[14];
extern platform::Rect title_box_rect;

extern int paint_failed;  // 1 once the off-screen picture could not be made

// The suit order memory per seat (card_state_table) lives with the script's
// display state, which the resets clear.
// [seat][suit]: shown suit lengths of this paint.
extern int shown_suit_length[5][5];

// Where the dummy's columns were drawn (for the card flights).
extern int dummy_columns_left;
extern int dummy_column_bottoms[5];  // per column 1-4
extern int dummy_columns_bottom;
extern int dummy_columns_right;

// The off-screen picture of the drawing area as the last paint left it (the
// card flight draws its frames over it); invalid before the first paint and
// after a size change.
extern platform::Canvas offscreen_bitmap;
platform::Canvas& offscreen_canvas();

// The paint handler (WM_PAINT of the table window).
void play_window_paint();
// Drops the off-screen picture; the next paint makes one of the new size.
void drop_offscreen_bitmap();
// A rank as the table writes it: "10" for the ten, Swedish "kn" for the
// jack, else the language's rank letter.
std::string rank_text(int rank);
// The text of a seat's name box: the seat name, or with the player's name in
// a team match or once player names were given.
std::string name_box_text(int seat);

// Clears every hit rectangle of the table (done at the start of each paint).
void clear_table_hit_rects();
