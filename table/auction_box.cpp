// The auction, contract and message boxes: not drawn yet; the rectangles are
// kept empty so that nothing undrawn is clickable.
#include "table/auction_box.h"

#include "lessons/hotspots.h"

platform::Rect scroll_arrow_rects[4];
int scroll_arrow_shown[4];
platform::Rect trick_count_rect;

void clear_table_box_rects() {
  for (int i = 0; i < 4; ++i) {
    scroll_arrow_rects[i] = {};
    scroll_arrow_shown[i] = 0;
  }
  trick_count_rect = {};
}

// Only the link tooltip of the page text is drawn, last, as it belongs.
void draw_table_boxes(platform::Canvas& dc) { draw_link_tooltip(dc); }
void draw_scroll_arrows(platform::Canvas&, int) {}
void draw_speech_balloon(platform::Canvas&, int) {}
