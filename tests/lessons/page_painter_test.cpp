// The lesson page painter, headless: pages with each mark-up group painted
// into an off-screen picture and checked by their pixels and by the hotspot
// table. Every page is saved as a PNG in the test output folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>
#include <filesystem>

#include "deals/opener.h"
#include "lessons/book.h"
#include "lessons/glossary.h"
#include "lessons/hotspots.h"
#include "lessons/link_follower.h"
#include "lessons/page_painter.h"
#include "lessons/questions.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "shell/language_tables.h"
#include "shell/pictures.h"
#include "script/script_buffers.h"
#include "script/later_tokens.h"
#include "script/script_engine.h"
#include "script/token_state.h"
#include "support/test_support.h"
#include "table/play_window.h"
#include "table/table_fonts.h"
#include "table/table_input.h"
#include "table/toolbar.h"

namespace {

using platform::Canvas;
using platform::Colour;
using platform::Rect;

constexpr int page_width = 800;
constexpr int page_height = 525;

void set_page(const std::string& text) {
  std::memset(commentary_text, 'Z', 2000);  // stale bytes after the text
  std::memcpy(commentary_text, text.data(), text.size());
  commentary_text[text.size()] = 0;
  commentary_length = static_cast<int>(text.size());
}

Canvas paint(const std::string& text, const char* png_name) {
  set_page(text);
  Canvas dc = Canvas::create(page_width, page_height);
  paint_lesson_page(100, dc, 0);
  dc.save_png(test_support::output_folder() / (std::string("lessons_") + png_name + ".png"));
  return dc;
}

bool is_ink(Colour c) { return platform::red_of(c) < 160 || platform::green_of(c) < 160 || platform::blue_of(c) < 160; }
bool is_red(Colour c) { return platform::red_of(c) > 180 && platform::green_of(c) < 110 && platform::blue_of(c) < 110; }

int count(const Canvas& dc, Rect r, bool (*test)(Colour)) {
  int n = 0;
  for (int y = std::max(r.top, 1); y < std::min(r.bottom, page_height - 1); ++y)
    for (int x = std::max(r.left, 1); x < std::min(r.right, page_width - 1); ++x)
      if (test(dc.pixel(x, y))) ++n;
  return n;
}

// Left-most and right-most inked columns of a band.
std::pair<int, int> ink_span(const Canvas& dc, Rect r) {
  int first = -1, last = -1;
  for (int x = std::max(r.left, 1); x < std::min(r.right, page_width - 1); ++x)
    for (int y = std::max(r.top, 1); y < std::min(r.bottom, page_height - 1); ++y)
      if (is_ink(dc.pixel(x, y))) {
        if (first < 0) first = x;
        last = x;
        break;
      }
  return {first, last};
}

int text_width(const platform::Font& font, std::string_view text) {
  Canvas dc = Canvas::create(10, 10);
  int width = 0;
  dc.select_font(font);
  for (char c : text) width += dc.text_extent(std::string_view(&c, 1)).width;
  return width;
}

class PagePainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    line_unit = 22;
    large_layout = 0;
    create_drawing_fonts();
    create_table_window_fonts();
    big_text = 1;
    text_mode = 1;
    question_open = 0;
    last_text_start = 0;
    colour_index = -1;
    background_brush = 0xFFFFFF;
    hover_hotspot_reset();
  }
  static void hover_hotspot_reset() { hotspot_last = -1; }
};

TEST_F(PagePainterTest, SuitSymbolsAreRedAndBlackWhateverTheTextColour) {
  colour_red[1] = 0;
  colour_green[1] = 160;
  colour_blue[1] = 0;
  struct Case {
    const char* name;
    std::string text;
    bool red;
  };
  const Case cases[] = {
      {"spades_clubs", "@SKQ @C", false},
      {"hearts", "@HAJ", true},
      {"diamonds", "@d", true},
      {"spade_in_green_text", "`^\x07@SA", false},
  };
  const Rect band{1, 1, 200, 30};
  for (const Case& c : cases) {
    Canvas dc = paint(c.text, c.name);
    EXPECT_GT(count(dc, band, is_ink), 20) << c.name;
    EXPECT_EQ(count(dc, band, is_red) > 0, c.red) << c.name;
  }
}

