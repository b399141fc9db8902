// The word flow of a page text. Each markup item changes the layout state
// when it is read; words are measured, placed (wrapping at the right margin),
// drawn and advance the pen.
#include "lessons/page_text_layout.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "deals/opener.h"
#include "lessons/book.h"
#include "lessons/hotspots.h"
#include "lessons/page_diagrams.h"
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
#include "table/toolbar_pictures.h"

namespace {

using platform::Colour;
using platform::rgb;

constexpr Colour black = rgb(0, 0, 0);
constexpr Colour white = rgb(255, 255, 255);
constexpr Colour older_text_grey = rgb(128, 128, 128);
constexpr Colour link_blue = rgb(0, 0, 255);
constexpr Colour link_pressed_grey = rgb(192, 192, 192);
constexpr Colour banner_link_colour = rgb(23, 76, 56);
constexpr Colour banner_link_pressed = rgb(248, 231, 189);
constexpr Colour bevel_grey = rgb(224, 224, 224);
constexpr Colour light_grey_frame = rgb(192, 192, 192);

// Advances of the 256 bytes of one font, measured once and kept: words are
// measured as the sum of their bytes' advances, as the original platform's
// text extent (no kerning between words' letters) gives them.
struct FontWidths {
  std::shared_ptr<platform::FontImpl> font;
  int advance[256] = {};
};

class WidthCache {
 public:
  const FontWidths& of(platform::Canvas& dc, const platform::Font& font) {
    // Words alternate between at most two fonts (text and suit symbols).
    for (int r : recent_)
      if (entries_[r].font && entries_[r].font == font.impl_) return entries_[r];
    for (int i = 0; i < entry_count; ++i)
      if (entries_[i].font && entries_[i].font == font.impl_) return remember(i);
    const int slot = next_;
    FontWidths& entry = entries_[next_];
    next_ = (next_ + 1) % entry_count;
    entry.font = font.impl_;
    const platform::Font saved = dc.font();
    dc.select_font(font);
    for (int b = 0; b < 256; ++b) {
      const char c = static_cast<char>(b);
      entry.advance[b] = font.valid() ? dc.text_extent(std::string_view(&c, 1)).width : 0;
    }
    dc.select_font(saved);
    return remember(slot);
  }

 private:
  const FontWidths& remember(int i) {
    if (recent_[0] != i) {
      recent_[1] = recent_[0];
      recent_[0] = i;
    }
    return entries_[i];
  }

  static constexpr int entry_count = 24;
  FontWidths entries_[entry_count];
  int next_ = 0;
  int recent_[2] = {0, 0};
};

WidthCache width_cache;

int suit_of_page_byte(char c) {
  switch (c) {
    case page_spade: return 1;
    case page_heart: return 2;
    case page_diamond: return 3;
    case page_club: return 4;
    default: return 0;
  }
}

// Script colour colour_index (the CD token's choice), or black without one.
Colour chosen_text_colour() { return colour_index >= 0 ? drawing_colour(script_colour(colour_index)) : black; }

bool script_font_usable(int n) { return n >= 0 && n < 5 && script_font_made[n]; }

}  // namespace

PageSource page_text_source() {
  PageSource source;
  source.text = commentary_text;
  source.length = std::clamp(commentary_length, 0, commentary_text_size - 1);
  return source;
}

void draw_bevel(platform::Canvas& dc, const platform::Rect& r, int b) {
  if (b <= 0) return;
  dc.select_pen(platform::null_pen());
  dc.select_brush(platform::solid_brush(bevel_grey));
  const platform::Point top_face[4] = {
      {r.left, r.top}, {r.left + b, r.top - b}, {r.right + b - 1, r.top - b}, {r.right - 1, r.top}};
  dc.polygon(top_face, 4);
  const platform::Point side_face[4] = {
      {r.right - 1, r.bottom - 1}, {r.right + b - 1, r.bottom - b - 1}, {r.right + b - 1, r.top - b}, {r.right - 1, r.top}};
  dc.polygon(side_face, 4);
}

