// The table of contents screen (see contents.h): one layout routine serves the
// counting pass, the drawing pass and, through the geometry it records, the
// hit test, so the three always agree.
#include "table/contents.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <strings.h>

#include "deals/opener.h"
#include "lessons/book.h"
#include "platform/canvas.h"
#include "platform/text_encoding.h"
#include "shell/languages.h"
#include "shell/pictures.h"
#include "shell/settings_files.h"
#include "shell/options.h"
#include "table/deal_chooser.h"
#include "table/play_window.h"
#include "table/table_fonts.h"
#include "table/table_input.h"

// Builds, pages and paints the list of titles on the selection screen, and answers which entry
// lies under a point. A paint turns the chapters into rows with build_rows, measures them into
// list_pages if contents_relayout is 1, then lays the shown page out into deal_list_geometry and
// draws its columns. deal_list_hit and list_entry_at read that geometry together with the row
// table, so they answer for the last painted page and need a paint before them. The optional style
// replaces frame, font and colours while contents_style_on is 1.
int selection_screen = 0;
ListPage list_pages[contents_max_pages + 1];
int list_last_page = 0;
DealListGeometry deal_list_geometry;
platform::Rect page_button_rects[2];
int contents_style[contents_style_fields];
char contents_style_face[32];
int contents_style_on = 0;