TEST_F(PagePainterTest, BoldAndItalicRuns) {
  const Rect band{1, 1, 300, 30};
  const int normal = count(paint("WWWWWW", "normal_run"), band, is_ink);
  const int bold = count(paint("^*BWWWWWW^*N", "bold_run"), band, is_ink);
  Canvas italic = paint("^*IWWWWWW^*N", "italic_run");
  EXPECT_GT(bold, normal * 11 / 10);
  EXPECT_GT(count(italic, band, is_ink), normal / 2);
  // Italic letters lean: the run's ink ends further right at its top than at its foot.
  EXPECT_NE(ink_span(italic, Rect{1, 2, 300, 8}).second, ink_span(italic, Rect{1, 14, 300, 20}).second);
}

TEST_F(PagePainterTest, BoxIsFilledInTheHighlightColour) {
  colour_red[2] = 255;
  colour_green[2] = 255;
  colour_blue[2] = 0;
  auto yellow = [](Colour c) {
    return platform::red_of(c) == 255 && platform::green_of(c) == 255 && platform::blue_of(c) == 0;
  };
  // A box whose text wraps to three lines: from the first line's top to 5
  // pixels below the last line, 3 pixels wider than its text on the left.
  std::string words;
  while (text_width(text_font, words) < 1700) words += "bidding ";
  Canvas dc = paint("`^\x12{" + words + "}", "box_three_lines");
  EXPECT_TRUE(yellow(dc.pixel(4, 10)));
  EXPECT_TRUE(yellow(dc.pixel(4, 62)));
  EXPECT_FALSE(yellow(dc.pixel(4, 68)));
  EXPECT_FALSE(yellow(dc.pixel(1, 30)));
  // A short box ends 3 pixels right of its text.
  const int w = text_width(text_font, "Boxed");
  Canvas small = paint("`^\x12{Boxed}", "box_short");
  EXPECT_TRUE(yellow(small.pixel(5 + w + 1, 10)));
  EXPECT_FALSE(yellow(small.pixel(5 + w + 5, 10)));
  EXPECT_FALSE(yellow(small.pixel(4, 30)));
}

TEST_F(PagePainterTest, TwoColumns) {
  // The column jump empties the word before it, so a word end comes first.
  Canvas dc = paint("^Aleft ^Nright", "two_columns");
  EXPECT_GT(count(dc, Rect{1, 1, 60, 25}, is_ink), 0);
  EXPECT_EQ(count(dc, Rect{70, 1, 399, 25}, is_ink), 0);
  EXPECT_EQ(ink_span(dc, Rect{300, 1, 600, 25}).first >= 400, true);
  EXPECT_LT(ink_span(dc, Rect{300, 1, 600, 25}).first, 410);
}

TEST_F(PagePainterTest, ToolbarPictureWithItsFrame) {
  ASSERT_GE(toolbar_button_x(1064), 0);
  Canvas dc = paint("^$40x", "toolbar_picture");
  // Line height 20: the picture's top is at 0 + (20 - 16) / 2 + 20 / 10 = 4.
  EXPECT_EQ(dc.pixel(20, 3), platform::rgb(192, 192, 192));
  EXPECT_EQ(dc.pixel(20, 2), platform::rgb(0, 0, 0));
  EXPECT_EQ(dc.pixel(3, 10), platform::rgb(0, 0, 0));
  // The text goes on 40 pixels further.
  EXPECT_GE(ink_span(dc, Rect{46, 1, 100, 25}).first, 45);
  // An id that no button has draws nothing and takes no room.
  Canvas none = paint("^$999x", "toolbar_unknown");
  EXPECT_LT(ink_span(none, Rect{1, 1, 100, 25}).first, 15);
}