// Page geometry and the initial text attributes.
PagePainter::PagePainter(platform::Canvas& dc, int start_offset, const PageSource& source)
    : dc_(dc), text_(source.text), length_(source.length), reader_(source.text, source.length, start_offset) {
  // Japanese text is Shift-JIS: its characters are read whole.
  reader_.set_double_byte(language_id == language_japanese);
  link_.record = source.links;
  squeezed_diagrams_ = source.squeezed_diagrams;
  page_.left = 0;
  page_.right = dc.width();
  page_.bottom = dc.height();
  page_.top = source.page_top >= 0 ? source.page_top : big_text == 1 ? 0 : bottom_strip_y;
  page_.unit = line_unit;  // already lowered by the caller
  page_.standard_height = source.line_height > 0 ? source.line_height : large_layout ? page_.unit + 7 : page_.unit;
  page_.first_stop_banner = step_count == 1 && book_open && slot_picture(chapter_picture_slot).valid();
  line_.left_margin = page_.left + (large_layout ? 10 : 5);
  line_.right_margin = page_.right - (large_layout ? 7 : 2);
  line_.x = line_.left_margin;
  line_.y = page_.top + (large_layout && big_text != 1 ? 10 : 0) - source.scroll;
  line_.line_height = page_.standard_height;
  style_.font = script_font_usable(script_font_index) ? &script_fonts[script_font_index] : &text_font;
  if (source.font != nullptr) style_.font = source.font;
  style_.text_colour = chosen_text_colour();
  style_.highlight = white;
}

void PagePainter::paint_text() {
  dc_.set_clip(platform::Rect{page_.left, page_.top, page_.right, page_.bottom});
  for (;;) {
    // At the start of every line of centred text, measure the line first.
    const bool at_line_start = line_.x == line_.left_margin;
    if (centre_.on && centre_.state == 0 && at_line_start && box_.state != 1) start_centred_line();
    if (centre_.on) centre_.before_item = reader_;
    const MarkupItem item = reader_.next();
    if (item.kind == MarkupKind::end_of_text) {
      if (end_of_text()) break;
      continue;
    }
    handle(item);
  }
  dc_.clear_clip();
}

// A measured centred line or an unclosed box still ends with the text, and
// the text is read on to draw it; true once nothing is left open.
bool PagePainter::end_of_text() {
  if (centre_.state == 1) {
    end_centre_measuring();
    return false;
  }
  if (box_.state == 1) {
    close_box();
    return false;
  }
  close_open_hotspot(length_ - 1);
  return true;
}

void PagePainter::handle(const MarkupItem& item) {
  switch (item.kind) {
    case MarkupKind::word: handle_word(item); return;
    case MarkupKind::end_of_text: return;
    case MarkupKind::left_margin_reset: line_.left_margin = page_.left + 5; return;
    case MarkupKind::right_margin_reset: line_.right_margin = page_.right - 2; return;
    case MarkupKind::left_margin_here:
      if (line_.x < line_.right_margin) line_.left_margin = line_.x;
      return;
    case MarkupKind::right_margin_here:
      if (line_.x > line_.left_margin) line_.right_margin = line_.x;
      return;
    case MarkupKind::clear_below: clear_below(); return;
    case MarkupKind::double_rule: draw_double_rule(); return;
    case MarkupKind::row_jump: jump_to_row(item.value); return;
    case MarkupKind::vertical_move: line_.y += (item.value - '0') * (518 + 1 - page_.top) / 260; return;
    case MarkupKind::box_open:
      if (box_.state == 0 && centre_.state != 1) open_box();
      return;
    case MarkupKind::centring_toggle: toggle_centring(); return;
    case MarkupKind::font_style: handle_style(item); return;
    case MarkupKind::page_picture: draw_page_picture(item.value); return;
    case MarkupKind::toolbar_picture: draw_toolbar_picture(item.value); return;
    case MarkupKind::script_font: handle_script_font(item.value); return;
    case MarkupKind::text_colour: set_text_colour(item.value); return;
    case MarkupKind::highlight_colour:
      style_.highlight = item.value == 26 ? white : drawing_colour(script_colour(item.value - 16));
      return;
    case MarkupKind::hand_diagram:
    case MarkupKind::auction_diagram: diagram(item); return;
    case MarkupKind::column_jump:
      line_.x = page_.left + static_cast<int>(item.value * static_cast<double>(page_.right - page_.left) / 26);
      return;
  }
}

