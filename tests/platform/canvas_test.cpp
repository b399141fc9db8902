// Drawing: text placed by the top of its cell, suit glyphs, code pages in
// drawing, BMP reading, masked and clipped copies, text layout.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "support/test_support.h"

using namespace platform;

namespace {

constexpr Colour white = rgb(255, 255, 255);
constexpr Colour black = rgb(0, 0, 0);

// Starts from plain white with black transparent text, so that later dark pixels come from the
// test's own drawing. With an opaque background the text cell itself would be painted and could
// spoil the ink counts.
Canvas white_canvas(int w, int h) {
  Canvas c = Canvas::create(w, h);
  c.fill_rect(Rect{0, 0, w, h}, white);
  c.set_background_mode(BackgroundMode::transparent);
  c.set_text_colour(black);
  return c;
}

// A negative height asks for a character height and a positive one for a cell height, as
// FontHeightsFollowTheSignRule checks. Mixing up the sign therefore changes the size of the text,
// not its direction.
Font font_of(const std::string& face, int height, int charset = charset_ansi, int weight = 400) {
  FontSpec s;
  s.face = face;
  s.height = height;
  s.charset = charset;
  s.weight = weight;
  return Font(s);
}

// Looks at the red channel alone: grey edges of smoothed glyphs count as ink from 159 down. It
// suits black on white; a pure blue or green pixel has red 0 and would count as ink too.
bool inked(Colour c) { return red_of(c) < 160; }

// Rows holding ink: first and last (-1 when none), and how many inked pixels.
struct Ink {
  int top = -1;
  int bottom = -1;
  int count = 0;
};
Ink ink_of(const Canvas& c) {
  Ink ink;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (inked(c.pixel(x, y))) {
        // Rows are visited downwards, so the first hit fixes the top, while the bottom is
        // overwritten by each later row that has ink.
        if (ink.top < 0) ink.top = y;
        ink.bottom = y;
        ++ink.count;
      }
  return ink;
}

// Flattens the picture row by row for whole-picture comparison. The size is not part of the
// result, so compare canvases of the same width and height: 2x6 and 3x4 both give 12 entries.
std::vector<Colour> pixels_of(const Canvas& c) {
  std::vector<Colour> p;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) p.push_back(c.pixel(x, y));
  return p;
}

// Each call draws on a fresh canvas at the same spot, so two results of the same size differ only
// through the font and the bytes. The margin of 10 leaves room for ink that strays left of or
// above the starting point.
Canvas drawn(const Font& f, const std::string& bytes, int w = 120, int h = 90) {
  Canvas c = white_canvas(w, h);
  c.select_font(f);
  c.text_out(10, 10, bytes);
  return c;
}

TEST(Canvas, TextIsPlacedByTheTopOfItsCell) {
  for (const char* face : {"Arial", "Times New Roman", "Verdana"}) {
    SCOPED_TRACE(face);
    const Font f = font_of(face, -18, charset_ansi, 700);
    Canvas c = white_canvas(200, 80);
    c.select_font(f);
    const int y = 20;
    c.text_out(5, y, "HEH");
    const TextMetrics m = c.text_metrics();
    const Ink ink = ink_of(c);
    // Must stop the test here: with no ink the top is -1, and the upper bound below would pass
    // without having shown anything.
    ASSERT_GE(ink.top, 0);
    // No ink above the requested top; a capital starts just below the
    // internal leading (within a quarter of the character height of it) and
    // ends on the baseline.
    EXPECT_GE(ink.top, y);
    EXPECT_LE(ink.top, y + m.internal_leading + 18 / 4);
    // Ascent counts rows and ink.bottom is a row index, hence the -1: with y = 20 and an ascent of
    // 17, the last row above the baseline is 36. One row either way is allowed for rounding.
    EXPECT_NEAR(ink.bottom, y + m.ascent - 1, 1);
  }
}

TEST(Canvas, FontHeightsFollowTheSignRule) {
  Canvas c = white_canvas(10, 10);
  c.select_font(font_of("Arial", -20));
  TextMetrics character = c.text_metrics();
  // The negative height leaves the internal leading out, so the cell comes out taller than 20 by
  // just that leading.
  EXPECT_EQ(character.height - character.internal_leading, 20);
  c.select_font(font_of("Arial", 27));
  TextMetrics cell = c.text_metrics();
  // A positive height is a ceiling for the whole cell. The result may fall up to two pixels short,
  // because cell heights need not grow by exactly one from size to size.
  EXPECT_LE(cell.height, 27);
  EXPECT_GE(cell.height, 25);
}