TEST_F(PagePainterTest, LinkRunIsRecordedAsAHotspot) {
  Canvas dc = paint("See ^*Bbalanced^*N hands.", "link_hotspot");
  ASSERT_EQ(hotspot_last, 0);
  EXPECT_EQ(hotspot_kinds[0], 'B');
  EXPECT_EQ(hotspot_starts[0], 7);
  EXPECT_EQ(hotspot_ends[0], 14);
  const int left = 5 + text_width(text_font, "See ");
  EXPECT_EQ(hotspot_rects[0].left, left);
  EXPECT_EQ(hotspot_rects[0].top, 0);
  EXPECT_EQ(hotspot_rects[0].right, left + text_width(page_text_bold_font, "balanced"));
  EXPECT_EQ(hotspot_rects[0].bottom, 20);
  EXPECT_GT(count(dc, hotspot_rects[0], is_ink), 50);

  // Each kind, with hidden targets.
  paint("^*Hwww.example.org^*N ^*GD2,deal^*N ^*FCH2.LIN,file^*N", "link_kinds");
  ASSERT_EQ(hotspot_last, 2);
  EXPECT_EQ(std::string(hotspot_kinds, 3), "HGF");
  EXPECT_EQ(std::string(commentary_text + hotspot_starts[1], hotspot_ends[1] - hotspot_starts[1] + 1), "deal");
}

TEST_F(PagePainterTest, LinkColoursFollowThePointer) {
  auto blue = [](Colour c) { return platform::blue_of(c) > 180 && platform::red_of(c) < 90 && platform::green_of(c) < 90; };
  auto grey = [](Colour c) { return platform::red_of(c) == 192 && platform::green_of(c) == 192 && platform::blue_of(c) == 192; };
  struct Case {
    const char* name;
    int hover, pressed, code, link;  // link: which of the two links is checked
    bool is_blue, is_grey;
  };
  const Case cases[] = {
      {"hovered with a definition", 0, -1, 3, 0, true, false},
      {"hovered without a definition", 0, -1, -1, 0, false, false},
      {"hovered and pressed", 0, 0, 9999, 0, false, true},
      {"pressed, the pointer gone", -1, 1, 9999, 1, true, false},
      {"the first link pressed, the pointer gone, stays plain", -1, 0, 9999, 0, false, false},
      {"the other link is not coloured", 0, -1, 3, 1, false, false},
  };
  for (const Case& c : cases) {
    hover_hotspot = c.hover;
    pressed_hotspot = c.pressed;
    link_code = c.code;
    Canvas dc = paint("^*Bbalanced^*N and ^*Hwww.example.org^*N", "link_colours");
    ASSERT_EQ(hotspot_last, 1);
    EXPECT_EQ(count(dc, hotspot_rects[c.link], blue) > 20, c.is_blue) << c.name;
    EXPECT_EQ(count(dc, hotspot_rects[c.link], grey) > 20, c.is_grey) << c.name;
  }
  hover_hotspot = pressed_hotspot = link_code = -1;
}

TEST_F(PagePainterTest, MarginsSetWhereTheTextStands) {
  // Words up to (not past) a right edge, from a left edge.
  auto fill = [](int from, int to) {
    std::string words;
    while (from + text_width(text_font, words + "trumps ") <= to) words += "trumps ";
    return words;
  };
  // @2: the next line starts where the text stood.
  const int indent = 5 + text_width(text_font, "Note: ");
  paint("Note: @2" + fill(indent, 793) + "^*Btrumps^*N", "left_margin_here");
  ASSERT_EQ(hotspot_last, 0);
  EXPECT_EQ(hotspot_rects[0].left, indent);
  EXPECT_EQ(hotspot_rects[0].top, 20);
  // @3 at column N: the right margin is 400; @1 puts it back.
  paint("^N@3\r\n" + fill(5, 400) + "^*Btrumps^*N", "right_margin_here");
  ASSERT_EQ(hotspot_last, 0);
  EXPECT_EQ(hotspot_rects[0].left, 5);
  EXPECT_EQ(hotspot_rects[0].top, 40);
  paint("^N@3@1\r\n" + fill(5, 400) + "^*Btrumps^*N", "right_margin_reset");
  EXPECT_EQ(hotspot_rects[0].top, 20);
}

TEST_F(PagePainterTest, WrappedLinkAndTheLimitOf150) {
  std::string filler;
  while (text_width(text_font, filler) < 700) filler += "lead ";
  paint(filler + "^*Bbalanced hand^*N", "link_wrapped");
  ASSERT_EQ(hotspot_last, 0);
  EXPECT_LT(hotspot_rects[0].right, hotspot_rects[0].left);
  EXPECT_EQ(hotspot_rects[0].bottom, 40);

  std::string many;
  for (int i = 0; i < 160; ++i) many += "^*Bx^*N ";
  paint(many, "links_160");
  EXPECT_EQ(hotspot_last, hotspot_slots - 1);

  // A link in a box is recorded once, in the drawing pass.
  paint("{^*Bterm^*N}", "link_in_box");
  EXPECT_EQ(hotspot_last, 0);

  // @4 empties the links below the current line.
  paint("^*Bgone^*N @4", "link_cleared");
  ASSERT_EQ(hotspot_last, 0);
  EXPECT_GT(hotspot_rects[0].top, hotspot_rects[0].bottom);
}