namespace {

using platform::Canvas;
using platform::Colour;
using platform::Rect;
using platform::rgb;

constexpr Colour contents_cyan = rgb(0, 255, 255);
constexpr Colour black = rgb(0, 0, 0);
constexpr Colour white = rgb(255, 255, 255);

// One-shot request. It takes effect only in a paint that also recounts the pages, and the next
// paint clears it either way.
bool turn_to_current = false;
platform::Font style_font;

int clamp(int value, int low, int high) { return std::max(low, std::min(high, value)); }

// Takes the index of the red field and reads green and blue from the next two, so style_colour(10)
// uses fields 10, 11 and 12.
Colour style_colour(int first_field) {
  return rgb(contents_style[first_field], contents_style[first_field + 1], contents_style[first_field + 2]);
}

// Column widths come from measured text, so counting and drawing must share one font; both use the
// one that paint_selection_screen selects from here. A style whose font is not valid falls back to
// the built-in choice.
const platform::Font& list_text_font() {
  if (contents_style_on == 1 && style_font.valid()) return style_font;
  return large_layout == 1 ? list_font : trick_text_font;
}

// The list's frame for a drawing area of width w and height h.
struct ListFrame {
  int left;
  int top;
  int right;
  int bottom;
  int row_height;  // the row itself
  int pitch;       // row plus the style's extra space
  int rows;
};

ListFrame list_frame(int w, int h) {
  ListFrame f{};
  f.rows = selection_screen == 2 ? 18 : contents_rows_per_column;
  f.row_height = font_sizes[2] + (large_layout == 1 ? 6 : 1);
  f.pitch = f.row_height;
  // The built-in list is anchored at the bottom and grows upwards. With h 600, font_sizes[2] 14
  // and the normal layout, a contents row is 15 high, the bottom is 579 and the top of the twelve
  // rows is 579 - 180 = 399.
  f.bottom = h - 21;
  if (selection_screen == 2) f.bottom -= font_sizes[2] + 3;
  f.top = f.bottom - f.rows * f.pitch;
  f.left = 20;
  f.right = w - 20;
  // The chooser's list stands right of its logo and buttons.
  if (selection_screen == 2) f.left = (large_layout == 1 ? 452 : 304) + 170;
  // A style anchors the list at its top instead, so the bottom is worked out last to stay equal to
  // top plus rows times pitch. Row height 18, gap 4 and top 50 in the normal layout give a pitch
  // of 22 and, for twelve rows, a bottom of 50 + 264 = 314. The right edge stays at w - 20.
  if (contents_style_on == 1) {
    f.left = contents_style[0] + (large_layout == 1 ? 112 : 0);
    f.top = contents_style[1] + (large_layout == 1 ? 84 : 0);
    f.row_height = contents_style[2];
    f.pitch = contents_style[2] + contents_style[3];
    f.bottom = f.top + f.rows * f.pitch;
  }
  return f;
}

// ---- the rows of the list ---------------------------------------------------
// The contents list shows the chapters in order, one a row. The deal chooser
// sorted by type or by result shows a header row before each group; the rows
// then hold an entry index, or -1 - group for a header.
constexpr int max_rows = chapter_slots + 64;
// The sign tells headers from entries: group 0 is stored as -1 and group 50 as -51, and -1 - value
// gives the group back. Groups run from 0 to 50, so there are at most 51 headers, which the 64
// spare slots can hold.
int rows[max_rows];
int row_count = 0;
bool grouped = false;

// Indexed by result_group. Those numbers also set the order of the groups on screen, because
// build_rows sorts by them.
const char* result_group_names[4] = {"Incorrect", "Correct", "Incomplete", "Unplayed"};
// Result byte (0 unplayed, 1 correct, 2 incorrect, 3 incomplete) to its group.
int result_group(int entry) {
  switch (deal_results[entry]) {
    case 2: return 0;
    case 1: return 1;
    case 3: return 2;
    default: return 3;
  }
}

// The hand type whose code begins the deal's file name; one past the list for none.
int type_group(int entry) {
  // The first matching code wins, so a code that begins a later one takes its deals. The limit of
  // 50 keeps that number free for deals without a type, which then sort last.
  for (int t = 0; t <= hand_type_last && t < 50; ++t) {
    std::size_t n = std::strlen(hand_type_codes[t]);
    // Comparing zero characters always succeeds, so an empty code would claim every deal; the
    // length test skips it.
    if (n > 0 && strncasecmp(chapter_files[entry], hand_type_codes[t], n) == 0) return t;
  }
  return 50;
}

// Meaningful only while deal_sort is 1 or 2, which the callers check first, directly or through
// grouped.
int group_of(int entry) { return deal_sort == 1 ? type_group(entry) : result_group(entry); }

std::string group_name(int group, bool continued) {
  std::string name;
  // Group 50 has no name, so its header text is empty apart from the continued mark.
  if (deal_sort == 1) name = group < 50 && group <= hand_type_last ? hand_type_names[group] : "";
  else if (group >= 0 && group < 4) name = result_group_names[group];
  if (continued) {
    switch (language_id) {
      case 1: case 8: case 9: name += " (forts.)"; break;
      case 5: name += " (Forts.)"; break;
      case 2: name += " (vervolg)"; break;
      default: name += " (cont.)"; break;
    }
  }
  return name;
}

// Sorts the entries, then copies them to rows with a header wherever the group changes. Sorted by
// result, entry 0 (correct) and entry 1 (incorrect) become -1, 1, -2, 0.
void build_rows() {
  row_count = 0;
  grouped = selection_screen == 2 && (deal_sort == 1 || deal_sort == 2);
  int order[chapter_slots];
  int n = std::min(chapter_count, max_chapters);
  for (int i = 0; i < n; ++i) order[i] = i;
  if (selection_screen == 2) {
    // Only the chooser is sorted; the contents keep the book's order. Titles compare without
    // regard to case, and the stable sort leaves equal ones in their former order.
    std::stable_sort(order, order + n, [](int a, int b) {
      if (deal_sort == 1 || deal_sort == 2) {
        int ga = group_of(a), gb = group_of(b);
        if (ga != gb) return ga < gb;
      }
      return strcasecmp(chapter_titles[a], chapter_titles[b]) < 0;
    });
  }
  // No group has this number, so the first deal of a grouped list gets a header.
  int last_group = -1000;
  for (int i = 0; i < n && row_count < max_rows; ++i) {
    if (grouped && group_of(order[i]) != last_group) {
      last_group = group_of(order[i]);
      rows[row_count++] = -1 - last_group;
    }
    // Tested again because the header just written may have taken the last slot.
    if (row_count < max_rows) rows[row_count++] = order[i];
  }
}

int row_of_entry(int entry) {
  for (int r = 0; r < row_count; ++r)
    if (rows[r] == entry) return r;
  return -1;
}

// The group that a row belongs to (the header before it).
int group_at_row(int row) {
  // The walk starts at the row itself, so a header row answers with its own group.
  for (int r = row; r >= 0; --r)
    if (rows[r] < 0) return -1 - rows[r];
  return -1;
}

std::string row_text(int row) {
  if (rows[row] >= 0) return chapter_titles[rows[row]];
  return group_name(-1 - rows[row], false);
}

int text_width(const Canvas& dc, const std::string& text) { return dc.text_extent(text).width; }

// Lays out one page from row `first`: its columns into `geometry`; returns
// the row after the page. Every page takes at least one column, so the count
// always moves on, whatever the width of a title. A page of the grouped
// chooser that begins inside a group starts with that group's header marked
// as continued.
int layout_page(const Canvas& dc, const ListFrame& f, int first, DealListGeometry& geometry) {
  // Text is measured with the font selected in dc, so the caller has to select the list font
  // first. With twelve rows a column, 30 contents rows give columns of 12, 12 and 6 if all three
  // fit the width.
  geometry.rows_per_column = f.rows;
  geometry.left = f.left;
  geometry.top = f.top;
  geometry.right = f.right;
  geometry.bottom = f.bottom;
  geometry.row_height = f.pitch;
  geometry.column_count = 0;
  int extra = selection_screen == 2 ? 30 : 0;  // room for the result marks
  int row = first;
  int x = f.left + 10;
  while (row < row_count && geometry.column_count < contents_max_columns) {
    int continued = -1;
    // Only the first column of a page repeats a header; a later column that starts inside a group
    // goes on without one. The repeated header uses up a row, so 17 of the chooser's 18 remain for
    // the list.
    if (grouped && geometry.column_count == 0 && rows[row] >= 0) continued = group_at_row(row);
    int lead = continued >= 0 ? 1 : 0;
    int count = std::min(f.rows - lead, row_count - row);
    int width = continued >= 0 ? text_width(dc, group_name(continued, true)) : 0;
    for (int i = row; i < row + count; ++i) width = std::max(width, text_width(dc, row_text(i)));
    // The 10 is five pixels on each side of the text, matching where draw_entry puts the title and
    // the edges of its highlight.
    width += 10 + extra;
    // A list that fits in one column is centred on the whole canvas rather than in the frame, but
    // starts no further left than f.left + 10.
    if (row_count <= f.rows) x = std::max((dc.width() - width) / 2, f.left + 10);
    // A style ignores the right edge, so only contents_max_columns limits its pages: in the
    // contents up to 12 * 12 = 144 rows. Otherwise a column that does not fit waits for the next
    // page, unless it is the page's first; that one is cut at f.right but kept at least one pixel
    // wide.
    bool too_wide = x + width > f.right && contents_style_on != 1;
    if (too_wide && geometry.column_count > 0) break;
    DealListColumn& column = geometry.columns[geometry.column_count++];
    column.left = x;
    column.right = too_wide ? std::max(x + 1, f.right) : x + width;
    column.first_entry = row;
    column.entries = count + lead;
    column.continued_group = continued;
    row += count;
    x = column.right + 10;
  }
  return row;
}

void count_pages(const Canvas& dc, const ListFrame& f) {
  DealListGeometry scratch{};
  int page = 0;
  int row = 0;
  // An empty list keeps this page, whose last row lies before its first, so no row falls in it.
  list_pages[0] = {0, -1};
  while (row < row_count && page <= contents_max_pages) {
    int next = layout_page(dc, f, row, scratch);
    list_pages[page] = {row, next - 1};
    row = next;
    // The page advances only while rows remain, so it ends as the index of the last page: 200 rows
    // at 36 a page fill pages 0 to 5, the last holding rows 180 to 199.
    if (row < row_count) ++page;
  }
  list_last_page = std::min(page, contents_max_pages);
}

int page_of_entry(int entry) {
  // An entry that is not listed gives row -1, which lies in no page, so the answer is page 0.
  int row = row_of_entry(entry);
  for (int page = 0; page <= list_last_page; ++page)
    if (row >= list_pages[page].first && row <= list_pages[page].last) return page;
  return 0;
}

void draw_picture(Canvas& dc) {
  const platform::Bitmap& contents_picture = slot_picture(contents_picture_slot);
  if (contents_picture.valid()) {
    dc.copy_bitmap((dc.width() - contents_picture.width()) / 2, (dc.height() - contents_picture.height()) / 2,
                   contents_picture.width(), contents_picture.height(), contents_picture, 0, 0);
    return;
  }
  const platform::Bitmap& main_picture = slot_picture(0);
  if (main_picture.valid())
    dc.copy_bitmap((dc.width() - main_picture.width()) / 2, 3, main_picture.width(), main_picture.height(),
                   main_picture, 0, 0);
}

void draw_header(Canvas& dc, const ListFrame& f, const DealListColumn& column, int row, const std::string& text) {
  // Rows step by the pitch but the fill covers only the row height, so a style's gap stays
  // unpainted.
  int row_top = f.top + row * f.pitch;
  dc.fill_rect({column.left, row_top, column.right, row_top + f.row_height}, auction_brush.colour);
  dc.set_text_colour(black);
  dc.text_out(column.left + 5, row_top + 3, text);
}

void draw_entry(Canvas& dc, const ListFrame& f, const DealListColumn& column, int row) {
  int entry = list_entry_at(column, row);
  // Inside a column a negative entry means a header. The repeated one at row 0 is not in rows, so
  // its text comes from continued_group, and the rows below it are shifted by one against
  // first_entry.
  if (entry < 0) {
    std::string text = column.continued_group >= 0 && row == 0
                           ? group_name(column.continued_group, true)
                           : row_text(column.first_entry + row - (column.continued_group >= 0 ? 1 : 0));
    draw_header(dc, f, column, row, text);
    return;
  }
  std::string_view title(chapter_titles[entry], std::strlen(chapter_titles[entry]));
  if (title.empty()) return;
  int text_x = column.left + 5;
  int row_top = f.top + row * f.pitch;
  int text_end = text_x + dc.text_extent(title).width;
  bool hovered = entry_hover == entry;
  bool pressed = entry_press == entry;
  // In the deal chooser the deal last chosen is greyed on its own level only.
  bool current = entry == current_chapter && (selection_screen != 2 || skill_level == chosen_deal_level);
  bool style = contents_style_on == 1;
  Colour text = style ? style_colour(4) : black;
  Rect shape{text_x - 5, row_top, text_end + 5, row_top + f.row_height};
  dc.select_pen(platform::null_pen());
  // Hover and press together give the strong look, either one alone the light one. With a style,
  // the light look uses the hover text colour even for the current entry, while the strong look
  // keeps that entry grey.
  if (hovered && pressed) {
    if (style) {
      dc.fill_rect({shape.left, shape.top, shape.right, shape.bottom + 3}, style_colour(16));
      text = current ? grey_pen_colour : style_colour(19);
    } else {
      dc.select_brush(platform::solid_brush(auction_brush.colour));
      dc.round_rect(shape, 8, 8);
      text = current ? grey_pen_colour : black;
    }
  } else if (hovered || pressed) {
    if (style) {
      dc.fill_rect({shape.left, shape.top, shape.right, shape.bottom + 3}, style_colour(10));
      text = style_colour(13);
    } else {
      dc.select_brush(platform::solid_brush(light_grey));
      dc.round_rect(shape, 8, 8);
      text = current ? white : black;
    }
  } else if (current) {
    text = grey_pen_colour;
  }
  dc.set_text_colour(text);
  dc.text_out(text_x, row_top + 3, title);
}

struct PageCaption {
  const char* first;
  const char* second;
  // Extra pixels for the caption's box on each side; unequal values shift the centred text. In
  // language 6 the next caption's -15 and 25 move its centre 20 pixels to the right.
  int widen_left;
  int widen_right;
};

PageCaption previous_caption() {
  switch (language_id) {
    case 1: return {"Foregående"_cp1252, "side", 20, 0};
    case 2: return {"Vorige", "bladzijde", 0, 0};
    case 4: return {"Donnes", "précédentes"_cp1252, 15, 0};
    case 5: return {"Vorige", "Seite", 0, 0};
    case 6: return {"Pagina", "precedente", 15, 0};
    case 7: return {"Página"_cp1252, "anterior", 15, 0};
    case 8: return {"Forrige", "side", 0, 0};
    case 9: return {"Förra"_cp1252, "sidan", 0, 0};
    default: return {"Previous", "page", 0, 0};
  }
}

PageCaption next_caption() {
  switch (language_id) {
    case 1: return {"Næste"_cp1252, "side", 0, 0};
    case 2: return {"Volgende", "bladzijde", 0, 0};
    case 4: return {"Donnes", "suivantes", 0, 15};
    case 5: return {"Nächste"_cp1252, "Seite", 0, 0};
    case 6: return {"Pagina", "successiva", -15, 25};
    case 7: return {"Próxima"_cp1252, "página"_cp1252, 0, 15};
    case 8: return {"Neste", "side", 0, 0};
    case 9: return {"Nästa"_cp1252, "sida", 0, 0};
    default: return {"Next", "page", 0, 0};
  }
}

void draw_page_button(Canvas& dc, int which, const Rect& button) {
  dc.select_pen(platform::solid_pen(1, black));
  dc.select_brush(platform::solid_brush(white));
  dc.round_rect(button, 8, 8);
  bool hovered = page_button_hover == which;
  bool pressed = page_button_press == which;
  Colour fill = hovered && pressed ? auction_brush.colour : (hovered || pressed ? light_grey : black);
  dc.select_pen(platform::solid_pen(1, fill));
  dc.select_brush(platform::solid_brush(fill));
  int middle = (button.top + button.bottom) / 2;
  platform::Point triangle[3];
  // The tip points left for the previous page and right for the next. On a button from y 10 to 70
  // the tip is at y 40 and the base runs from 14 to 65.
  if (which == 0) {
    triangle[0] = {button.left + 4, middle};
    triangle[1] = {button.right - 5, button.top + 4};
    triangle[2] = {button.right - 5, button.bottom - 5};
  } else {
    triangle[0] = {button.right - 5, middle};
    triangle[1] = {button.left + 4, button.top + 4};
    triangle[2] = {button.left + 4, button.bottom - 5};
  }
  dc.polygon(triangle, 3);
  PageCaption caption = which == 0 ? previous_caption() : next_caption();
  dc.select_font(trick_text_font);
  dc.set_text_colour(black);
  int left = button.left - 10 - caption.widen_left;
  int right = button.right + 10 + caption.widen_right;
  // The two boxes meet at y 90: the first word rests on that line and the second hangs from it, so
  // they stay together at different font heights. The heights are fixed and go with buttons drawn
  // from y 10 to 70.
  Rect upper{left, 40, right, 90};
  dc.draw_text(caption.first, upper, platform::text_center | platform::text_bottom | platform::text_single_line);
  Rect lower{left, 90, right, 140};
  dc.draw_text(caption.second, lower, platform::text_center | platform::text_top | platform::text_single_line);
}

}  // namespace

