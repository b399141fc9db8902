// The hotspot table recorded by the page painter, the glossary lookup of a
// hovered term, and the link actions (still to come: tooltip and clicks).
#include "lessons/hotspots.h"

#include "lessons/glossary.h"

int hotspot_starts[hotspot_slots];
int hotspot_ends[hotspot_slots];
platform::Rect hotspot_rects[hotspot_slots];
char hotspot_kinds[hotspot_slots];
int hotspot_last = -1;

void lookup_glossary_term(int) {}

void draw_link_tooltip(platform::Canvas&) {}

void cancel_link_hover() { hotspot_last = -1; }

void open_web_link() {}
void jump_to_deal_record() {}
void open_file_link() {}
