// The hotspot table recorded by the page painter, the glossary lookup of a
// hovered term, and the link actions (still to come: tooltip and clicks).
#include "lessons/hotspots.h"

#include "lessons/glossary.h"
#include "script/script_buffers.h"
#include "table/repaint.h"
#include "table/table_input.h"

int hotspot_starts[hotspot_slots];
int hotspot_ends[hotspot_slots];
platform::Rect hotspot_rects[hotspot_slots];
char hotspot_kinds[hotspot_slots];
int hotspot_last = -1;

void lookup_glossary_term(int from_script) {
  link_code = -1;
  if (hover_hotspot < 0 || hover_hotspot > hotspot_last) return;
  const char* text = from_script ? script_text : commentary_text;
  const int limit = from_script ? script_text_size : commentary_length;
  const int start = hotspot_starts[hover_hotspot] < 0 ? 0 : hotspot_starts[hover_hotspot];
  const int end = hotspot_ends[hover_hotspot] >= limit ? limit - 1 : hotspot_ends[hover_hotspot];
  if (end < start) return;
  link_code = find_glossary_definition(text + start, end - start + 1);
}

void draw_link_tooltip(platform::Canvas&) {}

void cancel_link_hover() {
  if (link_code == -1) return;
  link_code = -1;
  hover_hotspot = -1;
  hotspot_last = -1;
  repaint_table(0);
}

void open_web_link() {}
void jump_to_deal_record() {}
void open_file_link() {}