void set_contents_style(const int values[contents_style_fields], const char* face) {
  for (int i = 0; i < contents_style_fields; ++i) contents_style[i] = values[i];
  contents_style[0] = clamp(contents_style[0], -2000, 2000);
  contents_style[1] = clamp(contents_style[1], -2000, 2000);
  // A row height of at least 1, with a gap of at least 0, keeps the pitch that deal_list_hit
  // divides by above zero.
  contents_style[2] = clamp(contents_style[2], 1, 500);
  contents_style[3] = clamp(contents_style[3], 0, 200);
  contents_style[7] = clamp(contents_style[7], 0, 1000);
  contents_style[8] = clamp(contents_style[8], -200, 200);
  // Each number is the red field of a colour, and the inner loop bounds its three parts.
  for (int first : {4, 10, 13, 16, 19})
    for (int k = 0; k < 3; ++k) contents_style[first + k] = clamp(contents_style[first + k], 0, 255);
  // A null face becomes an empty name, and a name longer than 31 bytes is cut.
  std::snprintf(contents_style_face, sizeof contents_style_face, "%s", face != nullptr ? face : "");
  platform::FontSpec font;
  font.height = contents_style[8];
  font.weight = contents_style[7];
  font.face = contents_style_face;
  // The character set is fixed here, so a later change of language_id reaches this font only when
  // the style is set again.
  font.charset = language_id == 10 ? platform::charset_east_europe : platform::charset_ansi;
  style_font = platform::Font(font);
  // The page boundaries in list_pages follow the new look only once a paint finds
  // contents_relayout at 1, which is not set here.
  contents_style_on = 1;
}

