// The toolbar picture strip (see toolbar_pictures.h). The drawn pictures are
// plain shapes on the button grey: bars and triangles for the step buttons, a
// card, an eye, a speaker, a printer and a cog for the others.
#include "table/toolbar_pictures.h"

#include <vector>

#include "platform/files.h"
#include "shell/command_ids.h"
#include "table/toolbar.h"

namespace {

using platform::Point;
using platform::rgb;

// The fallback pictures must use the same grey that control_strip fills its own strip with. A
// button there is 16 rows high and a picture only 15, so the last row of each button shows that
// fill beside this colour.
constexpr platform::Colour ink = rgb(0, 0, 0);
constexpr platform::Colour face = rgb(192, 192, 192);

// The offset left counts from x, the left edge of the 40-pixel cell. With left 11 and width 9, a
// left-pointing triangle has its tip at x + 11 and its base at x + 20. The shape takes the pen and
// brush selected at the time, so the caller must have chosen ink for both.
void triangle(platform::Canvas& c, int x, int pointing, int left, int width) {
  // pointing -1 left, +1 right; 11 rows high centred in the 15-row strip
  Point p[3];
  if (pointing < 0) {
    p[0] = {x + left, 7};
    p[1] = {x + left + width, 2};
    p[2] = {x + left + width, 12};
  } else {
    p[0] = {x + left + width, 7};
    p[1] = {x + left, 2};
    p[2] = {x + left, 12};
  }
  c.polygon(p, 3);
}

void bar(platform::Canvas& c, int x, int left) { c.fill_rect({x + left, 2, x + left + 2, 13}, ink); }

// Draws one command's picture into the cell that starts at x; the background must be filled
// already, because a command without a case draws nothing and keeps plain grey.
void draw_picture(platform::Canvas& c, int command, int x) {
  // Pen and brush stay selected on the canvas between pictures, and some cases leave red, white or
  // grey behind, so each picture starts by choosing ink again.
  c.select_pen(platform::solid_pen(1, ink));
  c.select_brush(platform::solid_brush(ink));
  switch (command) {
    case cmd_first_page:  // |<<
      bar(c, x, 8);
      triangle(c, x, -1, 11, 9);
      triangle(c, x, -1, 20, 9);
      break;
    case cmd_restart:  // |<
      bar(c, x, 12);
      triangle(c, x, -1, 15, 11);
      break;
    case cmd_run_to_end:  // >>|
      triangle(c, x, 1, 10, 9);
      triangle(c, x, 1, 19, 9);
      bar(c, x, 29);
      break;
    case cmd_back:
      triangle(c, x, -1, 14, 11);
      break;
    case cmd_next:
      triangle(c, x, 1, 15, 11);
      break;
    case cmd_stop_autoscroll:
      c.fill_rect({x + 15, 3, x + 25, 12}, ink);
      break;
    case cmd_contents:  // lines of a list
      for (int y = 3; y < 13; y += 3) c.fill_rect({x + 12, y, x + 28, y + 2}, ink);
      break;
    case cmd_previous_chapter:
    case cmd_next_chapter: {
      int d = command == cmd_next_chapter ? 1 : -1;
      c.fill_rect({x + 8, 3, x + 16, 12}, rgb(255, 255, 255));
      // The hollow brush lets the rectangle add only its outline over the white page; ink has to
      // come back afterwards, or the triangle would be unfilled.
      c.select_brush(platform::hollow_brush());
      c.rectangle({x + 8, 3, x + 16, 12});
      c.select_brush(platform::solid_brush(ink));
      triangle(c, x, d, 19, 10);
      break;
    }
    // These commands share one picture, so only the tooltip tells their buttons apart. 1146 is a
    // bare number because its name is local to toolbar.cpp.
    case cmd_pictures_of_cards:
    case cmd_show_movie:
    case cmd_scoreboard:
    case cmd_other_room:
    case cmd_big_deal:
    case 1146: {  // (the hidden match-movie button) a card with a red heart
      c.select_brush(platform::solid_brush(rgb(255, 255, 255)));
      c.round_rect({x + 14, 1, x + 26, 15}, 3, 3);
      c.select_pen(platform::solid_pen(1, rgb(200, 0, 0)));
      c.select_brush(platform::solid_brush(rgb(200, 0, 0)));
      Point heart[4] = {{x + 17, 6}, {x + 20, 5}, {x + 23, 6}, {x + 20, 11}};
      c.polygon(heart, 4);
      break;
    }
    case cmd_show_played_cards: {  // an eye
      c.select_brush(platform::solid_brush(rgb(255, 255, 255)));
      c.ellipse({x + 10, 3, x + 30, 12});
      c.select_brush(platform::solid_brush(ink));
      c.ellipse({x + 17, 4, x + 23, 11});
      break;
    }
    case cmd_sound: {  // a speaker
      c.fill_rect({x + 12, 5, x + 16, 10}, ink);
      Point cone[4] = {{x + 16, 5}, {x + 21, 1}, {x + 21, 14}, {x + 16, 10}};
      c.polygon(cone, 4);
      c.fill_rect({x + 24, 4, x + 25, 11}, ink);
      c.fill_rect({x + 27, 2, x + 28, 13}, ink);
      break;
    }
    case cmd_print: {  // a printer
      c.fill_rect({x + 14, 1, x + 26, 6}, rgb(255, 255, 255));
      c.fill_rect({x + 10, 6, x + 30, 12}, rgb(96, 96, 96));
      c.fill_rect({x + 14, 10, x + 26, 15}, rgb(255, 255, 255));
      break;
    }
    case cmd_options: {  // a cog
      c.fill_rect({x + 19, 1, x + 21, 14}, ink);
      c.fill_rect({x + 13, 6, x + 27, 9}, ink);
      c.ellipse({x + 15, 3, x + 25, 12});
      // The hub is punched out by painting background grey over the ink disc, so it must come
      // last.
      c.select_brush(platform::solid_brush(face));
      c.ellipse({x + 18, 6, x + 22, 10});
      break;
    }
    default:
      break;
  }
}

}  // namespace

platform::Bitmap draw_toolbar_pictures() {
  platform::Canvas strip = platform::Canvas::create(toolbar_strip_width, toolbar_strip_height);
  strip.fill_rect({0, 0, toolbar_strip_width, toolbar_strip_height}, face);
  for (int i = 0; i < toolbar_button_count && toolbar_buttons[i].command != -1; ++i) {
    // toolbar_button_x leaves two empty cells after the tenth entry: index 9 lies at 360, index 10
    // at 480. The last, index 18, ends at 840, within the strip's 928.
    int x = toolbar_button_x(toolbar_buttons[i].command);
    if (x >= 0) draw_picture(strip, toolbar_buttons[i].command, x);
  }
  return strip.to_bitmap();
}

const platform::Bitmap& load_toolbar_pictures() {
  static platform::Bitmap pictures;
  static bool loaded = false;
  if (!loaded) {
    // Set before the attempt, so a failed load is not repeated on later calls.
    loaded = true;
    std::vector<std::uint8_t> bytes;
    if (platform::load_resource("TOOLBAR", bytes)) pictures = platform::load_bmp(bytes);
    // One test covers both a missing resource and bytes that gave no valid picture.
    if (!pictures.valid()) pictures = draw_toolbar_pictures();
  }
  return pictures;
}
