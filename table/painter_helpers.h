// Small drawing helpers shared by the table's painters.
#pragma once

#include <string>

#include "platform/canvas.h"
#include "platform/geometry.h"

namespace painter {

inline constexpr platform::Colour black = platform::rgb(0, 0, 0);
inline constexpr platform::Colour white = platform::rgb(255, 255, 255);

// A box in the fill, outlined in black unless told otherwise; rounded when
// corner is above 0.
inline void box(platform::Canvas& dc, const platform::Rect& r, platform::Colour fill, int corner, bool outline = true) {
  dc.select_pen(outline ? platform::solid_pen(1, black) : platform::null_pen());
  dc.select_brush(platform::solid_brush(fill));
  if (corner > 0)
    dc.round_rect(r, corner, corner);
  else
    dc.rectangle(r);
}

// One line of text centred in r.
inline void centred_text(platform::Canvas& dc, const platform::Rect& r, const std::string& text) {
  platform::Rect area = r;
  dc.draw_text(text, area, platform::text_center | platform::text_vcenter | platform::text_single_line);
}

}  // namespace painter