// Heights no text needs, as a damaged content file may ask for them, give a
// font at once instead of searching without end.
TEST(Canvas, OutsizedFontHeightsEndAtTheLargestSize) {
  Canvas c = white_canvas(10, 10);
  // Both signs are tried, up to the ends of int. The smallest int has no positive counterpart, so
  // simply negating it would overflow; it is written as a subtraction because 2147483648 does not
  // fit an int literal.
  for (int height : {50000, 2147483647, -50000, -2147483647 - 1}) {
    c.select_font(font_of("Arial", height));
    const TextMetrics m = c.text_metrics();
    EXPECT_GT(m.height, 8000) << height;
    EXPECT_LT(m.height, 10000) << height;
  }
}

TEST(Canvas, SymbolFontDrawsTheFourSuits) {
  const Font symbol = font_of("Symbol", -24, charset_symbol);
  const Font plain = font_of("Arial", -24, charset_ansi);
  std::vector<std::vector<Colour>> suits;
  for (const char* b : {"\xAA", "\xA9", "\xA8", "\xA7"}) {
    Canvas as_suit = drawn(symbol, b);
    // The same byte through the ANSI font is the yardstick: if the symbol charset were ignored,
    // both pictures would show similar small marks and the ink comparison would fail.
    Canvas as_latin = drawn(plain, b);
    // A suit is a big filled shape; "ª©¨§" are small or thin marks.
    EXPECT_GT(ink_of(as_suit).count, ink_of(as_latin).count * 3 / 2) << static_cast<int>(b[0] & 0xFF);
    suits.push_back(pixels_of(as_suit));
  }
  // Compares each pair once, six for four suits, so that one placeholder glyph drawn for several
  // bytes is noticed.
  for (std::size_t i = 0; i < suits.size(); ++i)
    for (std::size_t j = i + 1; j < suits.size(); ++j) EXPECT_NE(suits[i], suits[j]);
  // The picture is written for looking at; no expectation depends on it.
  drawn(symbol, "\xAA\xA9\xA8\xA7", 200, 60).save_png(test_support::output_folder() / "suit_glyphs.png");
}

// Words are shaped once per font and drawn from that shape afterwards, also
// after the kept shapes were dropped for room; Arabic bytes (drawn by Qt's own
// line, which orders mixed directions) still draw.
TEST(Canvas, WordsDrawTheSameFromTheirKeptShape) {
  Font underlined = font_of("Times New Roman", -19);
  {
    // font_of has no underline setting, so the font is rebuilt from a changed copy of its own
    // spec.
    FontSpec s = underlined.spec();
    s.underline = true;
    underlined = Font(s);
  }
  // Covers plain, bold, underlined, symbol, Polish and Arabic text. The Polish literal is split
  // before the "d" because d is a hex digit and would otherwise be read as part of the \xB9
  // escape.
  const std::pair<Font, std::string> words[] = {
      {font_of("Arial", -16), "Hello, "},        {font_of("Arial", -16, charset_ansi, 700), "points."},
      {underlined, "Contents"},                  {font_of("Symbol", -20, charset_symbol), "\xAA\xA9"},
      {font_of("Arial", -16, charset_east_europe), "\xB3\xB9" "d\xBF"}, {font_of("Arial", -16, charset_arabic), "\xC7\xE1 ab"}};
  std::vector<std::vector<Colour>> first;
  // The first drawing of each word is the reference for both later rounds: the immediate repeat,
  // and the one after thousands of other words.
  for (const auto& [font, word] : words) first.push_back(pixels_of(drawn(font, word)));
  for (std::size_t i = 0; i < std::size(words); ++i) {
    EXPECT_EQ(pixels_of(drawn(words[i].first, words[i].second)), first[i]) << i;
    EXPECT_GT(ink_of(drawn(words[i].first, words[i].second)).count, 0) << i;
  }
  // More words than a font keeps: the shapes are made again.
  Canvas scratch = white_canvas(60, 30);
  // Each font gets 2500 different strings, "0" to "2499", to push out what it kept. They are drawn
  // over one another because the scratch picture is never examined.
  for (const auto& [font, word] : words) {
    scratch.select_font(font);
    for (int n = 0; n < 2500; ++n) scratch.text_out(0, 0, std::to_string(n));
  }
  for (std::size_t i = 0; i < std::size(words); ++i)
    EXPECT_EQ(pixels_of(drawn(words[i].first, words[i].second)), first[i]) << i;

  // An opaque background covers the word's extent and its cell, no more.
  Canvas opaque = white_canvas(120, 40);
  // white_canvas leaves the mode transparent, so it has to be switched before the background
  // colour can show.
  opaque.set_background_mode(BackgroundMode::opaque);
  opaque.set_background_colour(rgb(0, 0, 255));
  opaque.select_font(words[0].first);
  opaque.text_out(10, 5, words[0].second);
  const Size extent = opaque.text_extent(words[0].second);
  EXPECT_EQ(opaque.pixel(10, 5), rgb(0, 0, 255));
  // The extent is exclusive: the last covered column is 10 + width - 1, and column 10 + width must
  // still be white. The same holds for the rows from 5.
  EXPECT_EQ(opaque.pixel(10 + extent.width - 1, 5 + extent.height - 1), rgb(0, 0, 255));
  EXPECT_EQ(opaque.pixel(10 + extent.width, 5), white);
  EXPECT_EQ(opaque.pixel(10, 5 + extent.height), white);
}

