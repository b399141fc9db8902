// The auction, contract and message boxes: not drawn yet; the rectangles are
// kept empty so that nothing undrawn is clickable.
#include "table/auction_box.h"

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

void draw_table_boxes(platform::Canvas&) {}
void draw_scroll_arrows(platform::Canvas&, int) {}
void draw_speech_balloon(platform::Canvas&, int) {}