TEST_F(PagePainterTest, WrappingRules) {
  // A line filled up to less than one more word before the right margin (793).
  std::string filler;
  while (5 + text_width(text_font, filler + "mm ") <= 793) filler += "mm ";
  struct Case {
    const char* name;
    std::string tail;
    int top;
    int left;  // -1: not checked
  };
  const Case cases[] = {
      {"a word that does not fit starts a new line", "^*Bxmmm^*N", 20, 5},
      {"a full stop stays on the line past the margin", "^*B.mmm^*N", 0, -1},
      {"so does a comma", "^*B,mmm^*N", 0, -1},
      {"spaces at the end of a full line are dropped", "          ^*Bz^*N", 20, 5},
  };
  for (const Case& c : cases) {
    paint(filler + c.tail, "wrapping");
    ASSERT_EQ(hotspot_last, 0) << c.name;
    EXPECT_EQ(hotspot_rects[0].top, c.top) << c.name;
    if (c.left >= 0) {
      EXPECT_EQ(hotspot_rects[0].left, c.left) << c.name;
    }
  }
  // A word wider than the whole line is drawn from the left margin.
  paint("^*B" + std::string(120, 'W') + "^*N", "overlong_word");
  EXPECT_EQ(hotspot_rects[0].left, 5);
  EXPECT_GT(hotspot_rects[0].right, 798);
}

TEST_F(PagePainterTest, NothingButTheBackgroundWithoutText) {
  text_mode = 0;
  EXPECT_EQ(count(paint("Hidden text", "text_mode_off"), Rect{1, 1, 799, 524}, is_ink), 0);
  text_mode = 1;
  big_text = 0;
  bottom_strip_y = 406;
  question_open = 1;
  EXPECT_EQ(count(paint("Hidden text", "question_small_text"), Rect{1, 407, 799, 524}, is_ink), 0);
  question_open = 0;
  Canvas shown = paint("Shown text", "small_text");
  EXPECT_GT(count(shown, Rect{1, 407, 799, 430}, is_ink), 0);
  EXPECT_EQ(shown.pixel(400, 200), platform::rgb(0, 0, 0));  // above the page: left to the table
}

TEST_F(PagePainterTest, CentredLineIsBalanced) {
  Canvas dc = paint("^-two words\r\n^-plain", "centred_line");
  const auto [first, last] = ink_span(dc, Rect{1, 1, 799, 20});
  const int left_gap = first - 5;
  const int right_gap = 798 - last;
  EXPECT_NEAR(left_gap, right_gap, 4);
  EXPECT_LT(ink_span(dc, Rect{1, 21, 799, 40}).first, 10);  // centring is off again

  // A centred text too long for one line is centred piece by piece.
  std::string words;
  while (text_width(text_font, words) < 1000) words += "partner ";
  Canvas wrapped = paint("^-" + words + "end\r\n", "centred_wrapped");
  for (int line = 0; line < 2; ++line) {
    const auto [l, r] = ink_span(wrapped, Rect{1, 1 + 20 * line, 799, 19 + 20 * line});
    ASSERT_GE(l, 0) << line;
    EXPECT_NEAR(l - 5, 798 - r, 12) << line;
  }
  EXPECT_GT(ink_span(wrapped, Rect{1, 21, 799, 39}).first, 200);  // the short last piece too
}

TEST_F(PagePainterTest, OlderTextIsGreyExceptInABox) {
  auto darkest = [](const Canvas& dc, Rect r) {
    int v = 255;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) v = std::min(v, platform::red_of(dc.pixel(x, y)));
    return v;
  };
  last_text_start = 6;
  Canvas dc = paint("Older newer", "older_text_grey");
  const int split = 5 + text_width(text_font, "Older ");
  EXPECT_GE(darkest(dc, Rect{2, 1, split - 2, 20}), 100);
  EXPECT_LT(darkest(dc, Rect{split, 1, split + 60, 20}), 60);
  Canvas boxed = paint("{Older} newer", "older_text_in_box");
  EXPECT_LT(darkest(boxed, Rect{2, 1, split - 2, 20}), 60);
}