TEST(Canvas, EastEuropeanBytesDrawPolishLetters) {
  const Font polish = font_of("Arial", -24, charset_east_europe);
  const Font western = font_of("Arial", -24, charset_ansi);
  // l-stroke, a-ogonek, z-dot: the same bytes mean other letters in 1252.
  for (const char* b : {"\xB3", "\xB9", "\xBF", "\xA3", "\x9C"}) {
    EXPECT_NE(pixels_of(drawn(polish, b)), pixels_of(drawn(western, b))) << static_cast<int>(b[0] & 0xFF);
    EXPECT_GT(ink_of(drawn(polish, b)).count, 0);
  }
  // The ogonek makes the letter reach below the plain 'a'.
  EXPECT_GT(ink_of(drawn(polish, "\xB9")).bottom, ink_of(drawn(polish, "a")).bottom);
  drawn(polish, "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9", 260, 60).save_png(test_support::output_folder() / "polish.png");
}

// Shift-JIS: double-byte characters in the Japanese faces; a cut or invalid
// sequence is one '?' and leaves the rest of the text as it is.
TEST(Canvas, ShiftJisBytesDrawJapanese) {
  const Font japanese = font_of("MS PGothic", -24, charset_shiftjis);
  const Font western = font_of("Arial", -24, charset_ansi);
  const std::string nihon = "\x93\xFA\x96\x7B";  // 日本
  // The first two strings are made of two-byte characters, led by 0x93, 0x96 or 0x83; in the last
  // one each byte is a character by itself. Both forms must differ from the Western reading.
  for (const std::string& b : {nihon, std::string("\x83\x4E\x83\x89\x83\x75"), std::string("\xB1\xB2")}) {
    EXPECT_NE(pixels_of(drawn(japanese, b)), pixels_of(drawn(western, b))) << b;
    EXPECT_GT(ink_of(drawn(japanese, b)).count, 40) << b;
  }
  Canvas c = white_canvas(10, 10);
  c.select_font(japanese);
  const int kanji = c.text_extent("\x93\xFA").width;
  // A full-width character is about as wide as the character height of 24; the bounds leave room
  // for the metrics of the face in use.
  EXPECT_GE(kanji, 20);
  EXPECT_LE(kanji, 26);
  // Four bytes make two characters, so the width must be twice that of one kanji. Measuring byte
  // by byte would not give this.
  EXPECT_EQ(c.text_extent(nihon).width, 2 * kanji);

  // Cases in turn: a lead byte at the end; a lead byte followed by a blank, which cannot be a
  // second byte, so the blank survives; a well-formed pair with no character, which gives one '?'
  // for both bytes; and two bytes that are invalid separately, which give two.
  const std::pair<std::string, std::string> bad[] = {
      {nihon + "\x81", nihon + "?"}, {"\x81 A", "? A"}, {"\x85\x40x", "?x"}, {"\xFD\x80", "??"}};
  for (const auto& [bytes, reading] : bad) {
    EXPECT_EQ(pixels_of(drawn(japanese, bytes)), pixels_of(drawn(japanese, reading))) << reading;
    // Drawing and measuring must agree on the replacement, or layout would reserve a different
    // width from the one drawn.
    EXPECT_EQ(c.text_extent(bytes).width, c.text_extent(reading).width) << reading;
  }

  // The full-width Shift-JIS name is the same face; "MS Gothic" is the fixed-pitch one.
  const Font full_width = font_of("\x82\x6C\x82\x72 \x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E", -24, charset_shiftjis);
  // The text mixes a wide and a narrow Latin letter with kanji, so a fixed-pitch face picked by
  // mistake would shift the picture.
  EXPECT_EQ(pixels_of(drawn(full_width, "Ai" + nihon)), pixels_of(drawn(japanese, "Ai" + nihon)));
  c.select_font(font_of("MS Gothic", -24, charset_shiftjis));
  EXPECT_EQ(c.text_extent("iiii").width, c.text_extent("MMMM").width);
  // In the fixed-pitch face a two-byte character takes two single-byte cells.
  EXPECT_EQ(c.text_extent("ii").width, c.text_extent("\x93\xFA").width);
  drawn(japanese, "\x93\xFA\x96\x7B\x8C\xEA A1", 260, 60).save_png(test_support::output_folder() / "japanese.png");
}

