// The cards of a trick on the table: the current trick at its trick
// positions (past 0), or a hovered quitted trick in its box (past 1).
#pragma once

#include "platform/canvas.h"
#include "platform/window.h"

void draw_trick_text(platform::Canvas& dc, int past, platform::WindowHandle window);

// 1 while a whole trick flies between the table and the quitted tricks
// (gathered, or brought back by a take-back).
int whole_trick_flying();

// The previous-trick box as last drawn; empty when not drawn.
extern platform::Rect previous_trick_box_rect;