// ---- Words ----

void PagePainter::handle_word(const MarkupItem& item) {
  if (item.length > 0) {
    const int width = measure(item.text, item.length);
    const Placement placement = place_word(item, width);
    if (placement == Placement::stop) return;
    if (placement == Placement::lay) lay_word(item, width);
  }
  end_word(item);
}

// Whether the word goes on this line, on a new one (started here), or is
// dropped; stop when the text is read again from elsewhere first.
PagePainter::Placement PagePainter::place_word(const MarkupItem& item, int width) {
  if (line_.x + width <= line_right_limit()) return Placement::lay;
  const char first = item.text[0];
  if (item.length == 1 && first == ' ') return Placement::drop;
  if (first == '.' || first == ',') return Placement::lay;
  if (centre_.state == 1) {
    // The centred line ends before this word: draw what was measured. Its
    // first word stays on it however wide it is.
    if (centre_.words == 0) return Placement::lay;
    end_centre_measuring();
    return Placement::stop;
  }
  if (centre_.state == 2 && centre_.first_word) return Placement::lay;
  new_line();
  if (centre_.on && centre_.state == 0 && box_.state != 1) {
    // A wrapped centred line is centred piece by piece: measure the next
    // piece from this word on.
    reader_ = centre_.before_item;
    start_centred_line();
    return Placement::stop;
  }
  return Placement::lay;
}

void PagePainter::lay_word(const MarkupItem& item, int width) {
  if (box_.state == 1 && box_.top < 0 && item.length >= 2 && centre_.state != 1) box_.top = line_.y;
  if (!measuring()) {
    if (link_.open == 1 && hotspot_last >= 0) {
      hotspot_rects[hotspot_last].left = line_.x;
      hotspot_rects[hotspot_last].top = line_.y;
      link_.open = 2;
    }
    draw_word(item);
  }
  track_extent(line_.x, line_.x + width);
  line_.x += width;
  if (centre_.state == 1) ++centre_.words;
  centre_.first_word = false;
}

// A line break or a box end after the word; either ends a measured centred
// line instead.
void PagePainter::end_word(const MarkupItem& item) {
  if (!item.line_break && !item.box_close) return;
  if (centre_.state == 1) {
    end_centre_measuring();
    return;
  }
  if (item.line_break) new_line();
  if (item.box_close) close_box();
}

int PagePainter::measure(const char* text, int length) {
  const FontWidths& normal = width_cache.of(dc_, *style_.font);
  const FontWidths* symbols = nullptr;
  int width = 0;
  for (int i = 0; i < length; ++i) {
    const char c = text[i];
    const int suit = suit_of_page_byte(c);
    if (suit == 0) {
      width += normal.advance[static_cast<unsigned char>(c)];
      continue;
    }
    if (symbols == nullptr) symbols = &width_cache.of(dc_, symbol_font);
    const int w = symbols->advance[static_cast<unsigned char>(suit_glyph(suit))];
    width += static_cast<int>(w * (suit == 3 ? 0.9 : 0.95));
  }
  return width;
}