// Japanese has no blanks: a line is cut between characters, never inside one.
TEST(Canvas, WrappedShiftJisIsCutBetweenCharacters) {
  Canvas c = white_canvas(300, 200);
  c.select_font(font_of("MS PGothic", -16, charset_shiftjis));
  const std::string six = "\x93\xFA\x96\x7B\x8C\xEA\x82\xC5\x82\xB7\x81\x42";  // 日本語です。
  const int three = c.text_extent(six.substr(0, 6)).width;
  // There is room for three characters and a '?'. A cut after seven bytes would leave a lone lead
  // byte that measures as '?', so it would fit as well and make the line wider than three
  // characters, which the check on area.right would show.
  Rect area{0, 0, three + c.text_extent("?").width + 1, 0};
  const int line = c.text_metrics().height;
  // Six characters at three a line give two lines, and text_calc_rect pulls the right edge in to
  // the widest line.
  EXPECT_EQ(c.draw_text(six, area, text_word_break | text_calc_rect), 2 * line);
  EXPECT_EQ(area.right, three);
}

// ---- BMP reading -------------------------------------------------------------
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  // Low byte first, as BMP headers need: 40 becomes 28 00 00 00 in hex.
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}

// A bottom-up BMP; rows are given top-down as bytes already packed for the depth.
std::vector<std::uint8_t> make_bmp(int width, int bits, const std::vector<Colour>& palette,
                                   const std::vector<std::vector<std::uint8_t>>& rows_top_down) {
  // Rows are padded to whole 32-bit units: 3 pixels at 8 bits are 24 bits, rounded up to 4 bytes;
  // at 24 bits they are 72 bits, which take 12 bytes for 9 bytes of colour.
  const int stride = ((width * bits + 31) / 32) * 4;
  const int height = static_cast<int>(rows_top_down.size());
  // The pixels follow the 14-byte file header, the 40-byte info header and four bytes per palette
  // entry, so three colours put them at byte 66.
  const std::uint32_t offset = 14 + 40 + static_cast<std::uint32_t>(palette.size()) * 4;
  std::vector<std::uint8_t> b = {'B', 'M'};
  put32(b, offset + stride * height);
  put32(b, 0);
  put32(b, offset);
  put32(b, 40);
  put32(b, static_cast<std::uint32_t>(width));
  // A positive height marks the rows as stored bottom-up, which the row loop below must match.
  put32(b, static_cast<std::uint32_t>(height));
  put16(b, 1);
  put16(b, static_cast<std::uint16_t>(bits));
  put32(b, 0);
  put32(b, static_cast<std::uint32_t>(stride * height));
  put32(b, 2835);
  put32(b, 2835);
  put32(b, static_cast<std::uint32_t>(palette.size()));
  put32(b, 0);
  for (Colour c : palette) {
    // Palette entries are stored blue, green, red and a zero byte, the reverse of the order rgb()
    // takes.
    b.push_back(static_cast<std::uint8_t>(blue_of(c)));
    b.push_back(static_cast<std::uint8_t>(green_of(c)));
    b.push_back(static_cast<std::uint8_t>(red_of(c)));
    b.push_back(0);
  }
  // The last picture row is written first.
  for (int y = height - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row = rows_top_down[static_cast<std::size_t>(y)];
    row.resize(static_cast<std::size_t>(stride), 0xEE);  // padding must be skipped
    b.insert(b.end(), row.begin(), row.end());
  }
  return b;
}