TEST_F(PagePainterTest, TitleBoxInTheChapterColour) {
  box_brush = 0x3366CC;
  const Colour fill = platform::rgb(0x33, 0x66, 0xCC);
  auto filled = [&](const Canvas& dc, int y) {
    int n = 0;
    for (int x = 1; x < page_width - 1; ++x) n += dc.pixel(x, y) == fill;
    return n;
  };
  tu_flag = 1;
  std::snprintf(page_title, sizeof page_title, "Counting your points");
  // One line: from page top + 2U to page top + 3.4U + U, centred.
  Canvas dc = paint("", "title_box");
  EXPECT_GT(filled(dc, 42), 100);
  EXPECT_EQ(filled(dc, 38), 0);
  EXPECT_EQ(filled(dc, 90), 0);
  EXPECT_EQ(dc.pixel(20, 42) == fill, false);  // centred, not from the page edge
  // Too wide for one line: cut at a space after its middle, the box 2U higher.
  std::snprintf(page_title, sizeof page_title,
                "Responding to the opening bid of one notrump with a balanced hand and the values for game");
  Canvas two = paint("", "title_box_two_lines");
  EXPECT_GT(filled(two, 120), 100);
  tu_flag = 0;
  EXPECT_EQ(filled(paint("", "title_off"), 42), 0);
  page_title[0] = 0;
}

TEST_F(PagePainterTest, HandLayoutBoxesBecomeFloats) {
  hand_layout_loaded = 1;
  // A narrow box on the left: the text goes on right of it, from its top.
  paint("{North}^*Bopens^*N", "float_left");
  const int box_right = 5 + text_width(text_font, "North") + 3;
  ASSERT_EQ(hotspot_last, 0);
  EXPECT_EQ(hotspot_rects[0].left, box_right + 5);
  EXPECT_EQ(hotspot_rects[0].top, 0);
  // A wide box: the text goes on below it.
  std::string words;
  while (text_width(text_font, words) < 700) words += "spade ";
  paint("{" + words + "}^*Bnext^*N", "float_below");
  ASSERT_EQ(hotspot_last, 0);
  EXPECT_EQ(hotspot_rects[0].left, 5);
  EXPECT_EQ(hotspot_rects[0].top, 20 + 5);
  hand_layout_loaded = 0;
  // Outside hand layouts the text goes on after the box on the same line.
  paint("{North}^*Bopens^*N", "no_float");
  EXPECT_EQ(hotspot_rects[0].left, 5 + text_width(text_font, "North"));
}

TEST_F(PagePainterTest, RowsMovesAndFontHeightsPlaceTheText) {
  script_fonts[2] = platform::Font(platform::FontSpec{-24, 0, 0, 400, false, false, false, 0, "Arial"});
  script_font_made[2] = 1;
  script_font_heights[2] = 30;
  struct Case {
    const char* name;
    std::string text;
    int large;
    int top;
    int bottom;
  };
  // 525 / 26 = 20 pixels a row; a move of #5 is 5 x 519 / 260 = 9 pixels.
  const Case cases[] = {
      {"row C", "~C^*Bx^*N", 0, 40, 60},
      {"row C large layout lands 2 px high", "~C^*Bx^*N", 1, 38, 65},
      {"vertical move", "#5^*Bx^*N", 0, 9, 29},
      {"taller font keeps the baseline near", "`^\x02^*Bx^*N", 0, -8, 22},
      {"back to the default font", "`^\x02`^\x05^*Bx^*N", 0, 0, 20},
      {"line break after a row jump", "~B\r\n^*Bx^*N", 0, 40, 60},
  };
  for (const Case& c : cases) {
    large_layout = c.large;
    paint(c.text, "rows_and_moves");
    ASSERT_EQ(hotspot_last, 0) << c.name;
    EXPECT_EQ(hotspot_rects[0].top, c.top) << c.name;
    EXPECT_EQ(hotspot_rects[0].bottom, c.bottom) << c.name;
  }
  large_layout = 0;
  script_font_made[2] = 0;
}