void clear_contents_style() {
  contents_style_on = 0;
  style_font = platform::Font();
}

void turn_contents_to_current_chapter() { turn_to_current = true; }

void paint_selection_screen(Canvas& dc) {
  int w = dc.width();
  int h = dc.height();
  bool style = contents_style_on == 1;
  dc.select_pen(platform::solid_pen(1, black));
  dc.select_brush(platform::solid_brush(style ? black : contents_cyan));
  dc.rectangle({0, 0, w, h});
  draw_picture(dc);
  if (selection_screen == 2) paint_deal_chooser_extras(dc);

  // Has to come after paint_deal_chooser_extras, which selects another font, and before the
  // layout, which measures with this one.
  dc.select_font(list_text_font());
  dc.set_background_mode(platform::BackgroundMode::transparent);
  ListFrame f = list_frame(w, h);
  // Must run before counting and layout, which read rows, row_count and grouped.
  build_rows();
  if (contents_relayout == 1) {
    count_pages(dc, f);
    if (turn_to_current && current_chapter >= 0 && current_chapter < chapter_count)
      list_page = page_of_entry(current_chapter);
  }
  turn_to_current = false;
  // A recount can leave fewer pages than before, so the page is brought into range before it
  // indexes list_pages.
  list_page = clamp(list_page, 0, list_last_page);

  int first = row_count > 0 ? list_pages[list_page].first : 0;
  layout_page(dc, f, first, deal_list_geometry);
  bool has_contents_picture = slot_picture(contents_picture_slot).valid();
  for (int c = 0; c < deal_list_geometry.column_count; ++c) {
    const DealListColumn& column = deal_list_geometry.columns[c];
    if (!has_contents_picture) {
      // Below a short column the white stops at its last row: five rows of pitch 15 from top 399
      // end at 474. With a contents picture there is no panel and the picture shows behind the
      // titles.
      int bottom = column.entries < f.rows ? f.top + column.entries * f.pitch : f.bottom;
      dc.fill_rect({column.left, f.top, column.right, bottom}, white);
    }
    // Cuts off a title that is wider than a column shortened at the frame's right edge.
    dc.set_clip({column.left, 0, column.right, h});
    for (int row = 0; row < column.entries; ++row) draw_entry(dc, f, column, row);
    dc.clear_clip();
  }

  // Follows the rows and the cleared clip, so that marks and bubbles lie over the list and can
  // reach outside a column.
  if (selection_screen == 2) paint_deal_chooser_list_extras(dc);

  page_button_rects[0] = {};
  page_button_rects[1] = {};
  bool next_shown = list_page < list_last_page;
  if (list_page > 0) {
    // The next button keeps the corner, with this one 70 pixels to its left; on the last page this
    // one takes the corner itself.
    page_button_rects[0] = next_shown ? Rect{w - 140, 10, w - 80, 70} : Rect{w - 70, 10, w - 10, 70};
    draw_page_button(dc, 0, page_button_rects[0]);
  }
  if (next_shown) {
    page_button_rects[1] = {w - 70, 10, w - 10, 70};
    draw_page_button(dc, 1, page_button_rects[1]);
  }
  contents_relayout = 0;
}