TEST(Bitmap, EightBitPaletteWithOddWidthKeepsColoursAndIndices) {
  const Colour red = rgb(255, 0, 0), green = rgb(49, 156, 0), blue = rgb(0, 0, 255);
  auto bytes = make_bmp(3, 8, {red, green, blue}, {{0, 1, 2}, {2, 2, 1}});
  Bitmap b = load_bmp(bytes);
  ASSERT_TRUE(b.valid());
  EXPECT_EQ(b.width(), 3);
  EXPECT_EQ(b.height(), 2);
  EXPECT_TRUE(b.indexed());
  EXPECT_EQ(b.source_bits(), 8);
  EXPECT_EQ(b.pixel(0, 0), red);
  EXPECT_EQ(b.pixel(1, 0), green);
  EXPECT_EQ(b.pixel(2, 0), blue);
  EXPECT_EQ(b.pixel(0, 1), blue);
  EXPECT_EQ(b.pixel(2, 1), green);
  // Index rows count from the top like pixel(): the last entry of the second row given above is 1.
  EXPECT_EQ(b.index_row(1)[2], 1);
  // Recolouring a palette entry changes what is drawn.
  b.palette()[1] = rgb(255, 255, 49);
  // The copy has to come after the palette change, since it shows that colours are looked up when
  // copying and not fixed at loading.
  Canvas c = Canvas::create(3, 2);
  c.copy_bitmap(0, 0, 3, 2, b, 0, 0);
  EXPECT_EQ(c.pixel(1, 0), rgb(255, 255, 49));
}

TEST(Bitmap, OtherDepthsRead) {
  const Colour k = black, w = white;
  struct Case {
    int bits;
    std::vector<Colour> palette;
    std::vector<std::vector<std::uint8_t>> rows;
    std::vector<Colour> first_row;
  };
  // Pixels are packed from the high bits down: 0b101 gives entries 1, 0, 1, and the bytes 0x21
  // 0x00 give 2, 1, 0. At 24 bits there is no palette and the bytes run blue, green, red, so 0, 0,
  // 255 is red.
  const Case cases[] = {
      {1, {k, w}, {{0b10100000}}, {w, k, w}},
      {4, {k, w, rgb(1, 2, 3)}, {{0x21, 0x00}}, {rgb(1, 2, 3), w, k}},
      {24, {}, {{0, 0, 255, 0, 255, 0, 255, 0, 0}}, {rgb(255, 0, 0), rgb(0, 255, 0), rgb(0, 0, 255)}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.bits);
    Bitmap b = load_bmp(make_bmp(3, t.bits, t.palette, t.rows));
    ASSERT_TRUE(b.valid());
    for (int x = 0; x < 3; ++x) EXPECT_EQ(b.pixel(x, 0), t.first_row[static_cast<std::size_t>(x)]);
  }
}

TEST(Bitmap, DamagedFilesGiveNoBitmap) {
  auto good = make_bmp(3, 8, {black, white}, {{0, 1, 0}, {1, 0, 1}});
  auto truncated = good;
  // The good file has 70 bytes: 62 before the pixels and two rows of 4. Cutting three leaves the
  // last stored row with a single byte.
  truncated.resize(good.size() - 3);
  auto not_bmp = good;
  not_bmp[0] = 'X';
  auto huge = good;
  // Bytes 18 to 21 hold the width, low byte first, so this makes it 0x7FFFFFFF. Multiplying that
  // by the bit depth overflows 32 bits, so a reader must reject it before working out a row size.
  huge[18] = 0xFF;
  huge[19] = 0xFF;
  huge[20] = 0xFF;
  huge[21] = 0x7F;
  for (const auto& bytes : {truncated, not_bmp, huge, std::vector<std::uint8_t>{}})
    EXPECT_FALSE(load_bmp(bytes).valid());
}

