// The lesson page painter: background, question panel, pictures, the title,
// then the page text laid out word by word from its start on every paint.
//
// Invariant: line_unit is lowered by 2 while the pictures, the title and the
// text are painted and always restored.
#include "lessons/page_painter.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "deals/deal_model.h"
#include "deals/opener.h"
#include "lessons/book.h"
#include "lessons/glossary.h"
#include "lessons/hotspots.h"
#include "lessons/page_markup.h"
#include "lessons/page_text_layout.h"
#include "lessons/question_panel.h"
#include "lessons/questions.h"
#include "platform/canvas.h"
#include "script/later_tokens.h"
#include "script/script_buffers.h"
#include "script/script_engine.h"
#include "script/token_state.h"
#include "shell/language_tables.h"
#include "shell/languages.h"
#include "shell/options.h"
#include "shell/pictures.h"
#include "table/play_window.h"
#include "table/table_fonts.h"
#include "table/table_input.h"
#include "table/toolbar.h"

namespace {

using platform::Colour;
using platform::rgb;

constexpr Colour black = rgb(0, 0, 0);
constexpr Colour white = rgb(255, 255, 255);

// The page area filled with the background brush, outlined with the pen.
void paint_page_background(platform::Canvas& dc, const platform::Rect& page) {
  dc.select_pen(platform::solid_pen(1, black));
  dc.select_brush(platform::solid_brush(drawing_colour(background_brush)));
  dc.rectangle(page);
}

// ---- The page title box ----

void fill_title_box(platform::Canvas& dc, const platform::Rect& box) {
  draw_bevel(dc, box, box_bevel);
  dc.select_pen(platform::solid_pen(1, black));
  dc.select_brush(platform::solid_brush(drawing_colour(box_brush)));
  dc.rectangle(box);
}

// Raised letters: the text in black, then in white moved up and left by
// shift (twice that on the left; the right edge too when asked).
void draw_raised(platform::Canvas& dc, std::string_view s, platform::Rect r, unsigned format, int unit,
                 bool move_right_too) {
  const int shift = unit / 10 + 1;
  dc.set_background_mode(platform::BackgroundMode::transparent);
  dc.select_font(title_font);
  platform::Rect first = r;
  first.top -= static_cast<int>(unit * 0.05);
  dc.set_text_colour(black);
  dc.draw_text(s, first, format);
  platform::Rect second = r;
  second.left -= 2 * shift;
  if (move_right_too) second.right -= shift;
  second.top -= shift;
  second.bottom -= shift;
  dc.set_text_colour(white);
  dc.draw_text(s, second, format);
}

int title_width(platform::Canvas& dc, std::string_view s) { return dc.text_extent(s).width; }

// The box centred on one line when the title fits; false when it does not.
bool draw_one_line_title(platform::Canvas& dc, std::string_view title, platform::Rect box, const platform::Rect& page,
                         int unit) {
  const int w = page.right / 10 + title_width(dc, title);
  if (page.right - page.left - 20 < w) return false;
  box.left = std::max(page.left, page.left + (page.right - page.left - w) / 2);
  box.right = std::min(page.right - 10, box.left + w);
  box.top += unit;
  box.bottom += unit;
  fill_title_box(dc, box);
  draw_raised(dc, title, box, platform::text_center | platform::text_word_break, unit, false);
  return true;
}

// Too wide for one line: cut at the first space from the middle on, the two
// parts at the top and the bottom of a taller box; nothing when that fails.
void draw_two_line_title(platform::Canvas& dc, std::string_view title, platform::Rect box, const platform::Rect& page,
                         int unit) {
  const int length = static_cast<int>(title.size());
  int cut = -1;
  for (int i = std::max(0, length / 2 - 1); i < length; ++i)
    if (title[i] == ' ') {
      cut = i;
      break;
    }
  if (cut < 0) return;
  const std::string_view head = title.substr(0, cut);
  const std::string_view tail = title.substr(cut + 1);
  const int w_two = page.right / 10 + std::max(title_width(dc, head), title_width(dc, tail));
  if (page.right - page.left - 20 < w_two) return;
  box.bottom += 2 * unit;
  box.left = std::max(page.left + 10, page.left + (page.right - page.left - w_two) / 2);
  box.right = std::min(page.right - 10, box.left + w_two);
  box.top += unit;
  box.bottom += unit;
  fill_title_box(dc, box);
  const unsigned one_line = platform::text_center | platform::text_single_line;
  draw_raised(dc, head, box, one_line | platform::text_top, unit, true);
  draw_raised(dc, tail, box, one_line | platform::text_bottom, unit, true);
}

// The page title in a box of the chapter colour, raised letters.
void draw_title_box(platform::Canvas& dc, const platform::Rect& page, int unit) {
  const std::string_view title(page_title, strnlen(page_title, sizeof page_title));
  if (title.empty()) return;
  dc.select_font(title_font);
  const platform::Rect box{page.left, page.top + unit, page.right, page.top + static_cast<int>(3.4 * unit)};
  if (!draw_one_line_title(dc, title, box, page, unit)) draw_two_line_title(dc, title, box, page, unit);
}

// ---- The chapter-title banner ----

// The P1 banner settings with their fonts made, kept until the settings change.
struct BannerSettings {
  std::string source;
  bool made = false;
  Colour colour = black;
  platform::Font first, second;
  BannerFields fields;
};

platform::Font banner_font(const BannerFont& font) {
  platform::FontSpec spec;
  spec.charset = language_id == language_polish ? platform::charset_east_europe : platform::charset_ansi;
  spec.weight = font.weight;
  spec.height = font.height;
  spec.face = font.face;
  return platform::Font(spec);
}

const BannerSettings& banner_settings() {
  static BannerSettings banner;
  if (banner.source == title_settings_text) return banner;
  banner = BannerSettings{};
  banner.source = title_settings_text;
  if (banner.source.empty()) return banner;
  banner.fields = parse_banner_settings(banner.source);
  banner.colour = rgb(banner.fields.red, banner.fields.green, banner.fields.blue);
  banner.first = banner_font(banner.fields.first);
  if (!banner.fields.second.face.empty()) banner.second = banner_font(banner.fields.second);
  banner.made = true;
  return banner;
}

// The current chapter's title over the "ch" picture, in the P1 fonts.
void draw_banner_title(platform::Canvas& dc, const platform::Bitmap& banner_picture) {
  const BannerSettings& banner = banner_settings();
  if (!banner.made || current_chapter < 0 || current_chapter >= chapter_slots) return;
  const std::string_view title(chapter_titles[current_chapter], strnlen(chapter_titles[current_chapter], 60));
  const unsigned format = platform::text_left | platform::text_top | platform::text_single_line;
  dc.set_background_mode(platform::BackgroundMode::transparent);
  dc.set_text_colour(banner.colour);
  dc.select_font(banner.first);
  platform::Rect area{banner.fields.left, banner.fields.top, banner_picture.width(), banner_picture.height()};
  if (banner.fields.split <= 0) {
    dc.draw_text(title, area, format);
    return;
  }
  const std::string_view head = title.substr(0, std::min<std::size_t>(banner.fields.split, title.size()));
  dc.draw_text(head, area, format);
  area.left += dc.text_extent(head).width;
  area.top = banner.fields.second_top;
  dc.select_font(banner.second.valid() ? banner.second : banner.first);
  dc.draw_text(title.substr(head.size()), area, format);
}

// Lowers the shared line_unit for the lifetime of the object; the destructor restores it however
// the function is left.
struct LineUnitLowered {
  LineUnitLowered() { line_unit -= 2; }
  ~LineUnitLowered() { line_unit += 2; }
};

}  // namespace

