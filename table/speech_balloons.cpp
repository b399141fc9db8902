// Speech balloons: a seat's text (SB token) in a white balloon whose tail
// points at the seat's name box, or at the dummy's columns for the top seat.
// The text is word-wrapped in the balloon; the seat's text is never changed.
#include <algorithm>
#include <cstring>
#include <string>

#include "deals/deal_model.h"
#include "script/script_state.h"
#include "script/token_state.h"
#include "table/auction_box.h"
#include "table/play_window.h"
#include "table/table_fonts.h"
#include "table/table_geometry.h"
#include "table/table_painter.h"

namespace {

using platform::Point;
using platform::Rect;

constexpr platform::Colour black = platform::rgb(0, 0, 0);
constexpr platform::Colour white = platform::rgb(255, 255, 255);
constexpr unsigned wrapped = platform::text_word_break | platform::text_no_prefix;

// The text as the balloon shows it: a word of more than 49 characters is
// broken after its 49th, so that it wraps (no character is lost).
std::string balloon_text(const char* text) {
  std::string out;
  int run = 0;
  for (const char* p = text; *p; ++p) {
    if (*p == ' ') {
      run = 0;
    } else if (++run == 50) {
      out += ' ';
      run = 1;
    }
    out += *p;
  }
  return out;
}

int widest_word(platform::Canvas& dc, const std::string& text) {
  int widest = 0;
  size_t i = 0;
  while (i < text.size()) {
    size_t j = text.find(' ', i);
    if (j == std::string::npos) j = text.size();
    if (j > i) widest = std::max(widest, dc.text_extent(std::string_view(text).substr(i, j - i)).width);
    i = j + 1;
  }
  return widest;
}

}  // namespace

void draw_speech_balloon(platform::Canvas& dc, int position) {
  const int seat = screen_to_seat(position);
  if (!valid_seat(seat) || seat_texts[seat][0] == '\0') return;
  const Rect& name = name_box_rects[position];
  if (name.empty() && big_text != 1) return;
  const std::string text = balloon_text(std::string(seat_texts[seat], strnlen(seat_texts[seat], 600)).c_str());
  dc.select_font(trick_text_font);
  const int w = std::max(115, widest_word(dc, text) + 10);
  const bool pictures = pictures_of_cards == 1;
  const int bottom_height = name_box_rects[1].height();
  const bool dummy_on_top = dummy > 0 && seat_to_screen(dummy) == 3;

  Point points[11];
  Rect area;
  bool outline = true;
  int ax, ay;
  if (position == 1 || position == 3) {
    ax = name.left;
    if (pictures && (position == 1 || dummy <= 0 || !dummy_on_top)) {
      ay = name.top - 5 + (position == 3 ? 1 : 0);
    } else if (position == 1) {
      ay = name.top + 5 * bottom_height - 20;
    } else {
      ay = name.top + 55;
      if (pictures && dummy > 0) {
        ax = dummy_columns_left;
        ay += 5 + bottom_height;
      }
    }
    if (big_text == 1) {
      ax = client_width();
      ay = 519 / 2;
    }
    const Point body[11] = {{ax, ay},          {ax - 10, ay - 5},       {ax - 10, ay - 50},      {ax - 15, ay - 55},
                            {ax - 5 - w, ay - 55}, {ax - 10 - w, ay - 50}, {ax - 10 - w, ay + 15}, {ax - 5 - w, ay + 20},
                            {ax - 15, ay + 20}, {ax - 10, ay + 15},     {ax - 10, ay + 5}};
    std::copy(body, body + 11, points);
    area = {ax - 5 - w, ay - 50, ax - 15, ay + 15};
  } else {
    ax = position == 2 ? name.left + 20 : name.right - w + 10;
    ay = pictures ? name.bottom : name.top + 5 * bottom_height;
    if (!pictures) ax -= 5;
    const Point body[11] = {{ax, ay},           {ax - 5, ay + 10},      {ax - 10, ay + 10},     {ax - 15, ay + 15},
                            {ax - 15, ay + 80}, {ax - 10, ay + 85},     {ax + w - 20, ay + 85}, {ax + w - 15, ay + 80},
                            {ax + w - 15, ay + 15}, {ax + w - 20, ay + 10}, {ax + 5, ay + 10}};
    std::copy(body, body + 11, points);
    area = {ax - 10, ay + 15, ax + w - 20, ay + 80};
    if (position == 4) {
      // A text that does not fit the balloon is drawn without its outline.
      Rect measure = area;
      int height = dc.draw_text(text, measure, wrapped | platform::text_calc_rect);
      bool one_line_too_wide = height < 30 && dc.text_extent(text).width > area.width();
      if (height > area.height() || one_line_too_wide) outline = false;
    }
  }
  if (outline) {
    dc.select_pen(platform::solid_pen(2, black));
    dc.select_brush(platform::solid_brush(white));
    dc.polygon(points, 11);
  }
  dc.set_text_colour(black);
  dc.draw_text(text, area, wrapped);
}
