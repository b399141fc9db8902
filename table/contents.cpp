// The table of contents screen (see contents.h).
#include "table/contents.h"

int selection_screen = 0;
ListPage list_pages[contents_max_pages + 1];
int list_last_page = 0;
DealListGeometry deal_list_geometry;
platform::Rect page_button_rects[2];
int contents_style[contents_style_fields];
char contents_style_face[32];
int contents_style_on = 0;

void set_contents_style(const int*, const char*) {}
void clear_contents_style() { contents_style_on = 0; }
void paint_selection_screen(platform::Canvas&) {}
void turn_contents_to_current_chapter() {}
platform::Rect contents_list_area() { return {}; }