Colour PagePainter::word_colour(const MarkupItem& item) const {
  if (link_.open != 0) {
    const int i = hotspot_last;
    const Colour blue = page_.first_stop_banner ? banner_link_colour : link_blue;
    const Colour pressed = page_.first_stop_banner ? banner_link_pressed : link_pressed_grey;
    if (i == hover_hotspot && i == pressed_hotspot) return pressed;
    if ((i == hover_hotspot && link_code != -1 && pressed_hotspot == -1) ||
        (i == pressed_hotspot && hover_hotspot == -1 && i >= 1))
      return blue;
  }
  if (item.start < last_text_start && box_.state == 0) return older_text_grey;
  return style_.text_colour;
}

// The word in runs of text and suit symbols, at the pen position.
void PagePainter::draw_word(const MarkupItem& item) {
  if (line_.y >= page_.bottom) return;
  int y = line_.y;
  if (font_choice == 2) y += 2;
  if (large_layout && (style_.font == &page_text_bold_font || style_.font == &page_text_italic_font)) y -= 1;
  int symbol_y = line_.y - static_cast<int>(page_.unit / 2.5);
  if (big_cards_active) symbol_y -= 4;
  if (font_choice == 2) symbol_y += 2;

  const Colour colour = word_colour(item);
  dc_.set_background_mode(platform::BackgroundMode::transparent);
  int x = line_.x;
  int run_start = 0;
  auto flush = [&](int end) {
    if (end <= run_start) return;
    dc_.select_font(*style_.font);
    dc_.set_text_colour(colour);
    dc_.text_out(x, y, std::string_view(item.text + run_start, end - run_start));
    x += measure(item.text + run_start, end - run_start);
  };
  for (int i = 0; i < item.length; ++i) {
    const int suit = suit_of_page_byte(item.text[i]);
    if (suit == 0) continue;
    flush(i);
    const char glyph = suit_glyph(suit);
    dc_.select_font(symbol_font);
    dc_.set_text_colour(suit == 2 || suit == 3 ? rgb(255, 0, 0) : black);
    dc_.text_out(x, symbol_y, std::string_view(&glyph, 1));
    x += measure(item.text + i, 1);
    run_start = i + 1;
  }
  flush(item.length);
}

void PagePainter::new_line() {
  if (line_.pending_diagram_bottom > 0) {
    line_.y = line_.pending_diagram_bottom;
    line_.pending_diagram_bottom = 0;
  } else {
    line_.y += line_.line_height;
  }
  line_.x = line_.left_margin;
  if (float_.side == 1 && line_.y < float_.last_box.bottom + 5) line_.x = float_.last_box.right + 5;
  if (box_.state == 1 && centre_.state != 1) box_.bottom = line_.y + line_.line_height;
  if (centre_.state == 2) centre_.state = 0;
}

int PagePainter::line_right_limit() const {
  const platform::Rect& box = float_.last_box;
  if (float_.side == 2 && line_.y + line_.line_height > box.top && line_.y < box.bottom + 5)
    return std::min(line_.right_margin, box.left);
  return line_.right_margin;
}

// During a measuring pass: the extent the centred line or the box reaches.
void PagePainter::track_extent(int left, int right) {
  if (centre_.state == 1) {
    centre_.rightmost = std::max(centre_.rightmost, right);
    return;
  }
  if (box_.state == 1) {
    box_.leftmost = std::min(box_.leftmost, left);
    box_.rightmost = std::max(box_.rightmost, right);
  }
}

// ---- Escapes ----

// @4: the page below the line is cleared, and the links recorded there with it.
void PagePainter::clear_below() {
  if (measuring()) return;
  dc_.fill_rect(platform::Rect{line_.left_margin - 4, line_.y, line_.right_margin, page_.bottom},
                drawing_colour(background_brush));
  for (int i = 0; i <= hotspot_last; ++i)
    if (hotspot_rects[i].bottom > line_.y) hotspot_rects[i].top = hotspot_rects[i].bottom + 1;
}

