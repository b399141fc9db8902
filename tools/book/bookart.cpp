// Draws the default book's title picture, shown at the top of its table of
// contents, and writes it as an 8-bit BMP with a full 256-entry palette.
//   bookart OUTPUT.bmp
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/canvas.h"

namespace {

using platform::Canvas;
using platform::Colour;
using platform::Font;
using platform::FontSpec;
using platform::Rect;

constexpr int kWidth = 560;
constexpr int kHeight = 236;

// A 6 x 6 x 6 colour cube and 40 greys: every drawn colour maps to its nearest.
std::vector<Colour> make_palette() {
  std::vector<Colour> palette;
  // Entry r * 36 + g * 6 + b holds each cube colour, with every channel stepping by 51 from 0 to
  // 255. The felt colour (0, 102, 51) is r 0, g 2, b 1, so it sits at index 13 and is matched
  // exactly.
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) palette.push_back(platform::rgb(r * 51, g * 51, b * 51));
  // The greys run from 6 to 240 in steps of 6. With the 216 cube colours they make exactly 256
  // entries, the number an 8-bit index can address; to_indexed would leave a further entry out of
  // the bitmap's palette.
  for (int i = 0; i < 40; ++i) {
    int v = 6 + i * 6;
    palette.push_back(platform::rgb(v, v, v));
  }
  return palette;
}

int nearest(const std::vector<Colour>& palette, Colour c) {
  int best = 0;
  long best_d = 1L << 40;
  for (size_t i = 0; i < palette.size(); ++i) {
    long dr = platform::red_of(c) - platform::red_of(palette[i]);
    long dg = platform::green_of(c) - platform::green_of(palette[i]);
    long db = platform::blue_of(c) - platform::blue_of(palette[i]);
    long d = dr * dr + dg * dg + db * db;
    // The strict comparison lets the lowest index win a tie. The grey of level 102 is both a cube
    // colour and a grey step, and the cube entry is the one used.
    if (d < best_d) best_d = d, best = static_cast<int>(i);
  }
  return best;
}

// The canvas as an indexed bitmap over the palette.
platform::Bitmap to_indexed(const Canvas& canvas) {
  auto colours = make_palette();
  std::array<Colour, 256> palette{};
  for (size_t i = 0; i < colours.size() && i < palette.size(); ++i) palette[i] = colours[i];
  auto bitmap = platform::Bitmap::create_indexed(canvas.width(), canvas.height(), palette);
  for (int y = 0; y < canvas.height(); ++y) {
    std::uint8_t* row = bitmap.index_row(y);
    // Each pixel gets its own search of the palette. The cast to a byte loses nothing while
    // make_palette returns at most 256 colours; an index of 256 would wrap to 0.
    for (int x = 0; x < canvas.width(); ++x) row[x] = static_cast<std::uint8_t>(nearest(colours, canvas.pixel(x, y)));
  }
  return bitmap;
}

Font font(const char* face, int height, int weight, int charset = platform::charset_ansi) {
  FontSpec spec;
  spec.face = face;
  spec.height = height;
  spec.weight = weight;
  spec.charset = charset;
  return Font(spec);
}

// Centres one line between top and bottom over the full picture width, in whatever font and text
// colour the caller selected beforehand.
void centred(Canvas& c, const std::string& text, int top, int bottom) {
  Rect r{0, top, kWidth, bottom};
  c.draw_text(text, r, platform::text_center | platform::text_vcenter | platform::text_single_line);
}

void draw_picture(Canvas& c) {
  const Colour felt = platform::rgb(0, 102, 51);
  // The felt goes down first because later drawing covers it; the frame, cards and text rely on
  // this order.
  c.fill_rect(Rect{0, 0, kWidth, kHeight}, felt);
  c.select_pen(platform::solid_pen(3, platform::rgb(255, 255, 204)));
  c.select_brush(platform::hollow_brush());
  c.round_rect(Rect{6, 6, kWidth - 6, kHeight - 6}, 24, 24);
  c.set_background_mode(platform::BackgroundMode::transparent);

  // Four cards fanned across the middle, one of each suit.
  const unsigned char suit_bytes[4] = {0xAA, 0xA9, 0xA8, 0xA7};  // spade, heart, diamond, club
  const bool red[4] = {false, true, true, false};
  Font suits = font("Symbol", -44, 400, platform::charset_symbol);
  for (int i = 0; i < 4; ++i) {
    // Cards are 52 wide on a step of 62, which leaves a gap of 10 between neighbours.
    int x = kWidth / 2 - 2 * 62 + i * 62;
    Rect card{x - 26, 22, x + 26, 92};
    // Replaces the thick frame pen and the hollow brush; with the latter still selected the felt
    // would show through the cards.
    c.select_pen(platform::solid_pen(1, platform::rgb(0, 0, 0)));
    c.select_brush(platform::solid_brush(platform::rgb(255, 255, 255)));
    c.round_rect(card, 10, 10);
    c.select_font(suits);
    c.set_text_colour(red[i] ? platform::rgb(204, 0, 0) : platform::rgb(0, 0, 0));
    std::string glyph(1, static_cast<char>(suit_bytes[i]));
    c.draw_text(glyph, card, platform::text_center | platform::text_vcenter | platform::text_single_line);
  }

  c.set_text_colour(platform::rgb(255, 255, 255));
  c.select_font(font("Times New Roman", -46, 700));
  centred(c, "Bridge for Beginners", 100, 160);
  c.set_text_colour(platform::rgb(255, 255, 204));
  c.select_font(font("Arial", -20, 400));
  centred(c, "A first course in contract bridge", 162, 192);
  c.select_font(font("Arial", -16, 400));
  centred(c, "Thirteen lessons, six deals to play and a match to watch", 194, 220);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bookart OUTPUT.bmp\n");
    // Status 2 means wrong usage, while 1 below means the picture could not be saved.
    return 2;
  }
  std::string output = argv[1];
  platform::start_test_mode(argc, argv);
  Canvas canvas = Canvas::create(kWidth, kHeight);
  draw_picture(canvas);
  if (!platform::save_bitmap_bmp(to_indexed(canvas), output)) {
    std::fprintf(stderr, "bookart: cannot write %s\n", output.c_str());
    return 1;
  }
  return 0;
}