int deal_list_hit(int x, int y) {
  const DealListGeometry& g = deal_list_geometry;
  int pitch = std::max(1, g.row_height);
  // Before the first paint column_count is 0, so every point misses.
  if (g.column_count == 0 || y < g.top || y >= g.top + g.rows_per_column * pitch) return -1;
  // Dividing by the pitch gives the gap below a row to that row: at pitch 22 a point 50 below the
  // top is in row 2, which covers 44 to 65.
  int row = (y - g.top) / pitch;
  for (int c = 0; c < g.column_count; ++c) {
    const DealListColumn& column = g.columns[c];
    // The right edge is exclusive and columns stand 10 pixels apart, so a point between two of
    // them hits nothing.
    if (x < column.left || x >= column.right) continue;
    if (row >= column.entries) return -1;
    int line = list_entry_at(column, row);
    // Refuses an entry that is no longer in range if chapter_count has dropped since the paint.
    return line < chapter_count ? line : -1;
  }
  return -1;
}

Rect contents_list_area() {
  const DealListGeometry& g = deal_list_geometry;
  // The three pixels below the list cover the highlight of a style, which reaches that far under
  // its row.
  return {0, g.top - 25, client_width(), g.top + g.rows_per_column * std::max(1, g.row_height) + 3};
}

int list_entry_at(const DealListColumn& column, int row) {
  if (row < 0 || row >= column.entries) return -1;
  int lead = column.continued_group >= 0 ? 1 : 0;
  if (row < lead) return -1;
  // A repeated header takes row 0, so the later rows count from one less: with first_entry 40, row
  // 5 reads rows[44].
  int index = column.first_entry + row - lead;
  if (index < 0 || index >= row_count || rows[index] < 0) return -1;
  return rows[index];
}