void PagePainter::draw_double_rule() {
  if (!measuring()) {
    dc_.select_pen(platform::solid_pen(1, style_.text_colour));
    for (int k = 1; k <= 2; ++k) {
      dc_.move_to(line_.x, line_.y + line_.line_height / 2 + k);
      dc_.line_to(line_.x + 17, line_.y + line_.line_height / 2 + k);
    }
  }
  track_extent(line_.x, line_.x + 17);
  line_.x += 17;
}

// ~A..~Z: one of 26 rows of the page; under a chapter's banner the first six
// rows are counted in the banner page's height.
void PagePainter::jump_to_row(int row) {
  if (page_.first_stop_banner && row < 6) {
    line_.y = row * ((519 - page_.top) / 26) + page_.top;
  } else {
    line_.y = row * ((page_.bottom - page_.top) / 26) + page_.top;
    if (large_layout) line_.y -= row;
  }
  line_.x = line_.left_margin;
  line_.pending_diagram_bottom = 0;
}

void PagePainter::toggle_centring() {
  centre_.on = !centre_.on;
  if (!centre_.on && centre_.state == 1) end_centre_measuring();
  if (!centre_.on && centre_.state == 2) centre_.state = 0;
}

void PagePainter::set_text_colour(int value) {
  style_.text_colour = value == 15 ? chosen_text_colour() : drawing_colour(script_colour(value - 6));
}

// ^*x: the font from the next word on; N closes the open link, B H G F open one.
void PagePainter::handle_style(const MarkupItem& item) {
  const int style = item.value;
  switch (style) {
    case 'U': style_.font = &page_text_underlined_font; return;
    case 'I': style_.font = &page_text_italic_font; return;
    case 'N':
      style_.font = &text_font;
      if (!measuring()) close_open_hotspot(item.start - 1);
      return;
    default: break;
  }
  // Japanese links are underlined: its fonts have no bold of their own.
  const bool link = style == 'G' || style == 'F' || style == 'H';
  style_.font = link && language_id == language_japanese ? &page_text_underlined_font : &page_text_bold_font;
  open_hotspot(item);
}

// ^ + byte 0..5: a script font and its line height, the baseline kept near.
void PagePainter::handle_script_font(int value) {
  const int n = script_font_usable(value) ? value : script_font_index;
  const platform::Font* font = script_font_usable(n) ? &script_fonts[n] : &text_font;
  const int height = script_font_usable(n) ? script_font_heights[n] : page_.standard_height;
  if (height > line_.line_height)
    line_.y -= static_cast<int>((height - line_.line_height) * 0.8);
  else
    line_.y += static_cast<int>((line_.line_height - height) * 0.8);
  style_.font = font;
  line_.line_height = height;
}

void PagePainter::draw_page_picture(int n) {
  const platform::Bitmap& picture = slot_picture(2000 + n);
  if (!picture.valid()) return;
  if (!measuring()) dc_.copy_bitmap(line_.x, line_.y, picture.width(), picture.height(), picture, 0, 0);
  track_extent(line_.x, line_.x + picture.width());
  line_.x += picture.width();
}

void PagePainter::draw_toolbar_picture(int n) {
  const long long id = 1024LL + n;
  const int source_x = id > 2000000000 ? -1 : toolbar_button_x(static_cast<int>(id));
  if (source_x < 0) return;
  if (!measuring()) {
    const int h = line_.line_height;
    const int px = line_.x;
    const int py = line_.y + (h - toolbar_button_height) / 2 + h / 10 - (large_layout ? 2 : 0);
    const platform::Bitmap& strip = load_toolbar_pictures();
    // The strip is one row shorter than the cell: copy only what it holds.
    const int rows = strip.valid() ? std::min(toolbar_button_height, strip.height()) : 0;
    if (rows > 0) dc_.copy_bitmap(px, py, toolbar_button_width, rows, strip, source_x, 0);
    // A light-grey frame one pixel outside the left, top and right edges, a
    // black one a further pixel out.
    const int right = px + toolbar_button_width;
    const int bottom = py + toolbar_button_height;
    const Colour frames[2] = {light_grey_frame, black};
    for (int k = 1; k <= 2; ++k) {
      dc_.select_pen(platform::solid_pen(1, frames[k - 1]));
      dc_.move_to(px - k, bottom);
      dc_.line_to(px - k, py - k);
      dc_.line_to(right + k - 1, py - k);
      dc_.line_to(right + k - 1, bottom);
    }
  }
  track_extent(line_.x, line_.x + toolbar_button_width);
  line_.x += toolbar_button_width;
}

