// Draws the program's logo "OSTRL" (393 x 200, shown by the About box), the
// felt pattern "FELT" and the window icon "ICON_MAIN" into the program
// folder's resources.
#include <cstdio>
#include <string>

#include "platform/application.h"
#include "platform/canvas.h"

namespace {

using platform::rgb;

// The charset default suits ordinary text. The suit glyphs need charset_symbol passed explicitly,
// because their byte values select other characters in an ANSI font.
platform::Font font_of(int height, int weight, const char* face, int charset = platform::charset_ansi,
                       bool italic = false) {
  platform::FontSpec spec;
  spec.height = height;
  spec.weight = weight;
  spec.face = face;
  spec.charset = charset;
  spec.italic = italic;
  return platform::Font(spec);
}

// Each step paints over the one before, so the order counts: green ground, gold frame, title, suit
// discs with their glyphs, and last the italic line at the bottom.
platform::Bitmap draw_logo() {
  const int w = 393, h = 200;
  platform::Canvas dc = platform::Canvas::create(w, h);
  dc.fill_rect({0, 0, w, h}, rgb(0, 110, 50));
  dc.select_pen(platform::solid_pen(3, rgb(230, 200, 90)));
  // The hollow brush leaves the inside of the rounded frame unpainted; a solid one would fill it
  // over the green ground.
  dc.select_brush(platform::hollow_brush());
  dc.round_rect({6, 6, w - 6, h - 6}, 24, 24);
  // Stays in force for all the text below, so no letter or glyph paints a background box over the
  // green or over the white discs.
  dc.set_background_mode(platform::BackgroundMode::transparent);

  dc.select_font(font_of(-56, 700, "Times New Roman"));
  dc.set_text_colour(rgb(255, 255, 255));
  platform::Rect title{0, 34, w, 104};
  dc.draw_text("Selvarin", title, platform::text_center | platform::text_single_line);

  // The four suits: spades, hearts, diamonds, clubs.
  dc.select_font(font_of(-30, 400, "Symbol", platform::charset_symbol));
  // These codes mean suits only in the Symbol font selected just above. The order must match
  // `colours`, entry by entry: black, red, red, black.
  const char glyphs[4] = {'\xAA', '\xA9', '\xA8', '\xA7'};
  const platform::Colour colours[4] = {rgb(20, 20, 20), rgb(220, 30, 30), rgb(220, 30, 30), rgb(20, 20, 20)};
  for (int i = 0; i < 4; ++i) {
    // Integer division makes w / 2 equal 196, so the discs start at x = 106, 151, 196 and 241.
    // Each is 36 wide, which leaves a gap of 9 between neighbours.
    const int x = w / 2 - 90 + i * 45;
    // Pen and brush are both white, so the disc shows no outline of another colour.
    dc.select_pen(platform::solid_pen(1, rgb(255, 255, 255)));
    dc.select_brush(platform::solid_brush(rgb(255, 255, 255)));
    dc.ellipse({x, 112, x + 36, 148});
    dc.set_text_colour(colours[i]);
    platform::Rect cell{x, 112, x + 36, 148};
    // `glyphs` has no terminating zero, so a string of exactly one character is built from each
    // entry.
    dc.draw_text(std::string(1, glyphs[i]), cell,
                 platform::text_center | platform::text_vcenter | platform::text_single_line);
  }

  dc.select_font(font_of(-15, 400, "Arial", platform::charset_ansi, true));
  dc.set_text_colour(rgb(230, 200, 90));
  platform::Rect line{0, 160, w, 184};
  dc.draw_text("Bridge lessons at your own table", line, platform::text_center | platform::text_single_line);
  return dc.to_bitmap();
}

// The window icon: a white spade on the table's green.
platform::Bitmap draw_icon() {
  const int size = 32;
  platform::Canvas dc = platform::Canvas::create(size, size);
  dc.fill_rect({0, 0, size, size}, rgb(0, 110, 50));
  dc.set_background_mode(platform::BackgroundMode::transparent);
  dc.select_font(font_of(-28, 400, "Symbol", platform::charset_symbol));
  dc.set_text_colour(rgb(255, 255, 255));
  platform::Rect cell{0, 0, size, size};
  dc.draw_text("\xAA", cell, platform::text_center | platform::text_vcenter | platform::text_single_line);
  return dc.to_bitmap();
}

platform::Bitmap draw_felt() {
  const int size = 32;
  platform::Canvas dc = platform::Canvas::create(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // The remainder runs from 0 to 4, so shade is 0, 3, 6, 9 or 12, and the green stays within
      // 120 to 132. At x = 1, y = 0 it is 7 % 5 = 2, shade 6, giving rgb(0, 126, 43). No random
      // source is used, so each run draws the same tile.
      int shade = ((x * 7 + y * 13) % 5) * 3;
      dc.set_pixel(x, y, rgb(0, 120 + shade, 40 + shade / 2));
    }
  return dc.to_bitmap();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: logomaker <output folder>\n");
    return 2;
  }
  const std::string folder = argv[1];
  platform::start_test_mode(argc, argv);
  // The tests run left to right and stop at the first failed write; pictures saved before it stay
  // in the folder.
  if (!platform::save_bitmap_bmp(draw_logo(), folder + "/OSTRL.bmp") ||
      !platform::save_bitmap_bmp(draw_felt(), folder + "/FELT.bmp") ||
      !platform::save_bitmap_bmp(draw_icon(), folder + "/ICON_MAIN.bmp")) {
    std::fprintf(stderr, "logomaker: cannot write into %s\n", folder.c_str());
    return 1;
  }
  return 0;
}
