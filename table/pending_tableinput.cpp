// Stand-ins until the table window defines them.
#include "table/pending_tableinput.h"

void bidding_box_mouse(int, int, int) {}
void bidding_box_release(int, int) {}
platform::Rect previous_trick_box_rect;
platform::Canvas& offscreen_canvas() {
  static platform::Canvas none;
  return none;
}