void PagePainter::diagram(const MarkupItem& item) {
  DiagramPlace place;
  place.x = line_.x;
  place.y = line_.y;
  place.measuring = measuring() ? 1 : 0;
  place.in_box = box_.state != 0 ? 1 : 0;
  place.box_top = box_.state != 0 ? box_.top : -1;
  place.page_right = page_.right;
  place.unit = page_.unit;
  place.text_colour = style_.text_colour;
  place.highlight = style_.highlight;
  place.background = drawing_colour(background_brush);
  if (squeezed_diagrams_) {
    place.squeeze = 0.7;
    place.south_rows = 5;
  }
  const bool hand = item.kind == MarkupKind::hand_diagram;
  const DiagramExtent extent = hand ? draw_hand_diagram(dc_, text_ + item.arg_start, item.arg_length, place)
                                    : draw_auction_diagram(dc_, text_ + item.arg_start, item.arg_length, place);
  if (box_.state == 1 && centre_.state != 1) record_diagram_in_box(hand, extent.left, extent.top, extent.right, extent.bottom);
  if (centre_.state == 1) centre_.rightmost = std::max(centre_.rightmost, extent.right);
  line_.x = std::max(line_.x, extent.right);
  if (extent.bottom > 0) line_.pending_diagram_bottom = extent.bottom;
}

// A diagram in a box's measuring pass: the box reaches round it.
void PagePainter::record_diagram_in_box(bool hand, int left, int top, int right, int bottom) {
  if (box_.top < 0) box_.top = top;
  if (hand) {
    box_.hand = true;
  } else {
    box_.auction = true;
    if (!centre_.on) box_.leftmost = std::min(box_.leftmost, left);
  }
  // The box spans the diagram even when nothing follows it.
  box_.rightmost = std::max(box_.rightmost, right);
  if (bottom > 0) box_.bottom = std::max(box_.bottom, bottom);
}

// ---- Links ----

void PagePainter::open_hotspot(const MarkupItem& item) {
  if (measuring() || link_.open != 0 || !link_.record) return;
  if (hotspot_last >= hotspot_slots - 1) return;  // drawn bold, not clickable
  const int i = ++hotspot_last;
  hotspot_starts[i] = item.end;
  hotspot_ends[i] = item.end - 1;
  hotspot_kinds[i] = static_cast<char>(item.value);
  hotspot_rects[i] = platform::Rect{line_.x, line_.y, line_.x, line_.y + line_.line_height};
  link_.open = 1;
}

void PagePainter::close_open_hotspot(int end_offset) {
  if (link_.open != 0 && hotspot_last >= 0) {
    hotspot_ends[hotspot_last] = end_offset;
    hotspot_rects[hotspot_last].right = line_.x;
    hotspot_rects[hotspot_last].bottom = line_.y + line_.line_height;
  }
  link_.open = 0;
}

// ---- Boxes and centred lines ----

SavedLayout PagePainter::save_layout() const {
  SavedLayout saved;
  saved.reader = reader_;
  saved.line = line_;
  saved.font = style_.font;
  saved.text_colour = style_.text_colour;
  saved.link_open = link_.open;
  saved.centring = centre_.on;
  return saved;
}

// The highlight colour stays as the measured text left it.
void PagePainter::restore_layout(const SavedLayout& saved) {
  reader_ = saved.reader;
  line_ = saved.line;
  style_.font = saved.font;
  style_.text_colour = saved.text_colour;
  link_.open = saved.link_open;
  centre_.on = saved.centring;
}

