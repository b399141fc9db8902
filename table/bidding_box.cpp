// The bidding box: not drawn yet.
#include "table/bidding_box.h"

int bidding_box_shown = 0;
int entry_mode = 0;

void draw_bidding_box(platform::Canvas&, const platform::Rect&, int) {}
void bidding_box_mouse(int, int, int) {}
void bidding_box_release(int, int) {}
