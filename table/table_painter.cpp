// The table painter (being built): the frame of the paint and the hit
// rectangles.
#include "table/table_painter.h"

#include "platform/canvas.h"
#include "table/play_window.h"

platform::Rect card_rects[5][15];
platform::Rect hand_box_rects[5];
platform::Rect name_box_rects[5];
platform::Rect seat_name_box_rects[5];
platform::Rect quitted_trick_rects[14];
platform::Rect title_box_rect;
int paint_failed = 0;
int shown_suit_length[5][5];
int dummy_columns_left = 0;
int dummy_column_bottoms[5];
int dummy_columns_bottom = 0;
int dummy_columns_right = 0;

void clear_table_hit_rects() {
  for (auto& suit : card_rects)
    for (auto& r : suit) r = {};
  for (int i = 0; i < 5; ++i) hand_box_rects[i] = name_box_rects[i] = seat_name_box_rects[i] = {};
  for (auto& r : quitted_trick_rects) r = {};
  title_box_rect = {};
}

void drop_offscreen_bitmap() {}

void play_window_paint() {
  if (!play_window) return;
  platform::PaintSession session = platform::begin_paint(play_window);
  platform::end_paint(play_window, session);
}