TEST(Bitmap, MaskedCopyLeavesTheKeyColourTransparent) {
  const Colour key = rgb(49, 156, 0), face = rgb(200, 10, 10), back = rgb(0, 0, 255);
  std::array<Colour, 256> palette{};
  palette[29] = key;
  palette[118] = face;
  Bitmap card = Bitmap::create_indexed(4, 1, palette);
  std::uint8_t* row = card.index_row(0);
  row[0] = 29;
  row[1] = 118;
  row[2] = 118;
  row[3] = 29;
  // The mask is made from the index, not the colour, so it must single out entry 29 whatever
  // colour that entry has.
  Bitmap mask = make_mask_from_index(card, 29);
  card.palette()[29] = black;  // the picture's hole is black for the OR
  Canvas c = Canvas::create(6, 1);
  c.fill_rect(Rect{0, 0, 6, 1}, back);
  // AND must come first: it keeps the background where the index is 29 and clears it under the
  // face, and OR then fills the cleared pixels. Had entry 29 kept its green, OR would turn the
  // blue background into rgb(49, 156, 255) there.
  c.copy_bitmap(1, 0, 4, 1, mask, 0, 0, RasterOp::and_op);
  c.copy_bitmap(1, 0, 4, 1, card, 0, 0, RasterOp::or_op);
  EXPECT_EQ(c.pixel(0, 0), back);
  EXPECT_EQ(c.pixel(1, 0), back);
  EXPECT_EQ(c.pixel(2, 0), face);
  EXPECT_EQ(c.pixel(3, 0), face);
  EXPECT_EQ(c.pixel(4, 0), back);
  EXPECT_EQ(c.pixel(5, 0), back);
}

TEST(Canvas, CopiesAreClippedToBothSurfaces) {
  Bitmap src = Bitmap::create(4, 4, rgb(9, 9, 9));
  Canvas c = Canvas::create(5, 5);
  c.fill_rect(Rect{0, 0, 5, 5}, white);
  // Source pixel (0, 0) lands at (-2, -2), so canvas (0, 0) shows source (2, 2) and (1, 1) shows
  // (3, 3), the last one there is.
  c.copy_bitmap(-2, -2, 10, 10, src, 0, 0);  // larger than both
  EXPECT_EQ(c.pixel(0, 0), rgb(9, 9, 9));
  EXPECT_EQ(c.pixel(1, 1), rgb(9, 9, 9));
  EXPECT_EQ(c.pixel(2, 2), white);  // beyond the source
  c.copy_bitmap(3, 3, 4, 4, src, 2, 2);
  EXPECT_EQ(c.pixel(4, 4), rgb(9, 9, 9));
  // The clip leaves column 0 alone writable, so the black fill reaches (0, 4) but not (4, 0).
  c.set_clip(Rect{0, 0, 1, 5});
  c.fill_rect(Rect{0, 0, 5, 5}, black);
  EXPECT_EQ(c.pixel(0, 4), black);
  EXPECT_EQ(c.pixel(4, 0), white);
}

