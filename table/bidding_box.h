// The auction display cells and the bidding box: for now only the state the
// painter reads and an empty drawing step.
#pragma once

#include "platform/canvas.h"

extern int bidding_box_shown;  // 0/1
extern int entry_mode;         // above 0 while calls and cards are entered (nothing sets it)

// Draws the bidding box over the area (in_panel 1: inside the question panel).
void draw_bidding_box(platform::Canvas& dc, const platform::Rect& area, int in_panel);

// The bidding box's press (hover 1: a hover pass) and release; both are
// harmless to repeat for the same pointer position.
void bidding_box_mouse(int x, int y, int hover);
void bidding_box_release(int x, int y);