int title_fonts_made() { return banner_settings().made ? 1 : 0; }

namespace {

// A text laid out on a canvas of its own (the glossary, the commentary panel,
// a quiz pane): the text alone from the top of the canvas, no hotspots.
int paint_own_text(platform::Canvas& dc, int start_offset, PageSource source) {
  paint_page_background(dc, platform::Rect{0, 0, dc.width(), dc.height()});
  LineUnitLowered lowered;
  source.page_top = 0;
  source.links = false;
  PagePainter painter(dc, std::clamp(start_offset, 0, std::max(source.length, 0)), source);
  painter.paint_text();
  return painter.text_bottom() + source.scroll;
}

int bounded_length(const char* text, int size) {
  if (text == nullptr) return 0;
  const void* end = std::memchr(text, 0, static_cast<std::size_t>(size));
  return end ? static_cast<int>(static_cast<const char*>(end) - text) : size - 1;
}

}  // namespace

int quiz_font_size = 24;
int quiz_pane_scroll[2] = {0, 0};
int quiz_pane_range[2] = {0, 0};
int quiz_pane_offset[2] = {0, 0};

void paint_quiz_pane(int pane, platform::Canvas& dc, int start_offset) {
  if (pane < 0 || pane > 1) return;
  const int step = std::max(quiz_font_size / 2, 1);
  PageSource source;
  source.text = script_text;
  source.length = bounded_length(script_text, script_text_size);
  source.line_height = step;
  source.scroll = std::max(quiz_pane_offset[pane], 0);
  source.squeezed_diagrams = true;
  const int height = paint_own_text(dc, start_offset, source);
  // The range in steps of half a font size; the thumb back into pixels.
  quiz_pane_range[pane] = (std::max(height, 0) + step - 1) / step;
  quiz_pane_scroll[pane] = std::clamp(quiz_pane_scroll[pane], 0, quiz_pane_range[pane]);
  quiz_pane_offset[pane] = quiz_pane_scroll[pane] * step;
}

