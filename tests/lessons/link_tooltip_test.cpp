// The link tooltip's place and size, the web address a link's text makes,
// and where a link's name resolves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "deals/content_path.h"
#include "lessons/book.h"
#include "lessons/glossary.h"
#include "lessons/hotspots.h"
#include "lessons/link_follower.h"
#include "platform/canvas.h"
#include "shell/languages.h"
#include "support/test_support.h"
#include "table/play_window.h"
#include "table/table_fonts.h"
#include "table/table_input.h"

namespace {

using platform::Canvas;
using platform::Rect;

constexpr platform::Colour blue = platform::rgb(0, 0, 255);

// The box of blue the tooltip painted (left, top, right, bottom; empty if none).
Rect blue_box(const Canvas& dc) {
  Rect r{dc.width(), dc.height(), -1, -1};
  for (int y = 0; y < dc.height(); ++y)
    for (int x = 0; x < dc.width(); ++x)
      if (dc.pixel(x, y) == blue) {
        r.left = std::min(r.left, x);
        r.top = std::min(r.top, y);
        r.right = std::max(r.right, x + 1);
        r.bottom = std::max(r.bottom, y + 1);
      }
  return r;
}

class LinkTooltip : public ::testing::Test {
 protected:
  void SetUp() override {
    language_id = language_english;
    create_drawing_fonts();
    line_unit = 22;
    book_open = 0;
    hotspot_last = 0;
    hover_hotspot = 0;
    hotspot_kinds[0] = 'H';
  }
  void TearDown() override {
    hotspot_last = hover_hotspot = link_code = -1;
  }
  static Rect tooltip_for(Rect link, int code, const char* name) {
    hotspot_rects[0] = link;
    link_code = code;
    Canvas dc = Canvas::create(800, 525);
    dc.fill_rect(Rect{0, 0, 800, 525}, platform::rgb(255, 255, 255));
    draw_link_tooltip(dc);
    dc.save_png(test_support::output_folder() / (std::string("link_tooltip_") + name + ".png"));
    return blue_box(dc);
  }
};

TEST_F(LinkTooltip, PlacedAboveOrBelowAndLeftOrRightOfTheLink) {
  Canvas m = Canvas::create(10, 10);
  m.select_font(trick_text_font);
  const int topic = m.text_extent("Click to go to this topic").width + 10;
  struct Case {
    const char* name;
    Rect link;
    Rect box;  // the tooltip's outer box (its rounded corners leave the extreme pixels)
  };
  const Case cases[] = {
      {"above_left_half", {100, 200, 180, 220}, {180, 177, 180 + topic, 196}},
      {"below_on_the_first_line", {100, 5, 180, 25}, {180, 29, 180 + topic, 48}},
      {"right_half_ends_at_the_link", {600, 200, 680, 220}, {600 - topic, 177, 600, 196}},
      {"near_the_right_edge", {300, 200, 790, 220}, {800 - topic - 5, 177, 795, 196}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Rect box = tooltip_for(c.link, 9998, c.name);
    EXPECT_NEAR(box.left, c.box.left, 1);
    EXPECT_NEAR(box.right, c.box.right, 1);
    EXPECT_NEAR(box.top, c.box.top, 1);
    EXPECT_NEAR(box.bottom, c.box.bottom, 1);
  }
  // A web link's text is wrapped at three quarters of the usual width limit
  // only when it is longer than that; this one fits on a line.
  const Rect web = tooltip_for({100, 200, 180, 220}, 9999, "web");
  EXPECT_EQ(web.bottom - web.top, 19 - 2);  // one line: line unit - 3 high, less its outline
  // A long glossary definition wraps in a box of 0.9 of the window's width.
  std::string glossary = "\\TERM\\";
  for (int i = 0; i < 40; ++i) glossary += "A long definition of the term. ";
  glossary += "\\";
  read_glossary_bytes(reinterpret_cast<const unsigned char*>(glossary.data()), glossary.size());
  const int definition = find_glossary_definition("term", 4);
  ASSERT_GE(definition, 0);
  const Rect wrapped = tooltip_for({100, 400, 180, 420}, definition, "wrapped_definition");
  EXPECT_NEAR(wrapped.right - wrapped.left, 720 - 2, 1);
  EXPECT_GT(wrapped.bottom - wrapped.top, 3 * 14);
  EXPECT_NEAR(wrapped.bottom, 400 - 4 - 1, 1);
  free_glossary();
  // No tooltip without a link code or a hovered link.
  EXPECT_EQ(tooltip_for({100, 200, 180, 220}, -1, "none").right, -1);
}

TEST_F(LinkTooltip, WebAddressOfALinkText) {
  struct Case {
    const char* text;
    const char* address;
  };
  const Case cases[] = {
      {"www.example.org/a~~b", "http://www.example.org/a~b"},
      {"www.example.org ", "http://www.example.org"},
      {"https://example.org/x", "https://example.org/x"},
      {"HTTP://example.org", "HTTP://example.org"},
  };
  for (const Case& c : cases) EXPECT_EQ(web_link_address(c.text), c.address) << c.text;
  EXPECT_EQ(web_link_address(std::string(600, 'a')).size(), 490u);
}

TEST_F(LinkTooltip, LinkNamesResolveInTheBookFolderOrBesideTheCurrentFile) {
  struct Case {
    int book;
    const char* current;
    const char* name;
    const char* path;
  };
  const Case cases[] = {
      {1, "hands\\BASIC\\CH1.LIN", "clip.mpg", "hands\\BASIC\\clip.mpg"},
      {0, "lessons\\extra\\one.lin", "two.lin", "lessons\\extra\\two.lin"},
      {0, "one.lin", "two.lin", "\\two.lin"},
  };
  std::snprintf(book_code, sizeof book_code, "BASIC");
  for (const Case& c : cases) {
    book_open = c.book;
    std::snprintf(current_path, sizeof current_path, "%s", c.current);
    std::snprintf(image_path, sizeof image_path, "%s", c.name);
    ASSERT_NE(resolve_link_path(3008), nullptr);
    EXPECT_STREQ(image_path, c.path);
  }
  // A path that would not fit is refused and the name left as it was.
  book_open = 0;
  std::snprintf(current_path, sizeof current_path, "%s", std::string(95, 'f').append("\\x.lin").c_str());
  std::snprintf(image_path, sizeof image_path, "name.lin");
  EXPECT_EQ(resolve_link_path(3008), nullptr);
  EXPECT_STREQ(image_path, "name.lin");
  struct Plain {
    const char* name;
    bool ok;
  };
  const Plain names[] = {{"CH2.LIN", true}, {"my notes.txt", true}, {"..", false}, {"a\\b", false},
                         {"a/b", false},    {"C:x", false},          {"", false},   {"q\"x", false}};
  for (const Plain& p : names) EXPECT_EQ(plain_link_name(p.name), p.ok) << p.name;
}

}  // namespace
