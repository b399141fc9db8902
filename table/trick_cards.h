// The cards of a trick on the table: the current trick at its trick
// positions (past 0), or a hovered quitted trick in its box (past 1), each
// card with its text box (position, seat, verb, card, and the winner's
// phrase) when "Annotate cards" is on or the script asked for the texts.
#pragma once

#include <string>

#include "platform/canvas.h"
#include "platform/window.h"

void draw_trick_text(platform::Canvas& dc, int past, platform::WindowHandle window);
// With text hands the previous-trick box is where pointing shows the last
// quitted trick, so its place stands from the first paint after a trick,
// before anything is hovered.
void place_previous_trick_box(platform::Canvas& dc);

// 1 while a whole trick flies between the table and the quitted tricks
// (gathered, or brought back by a take-back).
int whole_trick_flying();

// The text of a card of a trick in the language (past 1: the past tense):
// the first line, the card line (the suit as its symbol byte) and the
// winner's line; returns the number of lines (0 for no card).
int trick_text_lines(int trick, int position, int past, std::string lines[3]);

// The previous-trick box as last drawn; empty when not drawn.
extern platform::Rect previous_trick_box_rect;
