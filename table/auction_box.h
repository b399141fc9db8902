// The rest of the table paint after the hands and tricks: the auction box
// with its explanations and scroll arrows, the previous-trick box, the
// trick-count and contract box, the blinking message box, the speech
// balloons, the team-match strip and the link tooltip.
//
// Invariant: the cells of the auction box come from one walk of the grid
// (auction_cells), which both the painter and the pointer's hit test use, so
// what is hovered is always what is drawn there.
#pragma once

#include <string>

#include "platform/canvas.h"

// The four auction-box scroll arrows as last drawn and whether each showed
// (0 up, 1 down; 2 and 3 belong to a second list that nothing draws).
extern platform::Rect scroll_arrow_rects[4];
extern int scroll_arrow_shown[4];
extern platform::Rect trick_count_rect;
// The left part of the trick-count box as last drawn (a suit as its symbol byte).
extern std::string trick_count_text;
// A second auction list (the other room's): its box, first row and rows;
// nothing sets it, so its arrows never show.
extern platform::Rect second_list_rect;
extern int second_list_first_row;
extern int second_list_rows_visible;
extern int second_list_rows_needed;

// One shown cell of the auction box: its grid cell, display row (counted
// from the auction's first row) and column, and where it is drawn. question
// marks the empty cell that shows "?".
struct AuctionCell {
  int row = 0;
  int column = 0;
  int display_row = 0;
  int display_column = 0;
  platform::Rect rect;
  int question = 0;
};

// The cells of the auction box as laid out now, in grid order; returns their
// number (at most 80).
int auction_cells(AuctionCell cells[80]);
// The annotated cell under the point, as display row x 20 + display column,
// or -1 (the "?" cell and cells without an explanation are not annotated).
int annotated_cell_at(int x, int y);
// An explanation cut into its lines at "~" (at most five of 99 characters).
int explanation_lines(const char* text, std::string lines[5]);

// Continues the table paint (auction, contract and message boxes, balloons).
void draw_table_boxes(platform::Canvas& dc);
void draw_auction_box(platform::Canvas& dc);
void draw_scroll_arrows(platform::Canvas& dc, int selector);
void draw_speech_balloon(platform::Canvas& dc, int position);
// Clears the arrows' shown flags and the rectangles of this part.
void clear_table_box_rects();