TEST_F(PagePainterTest, EveryGroupOnOnePageAndTheTextUnchanged) {
  colour_red[2] = 255;
  colour_green[2] = 240;
  colour_blue[2] = 160;
  const std::string page =
      "^*BHigh-card points^*N\r\n"
      "Ace 4, king 3: @SAK2 @HQJ3 @DK432 @CJ32 is ^*Ithirteen^*N points.\r\n"
      "`^\x12{A boxed remark: open 1NT with 15 to 17 points.}\r\n"
      "^Aleft column ^Nright column\r\n"
      "Press ^$40 to go on. ^*Hwww.example.org/bridge/~~basics^*N\r\n"
      "^-A centred line\r\n^-"
      "@-  ## ~~ a@b.c";
  Canvas dc = paint(page, "every_group");
  const std::string before(commentary_text, commentary_length + 1000);
  Canvas again = Canvas::create(page_width, page_height);
  paint_lesson_page(100, again, 0);
  EXPECT_EQ(std::string(commentary_text, commentary_length + 1000), before);
  EXPECT_EQ(line_unit, 22);
  EXPECT_EQ(hotspot_last, 1);
  for (int y = 0; y < page_height; y += 7)
    for (int x = 0; x < page_width; x += 7) ASSERT_EQ(dc.pixel(x, y), again.pixel(x, y));
}

}  // namespace

namespace {

// A 4-bit BMP of one colour with a full 16-entry palette.
std::vector<unsigned char> solid_bmp(int width, int height, Colour colour) {
  const int row = ((width + 1) / 2 + 3) / 4 * 4;
  const int bits = 14 + 40 + 64;
  const int size = bits + row * height;
  std::vector<unsigned char> b(size, 0);
  auto put32 = [&](int at, int v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, size);
  put32(10, bits);
  put32(14, 40);
  put32(18, width);
  put32(22, height);
  b[26] = 1;
  b[28] = 4;
  put32(34, row * height);
  put32(46, 16);
  for (int i = 0; i < 16; ++i) {  // palette entries as blue, green, red, 0
    b[54 + 4 * i] = 255;
    b[55 + 4 * i] = 255;
    b[56 + 4 * i] = 255;
  }
  b[54 + 4] = static_cast<unsigned char>(platform::blue_of(colour));
  b[55 + 4] = static_cast<unsigned char>(platform::green_of(colour));
  b[56 + 4] = static_cast<unsigned char>(platform::red_of(colour));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < row; ++x) b[bits + y * row + x] = 0x11;
  return b;
}

TEST_F(PagePainterTest, InlinePictureLoadedThroughTheLinkFollower) {
  const auto folder = test_support::make_temp_folder("lesson_pictures");
  std::filesystem::create_directories(folder / "hands" / "TST");
  const Colour green = platform::rgb(0, 200, 0);
  ASSERT_TRUE(platform::write_whole_path(folder / "hands" / "TST" / "suits.bmp", solid_bmp(16, 8, green)));
  platform::set_program_folder(folder);
  book_open = 1;
  std::snprintf(book_code, sizeof book_code, "TST");
  image_slot = 2001;
  std::snprintf(image_path, sizeof image_path, "suits.bmp");
  EXPECT_EQ(follow_link(3008), 1);
  EXPECT_STREQ(image_path, "suits.bmp");  // the caller's name is put back
  image_slot = 0;
  ASSERT_TRUE(slot_picture(2001).valid());

  // Letters before the escape are drawn after the picture.
  Canvas dc = paint("ab ^1cd", "inline_picture");
  const int x = 5 + text_width(text_font, "ab ");
  EXPECT_EQ(dc.pixel(x + 1, 1), green);
  EXPECT_EQ(dc.pixel(x + 15, 7), green);
  EXPECT_NE(dc.pixel(x + 17, 4), green);
  delete_slot_picture(2001);

  // The main picture at column WB and row HB; the text does not flow round it.
  const Colour blue = platform::rgb(0, 0, 200);
  ASSERT_TRUE(platform::write_whole_path(folder / "hands" / "TST" / "main.bmp", solid_bmp(24, 12, blue)));
  image_slot = 0;
  std::snprintf(image_path, sizeof image_path, "main.bmp");
  follow_link(3008);
  ASSERT_TRUE(slot_picture(0).valid());
  wb_index = 13;
  hb_index = 2;
  Canvas main = paint("", "main_picture");
  // x = (800 / 26) x 13 = 390; y = 525 / 26.0 x 2, truncated = 40.
  EXPECT_EQ(main.pixel(391, 41), blue);
  EXPECT_EQ(main.pixel(413, 51), blue);
  EXPECT_NE(main.pixel(389, 41), blue);
  EXPECT_NE(main.pixel(391, 39), blue);
  wb_index = hb_index = 0;
  delete_slot_picture(0);
  book_open = 0;

  // A missing file only beeps.
  image_slot = 2002;
  std::snprintf(image_path, sizeof image_path, "nothing.lin");
  EXPECT_EQ(follow_link(3008), 1);
  EXPECT_FALSE(slot_picture(2002).valid());
  image_slot = 0;
}