void PagePainter::open_box() {
  box_.saved = save_layout();
  box_.hand = box_.auction = false;
  box_.state = 1;
  box_.leftmost = page_.right;
  box_.rightmost = 0;
  box_.top = -1;
  box_.bottom = line_.y + line_.line_height;
  box_.start_y = line_.y;
  reader_.set_in_box(true);
}

void PagePainter::close_box() {
  if (box_.state == 2) {
    box_.state = 0;
    reader_.set_in_box(false);
    if (hand_layout_loaded == 1) make_float();
    return;
  }
  if (box_.state != 1) return;
  // End of the measuring pass: put the state back, draw the box, then lay the
  // content out again, drawn.
  restore_layout(box_.saved);
  reader_.set_in_box(true);
  draw_box();
  centre_.state = 0;
  box_.state = 2;
}

void PagePainter::draw_box() {
  if (box_.leftmost > box_.rightmost) return;  // nothing stood in the box
  int left = box_.leftmost - 3;
  const int top = box_.top < 0 ? box_.start_y : box_.top;
  int right = std::min(page_.right - 3, box_.rightmost + 3);
  const int bottom = std::min(page_.bottom + 1, box_.bottom + 5);
  if (box_.auction) {
    left = box_.leftmost;
    right -= 3;
  }
  if (right > dc_.width() - 10) right = dc_.width();
  const platform::Rect box{left, top, right, bottom};
  float_.last_box = box;
  if (box_.start_y >= page_.bottom || bottom <= 0) return;

  draw_bevel(dc_, box, box_bevel);
  const bool diagram_inside = box_.hand || box_.auction;
  if (book_open && slot_picture(chapter_picture_slot).valid() && (!diagram_inside || no_lines_flag)) {
    dc_.fill_rect(platform::Rect{left, top + (page_.first_stop_banner ? 2 : 0), right, bottom}, style_.highlight);
  } else {
    dc_.select_pen(platform::solid_pen(1, black));
    dc_.select_brush(platform::solid_brush(style_.highlight));
    dc_.round_rect(box, 5, 5);
  }
  if (box_.auction) {
    const double band = 1.1 * font_sizes[0] * (large_layout ? 1.28 : 1.0);
    dc_.select_pen(platform::solid_pen(1, black));
    dc_.select_brush(platform::solid_brush(no_lines_flag ? rgb(102, 0, 39) : white));
    dc_.round_rect(platform::Rect{left, top, right, top + static_cast<int>(band)}, 5, 5);
  }
}

// A finished box of a hand layout: the text goes on beside it or below it.
void PagePainter::make_float() {
  const platform::Rect box = float_.last_box;
  float_.side = 0;
  if (box.right <= box.left) return;
  line_.y = box.top;
  line_.x = line_.left_margin;
  const int page_width = page_.right - page_.left;
  if (box.left + (box.right - box.left) / 2 > page_.left + page_width / 2) {
    if (box.left < page_.left + page_width / 4) {
      line_.y = box.bottom;  // a wide box: below it
      return;
    }
    float_.side = 2;
    return;
  }
  if (box.right + 5 > page_.left + static_cast<int>(0.8 * page_width)) {
    line_.y = box.bottom;
    return;
  }
  float_.side = 1;
  line_.x = box.right + 5;
}

void PagePainter::start_centred_line() {
  centre_.saved = save_layout();
  centre_.rightmost = line_.x;
  centre_.words = 0;
  centre_.state = 1;
}

void PagePainter::end_centre_measuring() {
  if (centre_.state != 1) return;
  restore_layout(centre_.saved);
  // A line with nothing measured on it (centring switched off at its start)
  // is not moved.
  const int offset = centre_.words > 0 ? std::max(0, (line_.right_margin - centre_.rightmost) / 2) : 0;
  line_.x = line_.left_margin + offset;
  centre_.state = 2;
  centre_.first_word = true;
}
