// The rest of the table paint after the hands and tricks: the auction box,
// the previous-trick box, the trick-count and contract box, the blinking
// message box, the speech balloons, the team-match strip and the link
// tooltip. For now only its hit rectangles and empty drawing steps exist.
#pragma once

#include "platform/canvas.h"

// The four auction-box scroll arrows as last drawn and whether each showed.
extern platform::Rect scroll_arrow_rects[4];
extern int scroll_arrow_shown[4];
extern platform::Rect trick_count_rect;

// Continues the table paint (auction, contract and message boxes, balloons).
void draw_table_boxes(platform::Canvas& dc);
void draw_scroll_arrows(platform::Canvas& dc, int selector);
void draw_speech_balloon(platform::Canvas& dc, int position);
// Clears the arrows' shown flags and the rectangles of this part.
void clear_table_box_rects();