// Every raster operation, with the source partly off either picture and a
// copy of a canvas onto itself, against the rule worked out pixel by pixel.
TEST(Canvas, RasterCopiesMatchThePixelRule) {
  // Gives each source pixel its own colour, so an offset wrong by one shows up. The largest
  // values, 150 for red and 160 for green, stay within a byte.
  auto pattern = [](int x, int y) { return rgb(x * 30, y * 40, (x * 7 + y * 11) & 255); };
  Bitmap src = Bitmap::create(6, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x) src.set_pixel(x, y, pattern(x, y));
  struct Case {
    RasterOp op;
    int x, y, w, h, sx, sy;
  };
  const Case cases[] = {{RasterOp::copy, 1, 1, 4, 3, 0, 0},   {RasterOp::and_op, -2, 0, 9, 9, 1, -1},
                        {RasterOp::or_op, 3, -1, 6, 4, -2, 2}, {RasterOp::xor_op, 0, 2, 7, 2, 3, 0},
                        {RasterOp::copy, 2, 2, 5, 5, 4, 3}};
  for (const Case& k : cases) {
    Canvas c = Canvas::create(7, 6);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 7; ++x) c.set_pixel(x, y, rgb(200 - x * 9, 100 + y * 9, 77));
    // Keeps the picture from before the copy, since AND, OR and XOR combine with the old pixel and
    // the copy overwrites it.
    Canvas before = Canvas::of_bitmap(c.to_bitmap());
    c.copy_bitmap(k.x, k.y, k.w, k.h, src, k.sx, k.sy, k.op);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 7; ++x) {
        const Colour d = before.pixel(x, y);
        // Maps a canvas pixel back to the source. In the AND case, canvas (0, 0) maps to (3, -1),
        // which is off the source and stays as it was, while (0, 1) maps to (3, 0) and is
        // combined.
        const int px = k.sx + x - k.x, py = k.sy + y - k.y;
        Colour want = d;
        if (x >= k.x && x < k.x + k.w && y >= k.y && y < k.y + k.h && px >= 0 && py >= 0 && px < 6 && py < 5) {
          const Colour s = pattern(px, py);
          want = k.op == RasterOp::copy ? s : k.op == RasterOp::and_op ? (d & s) : k.op == RasterOp::or_op ? (d | s) : (d ^ s);
        }
        ASSERT_EQ(c.pixel(x, y), want) << "op " << static_cast<int>(k.op) << " at " << x << "," << y;
      }
  }
  // Onto itself, overlapping: the copy reads the picture as it was.
  Canvas c = Canvas::create(6, 5);
  c.copy_bitmap(0, 0, 6, 5, src, 0, 0);
  // Copying in place pixel by pixel from the top left would read pixels already overwritten: (1,
  // 1) would become pattern(0, 0) and carry on down the diagonal to (5, 4).
  c.copy_from(1, 1, 5, 4, c, 0, 0);
  EXPECT_EQ(c.pixel(0, 0), pattern(0, 0));
  EXPECT_EQ(c.pixel(5, 4), pattern(4, 3));
  EXPECT_EQ(c.pixel(2, 1), pattern(1, 0));
  // A stretch whose source area runs past the bitmap leaves those pixels alone.
  Canvas s = Canvas::create(4, 4);
  s.fill_rect(Rect{0, 0, 4, 4}, white);
  // Both areas are 4x4, so nothing is scaled. The source ends at column 5 and row 4, so canvas (1,
  // 1) reads its last pixel, and column 2 or row 2 would read beyond it.
  s.stretch_bitmap(Rect{0, 0, 4, 4}, src, Rect{4, 3, 8, 7});
  EXPECT_EQ(s.pixel(1, 1), pattern(5, 4));
  EXPECT_EQ(s.pixel(2, 1), white);
  EXPECT_EQ(s.pixel(1, 2), white);
}

TEST(Canvas, StretchedCopyAndSavedRectangles) {
  Bitmap two = Bitmap::create(2, 1, white);
  two.set_pixel(1, 0, rgb(1, 1, 1));
  Canvas c = Canvas::create(4, 2);
  // Each source pixel becomes a 2x2 block, with no blending where they meet: columns 0 and 1 are
  // white, 2 and 3 dark.
  c.stretch_bitmap(Rect{0, 0, 4, 2}, two, Rect{0, 0, 2, 1});
  EXPECT_EQ(c.pixel(1, 1), white);
  EXPECT_EQ(c.pixel(2, 0), rgb(1, 1, 1));
  // Saves columns 1 and 2. After the refill and restore, column 0 must still show the fill colour.
  Bitmap under = c.save_rect(Rect{1, 0, 3, 2});
  c.fill_rect(Rect{0, 0, 4, 2}, rgb(5, 5, 5));
  c.restore_rect(under, 1, 0);
  EXPECT_EQ(c.pixel(1, 0), white);
  EXPECT_EQ(c.pixel(2, 1), rgb(1, 1, 1));
  EXPECT_EQ(c.pixel(0, 0), rgb(5, 5, 5));
}

TEST(Canvas, ShapesStayInsideTheirRectangles) {
  Canvas c = white_canvas(20, 20);
  c.select_pen(solid_pen(2, black));
  c.select_brush(solid_brush(rgb(0, 200, 0)));
  c.rectangle(Rect{2, 2, 12, 12});
  // Right and bottom are exclusive, so the two-pixel border must lie within 2 to 11 on both axes
  // and leave (12, 12) untouched.
  EXPECT_EQ(c.pixel(2, 2), black);
  EXPECT_EQ(c.pixel(11, 11), black);
  EXPECT_EQ(c.pixel(12, 12), white);
  EXPECT_EQ(c.pixel(6, 6), rgb(0, 200, 0));
  c.round_rect(Rect{0, 14, 20, 20}, 10, 10);
  EXPECT_EQ(c.pixel(0, 14), white);  // the corner is cut
  // The slanted side runs along y = x - 10. At x = 16 it is at row 6, so (16, 3) lies inside; at x
  // = 12 it is at row 2, so (12, 7) lies outside. The pen and brush chosen earlier are still in
  // use.
  const Point triangle[3] = {{10, 0}, {19, 0}, {19, 9}};
  c.polygon(triangle, 3);
  EXPECT_EQ(c.pixel(16, 3), rgb(0, 200, 0));
  EXPECT_EQ(c.pixel(19, 0), black);
  EXPECT_EQ(c.pixel(12, 7), white);  // outside the triangle
}