TEST_F(PagePainterTest, ChapterBannerWithItsTitle) {
  const auto folder = test_support::make_temp_folder("lesson_banner");
  std::filesystem::create_directories(folder / "hands" / "VRLN");
  const Colour navy = platform::rgb(0, 0, 120);
  ASSERT_TRUE(platform::write_whole_path(folder / "hands" / "VRLN" / "chVRLN.bmp", solid_bmp(400, 60, navy)));
  platform::set_program_folder(folder);
  new_book();
  std::snprintf(book_code, sizeof book_code, "VRLN");
  std::snprintf(title_picture, sizeof title_picture, "VRLN.bmp");
  load_book_pictures();
  ASSERT_TRUE(slot_picture(chapter_picture_slot).valid());
  add_book_chapter("Counting your points", "CH1.LIN");
  current_chapter = 0;
  tu_flag = 1;
  std::snprintf(title_settings_text, sizeof title_settings_text, "255,255,0,700,-24,Arial,400,-14,Arial,8,20,10,18");
  Canvas dc = paint("", "chapter_banner");
  auto yellow = [](Colour c) { return platform::red_of(c) > 200 && platform::green_of(c) > 200 && platform::blue_of(c) < 80; };
  EXPECT_EQ(dc.pixel(5, 5), navy);
  EXPECT_EQ(dc.pixel(399, 59), navy);
  // "Counting" in the first font from (20, 10), the rest smaller from y 18.
  EXPECT_GT(count(dc, Rect{20, 10, 130, 40}, yellow), 50);
  EXPECT_EQ(count(dc, Rect{1, 1, 19, 59}, yellow), 0);
  EXPECT_EQ(count(dc, Rect{20, 1, 399, 9}, yellow), 0);
  EXPECT_GT(count(dc, Rect{130, 18, 399, 40}, yellow), 20);
  title_settings_text[0] = 0;
  tu_flag = 0;
  close_book(0);
  for (int slot = contents_picture_slot; slot <= top_picture_slot; ++slot) delete_slot_picture(slot);
}

TEST_F(PagePainterTest, ArbitraryBytesNeverHangOrOverrun) {
  // Pages of random bytes, heavy in mark-up characters: every paint ends,
  // keeps the hotspot table in bounds and leaves the page text as it was.
  const char alphabet[] = "@#~^*{}` \r\nSHDCBGFN-0123456789$!aZ,.";
  unsigned seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7FFF;
  };
  for (int page = 0; page < 300; ++page) {
    std::string text;
    const int length = 1 + static_cast<int>(next() % 400);
    for (int i = 0; i < length; ++i)
      text += next() % 4 == 0 ? static_cast<char>(next() % 256) : alphabet[next() % (sizeof alphabet - 1)];
    set_page(text);
    const std::string before(commentary_text, commentary_length);
    Canvas dc = Canvas::create(page_width, page_height);
    paint_lesson_page(100, dc, 0);
    ASSERT_LE(hotspot_last, hotspot_slots - 1);
    ASSERT_EQ(std::string(commentary_text, commentary_length), before);
    ASSERT_EQ(line_unit, 22);
    for (int i = 0; i <= hotspot_last; ++i) {
      ASSERT_GE(hotspot_starts[i], 0);
      ASSERT_LE(hotspot_ends[i], commentary_length);
    }
  }
}

}  // namespace

