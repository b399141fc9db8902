// The title box in the table's top left corner.
#pragma once

#include <string>

#include "platform/canvas.h"

// The book title as the title box shows it, in up to two lines; returns the
// number of lines.
int book_title_lines(std::string lines[3]);
// Draws the title box of this paint and records title_box_rect.
void draw_title_box(platform::Canvas& dc);