TEST(Canvas, WrappedTextMeasuresWithoutDrawing) {
  Canvas c = white_canvas(300, 200);
  c.select_font(font_of("Arial", -14, charset_ansi, 600));
  const int line = c.text_metrics().height;
  Rect area{0, 0, 80, 0};
  // With text_calc_rect the text is only laid out: the height is returned and also written to
  // area.bottom, which started at 0, and the canvas stays white.
  const int height = c.draw_text("one two three four five six", area, text_word_break | text_calc_rect);
  EXPECT_GE(height, 2 * line);
  EXPECT_EQ(height % line, 0);
  EXPECT_EQ(area.bottom, height);
  EXPECT_EQ(ink_of(c).count, 0);
  Rect box{0, 0, 80, 200};
  // Drawing must wrap exactly as measuring did, or a box sized from the measured height would cut
  // off lines.
  EXPECT_EQ(c.draw_text("one two three four five six", box, text_word_break), height);
  Ink ink = ink_of(c);
  EXPECT_GT(ink.count, 0);
  EXPECT_LT(ink.bottom, height);
}

TEST(Canvas, SingleLineAlignment) {
  Canvas c = white_canvas(200, 60);
  c.select_font(font_of("Arial", -14));
  const Size size = c.text_extent("Mm");
  Rect area{0, 0, 200, 60};
  c.draw_text("Mm", area, text_right | text_bottom | text_single_line);
  int left = 200;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 200; ++x)
      if (inked(c.pixel(x, y))) left = std::min(left, x);
  // Right and bottom alignment put the text extent against the exclusive edges 200 and 60, so no
  // ink may start before that extent does.
  EXPECT_GE(left, 200 - size.width);
  EXPECT_GE(ink_of(c).top, 60 - size.height);
}

}  // namespace

namespace {

TEST(Canvas, UpsideDownTextSitsInTheOppositeCorner) {
  FontSpec s;
  s.face = "Arial";
  s.height = -25;
  s.weight = 700;
  // Escapement counts tenths of a degree, so 1800 is a half turn.
  s.escapement = 1800;
  Canvas c = white_canvas(87, 120);
  c.select_font(Font(s));
  Rect card{0, 0, 87, 120};
  c.draw_text("A", card, text_right | text_bottom | text_single_line);
  const Ink ink = ink_of(c);
  ASSERT_GT(ink.count, 0);
  // The letter is 25 high, so a margin of 30 from the far edge holds it. Text turned about a
  // corner without adjusting its position would end up elsewhere or off the canvas.
  EXPECT_GT(ink.top, 120 - 30);  // in the bottom rows
  int left = 87;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 87; ++x)
      if (inked(c.pixel(x, y))) left = std::min(left, x);
  EXPECT_GT(left, 87 - 30);  // and at the right
}

}  // namespace

namespace {

TEST(Canvas, PrefixMarksUnderlineTheirLetter) {
  auto draw = [](const char* text, unsigned extra) {
    Canvas c = white_canvas(120, 40);
    c.select_font(font_of("Arial", -16));
    Rect area{0, 0, 120, 40};
    c.draw_text(text, area, text_single_line | extra);
    return c;
  };
  Canvas marked = draw("&Next", 0);
  Canvas plain = draw("Next", text_no_prefix);
  Canvas literal = draw("&&Next", 0);
  // Rows up to ascent - 1 lie above the baseline, so this is the second row below it. "Next" has
  // no descenders, so ink here can only be the underline; the row counts from 0 because the text
  // sits at the top of its area.
  const int row = marked.text_metrics().ascent + 1;
  int under_marked = 0, under_plain = 0;
  for (int x = 0; x < 120; ++x) {
    under_marked += inked(marked.pixel(x, row));
    under_plain += inked(plain.pixel(x, row));
  }
  // More than five inked pixels in one row make a line under the letter, not a stray edge pixel.
  EXPECT_GT(under_marked, 5);
  EXPECT_EQ(under_plain, 0);
  EXPECT_NE(pixels_of(literal), pixels_of(plain));  // "&&" draws an '&'
}

}  // namespace
