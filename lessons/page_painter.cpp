// The lesson page painter.
#include "lessons/page_painter.h"

#include "lessons/hotspots.h"

void paint_lesson_page(int, platform::Canvas&, int) { hotspot_last = -1; }
