// Trick cards (being built).
#include "table/trick_cards.h"

void draw_trick_text(platform::Canvas&, int, platform::WindowHandle) {}

platform::Rect previous_trick_box_rect;
