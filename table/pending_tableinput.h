// Table-window entry points that the input handlers and the card flight use,
// declared here until the table window's own headers hold them.
#pragma once

#include "platform/canvas.h"

// The bidding box's press (hover 1: a hover pass) and release (Part of the
// auction display).
void bidding_box_mouse(int x, int y, int hover);
void bidding_box_release(int x, int y);
// The previous-trick box as last drawn (the text diagram's stand-in for the
// quitted tricks); empty when not drawn.
extern platform::Rect previous_trick_box_rect;
// The painter's off-screen picture as the last paint left it (the card flight
// draws its frames over it); an invalid canvas before the first paint.
platform::Canvas& offscreen_canvas();