namespace {

// The texts that no window asks for, each alone on its own canvas: the
// glossary in the heading font, the commentary panel's page text, and the
// panel quiz's panes, whose range follows the text and whose offset leaves
// the lines above it out. None of them records a link.
TEST_F(PagePainterTest, TextsOfTheSelectorsNoWindowPasses) {
  big_text = 0;  // the table window's page would start below the table
  const Rect top_band{1, 1, 400, 20};
  auto fresh = [] {
    Canvas dc = Canvas::create(page_width, 200);
    return dc;
  };

  std::vector<char> glossary(glossary_text_size, 0);
  const std::string definition = "WWWW WWWW ^*Glink,WWWW^*N";
  std::memcpy(glossary.data(), definition.data(), definition.size());
  char* const saved_glossary = glossary_text;
  glossary_text = glossary.data();
  hotspot_last = -1;
  Canvas g = fresh();
  paint_lesson_page(10, g, 0);
  glossary_text = saved_glossary;
  EXPECT_GT(count(g, top_band, is_ink), 30) << "from the top of its canvas";
  EXPECT_EQ(hotspot_last, -1);

  set_page("WWWW WWWW");
  Canvas panel = fresh();
  paint_lesson_page(11, panel, 0);
  EXPECT_GT(count(panel, top_band, is_ink), 30);

  // Forty lines in the second quiz pane, the first a long one: the range
  // covers them all.
  std::string lines = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW\r\n";
  for (int i = 1; i < 40; ++i) lines += "W\r\n";
  std::memcpy(script_text, lines.c_str(), lines.size() + 1);
  quiz_font_size = 24;
  quiz_pane_scroll[1] = 1000;
  quiz_pane_offset[1] = 0;
  Canvas pane = fresh();
  paint_lesson_page(499, pane, 0);
  EXPECT_GT(count(pane, top_band, is_ink), 30);
  EXPECT_GE(quiz_pane_range[1], 40) << "one step of 12 pixels a line";
  EXPECT_LE(quiz_pane_range[1], 42);
  EXPECT_EQ(quiz_pane_scroll[1], quiz_pane_range[1]) << "kept inside the range";
  EXPECT_EQ(quiz_pane_offset[1], quiz_pane_scroll[1] * 12);
  // Scrolled by three lines, the long first line is left out.
  const Rect right_of_the_short_lines{60, 1, 400, 190};
  EXPECT_GT(count(pane, right_of_the_short_lines, is_ink), 30);
  quiz_pane_offset[1] = 36;
  quiz_pane_scroll[1] = 0;
  Canvas scrolled = fresh();
  paint_lesson_page(499, scrolled, 0);
  scrolled.save_png(test_support::output_folder() / "lessons_quiz_pane_scrolled.png");
  EXPECT_EQ(count(scrolled, right_of_the_short_lines, is_ink), 0);
  EXPECT_EQ(quiz_pane_offset[1], 0) << "the offset follows the scroll position";
  script_text[0] = 0;
  EXPECT_EQ(hotspot_last, -1);
}

}  // namespace

// A Japanese page: the Shift-JIS words are drawn as Japanese in the page font
// of that language, not as the Western letters of the same bytes.
TEST_F(PagePainterTest, JapanesePageDrawsItsWords) {
  const std::string words = "\x93\xFA\x96\x7B\x8C\xEA\x82\xC5\x82\xB7";  // 日本語です
  const Rect band{1, 1, page_width - 1, page_height - 1};
  language_id = language_japanese;
  create_drawing_fonts();
  create_table_window_fonts();
  const Canvas japanese = paint(words, "japanese");
  const auto [first, last] = ink_span(japanese, band);
  Canvas measure = Canvas::create(10, 10);
  measure.select_font(page_text_font);
  const int expected = measure.text_extent(words).width;
  language_id = language_english;
  create_drawing_fonts();
  create_table_window_fonts();
  const Canvas western = paint(words, "japanese_bytes_in_english");

  EXPECT_GT(count(japanese, band, is_ink), 150);
  EXPECT_EQ(expected, 5 * 17) << "five full-width characters of the 17-pixel page font";
  // The ink of five wide characters spans their advance less the side bearings.
  EXPECT_LE(last - first + 1, expected);
  EXPECT_GE(last - first + 1, expected - 8);
  EXPECT_NE(ink_span(western, band), ink_span(japanese, band));
}