namespace {

// ---- The steps of a page paint ----

// The script's main picture at its WB column and HB row; scaled only in a
// hand layout. Not on a declarer-play deal.
void draw_main_picture(platform::Canvas& dc, const platform::Rect& page) {
  const platform::Bitmap& main = slot_picture(0);
  if (!main.valid() || program_mode == 1) return;
  const double row = (page.bottom - page.top) / 26.0;
  int x = (page.right / 26) * wb_index;
  int y = static_cast<int>(std::min(page.top + row * hb_index, static_cast<double>(page.bottom - main.height())));
  if (y < 0) y /= 2;
  if (x == 0) x = 1;
  if (y == 0) y = 1;
  if (hand_layout_loaded != 1) {
    dc.copy_bitmap(x, y, main.width(), main.height(), main, 0, 0);
    return;
  }
  double scale = (page.bottom + toolbar_height) / 480.0;
  if (big_text != 1) scale /= 2;
  dc.stretch_bitmap(platform::rect_of_size(x, y, static_cast<int>(main.width() * scale),
                                           static_cast<int>(main.height() * scale)),
                    main, platform::Rect{0, 0, main.width(), main.height()});
}

// The book's "tp" picture at the top left, lined along its top and left edges.
void draw_top_picture(platform::Canvas& dc) {
  const platform::Bitmap& top_picture = slot_picture(top_picture_slot);
  if (!top_picture.valid() || !table_box_flag) return;
  dc.copy_bitmap(0, 0, top_picture.width(), top_picture.height(), top_picture, 0, 0);
  dc.select_pen(platform::solid_pen(1, black));
  dc.move_to(0, 0);
  dc.line_to(top_picture.width(), 0);
  dc.move_to(0, 0);
  dc.line_to(0, top_picture.height());
}

// The title, in big text only: the chapter banner over the "ch" picture, or
// the page title box.
void draw_page_title(platform::Canvas& dc, const platform::Rect& page, int unit) {
  if (big_text != 1 || !(tu_flag == 1 || (title_banner_flag == 1 && tu_flag != -1))) return;
  const platform::Bitmap& banner = slot_picture(chapter_picture_slot);
  if (!banner.valid()) {
    draw_title_box(dc, page, unit);
    return;
  }
  dc.copy_bitmap(0, 0, banner.width(), banner.height(), banner, 0, 0);
  draw_banner_title(dc, banner);
}

// The selectors that lay a text out alone on their canvas; false for the
// table window's page.
bool paint_own_selector(int selector, platform::Canvas& dc, int start_offset) {
  if (selector == 10) {
    // The glossary text in the heading font, lines 25 pixels apart.
    PageSource source;
    source.text = glossary_text;
    source.length = bounded_length(glossary_text, glossary_text_size);
    source.font = &heading_font;
    source.line_height = 25;
    if (source.text != nullptr) paint_own_text(dc, start_offset, source);
    return true;
  }
  if (selector == 11) {
    paint_own_text(dc, start_offset, page_text_source());
    return true;
  }
  if (selector == 499 || (program_mode == 6 && selector == 100)) {
    paint_quiz_pane(selector == 499 ? 1 : 0, dc, start_offset);
    return true;
  }
  return false;
}

}  // namespace

void paint_lesson_page(int selector, platform::Canvas& dc, int start_offset) {
  if (paint_own_selector(selector, dc, start_offset)) return;
  hotspot_last = -1;
  const platform::Rect page{0, big_text == 1 ? 0 : bottom_strip_y, dc.width(), dc.height()};
  paint_page_background(dc, page);
  if (selector == 100 && question_open == 1) paint_question_panel(dc);
  if (text_mode == 0 || (question_open == 1 && big_text != 1)) return;

  LineUnitLowered lowered;
  draw_main_picture(dc, page);
  draw_top_picture(dc);
  draw_page_title(dc, page, line_unit);
  PagePainter painter(dc, std::max(0, start_offset));
  painter.paint_text();
}
