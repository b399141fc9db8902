// The lesson page painter: background, question panel, pictures, the title,
// and the page text laid out word by word from its start on every paint.
//
// Invariants: the painter reads commentary_text only below commentary_length
// and never writes it; the hotspot table is rebuilt on every paint and holds
// at most hotspot_slots links; line_unit is lowered by 2 while the text is
// laid out and always restored.
//
// Measuring and drawing share one flow. A measuring pass (the first pass of a
// box, or the measuring of a centred line) runs the same code with drawing
// and link recording off, then the saved state is put back and the same text
// is read again to draw it.
#include "lessons/page_painter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "deals/deal_model.h"
#include "deals/opener.h"
#include "lessons/book.h"
#include "lessons/glossary.h"
#include "lessons/hotspots.h"
#include "lessons/page_diagrams.h"
#include "lessons/page_markup.h"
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

// The script engine keeps its colours as 0xRRGGBB.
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

// The bevel of a box or the title box: two light-grey faces above and right.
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

// What a box or a centred line saves and puts back.
struct SavedLayout {
  MarkupReader reader{nullptr, 0};
  int x = 0;
  int y = 0;
  Colour text_colour = 0;
  const platform::Font* font = nullptr;
  int line_height = 0;
  int left_margin = 0;
  int right_margin = 0;
  int pending_diagram_bottom = 0;
  int hotspot_open = 0;
  bool centring = false;
};

// What one paint lays out: its text, its font, its line height, where its
// page starts and how much of the text lies above it.
struct PageSource {
  const char* text = commentary_text;
  int length = 0;
  const platform::Font* font = nullptr;  // null: the page's own font
  int line_height = 0;                   // 0: the line unit's
  int page_top = -1;                     // -1: the table window's page top
  int scroll = 0;                        // pixels of text above the page, left out
  bool links = true;                     // records the hotspots of the table window
  bool squeezed_diagrams = false;        // hand diagrams as the quiz panes draw them
};

PageSource page_text_source() {
  PageSource source;
  source.length = std::clamp(commentary_length, 0, commentary_text_size - 1);
  return source;
}

class PagePainter {
 public:
  PagePainter(platform::Canvas& dc, int start_offset, const PageSource& source = page_text_source());
  void paint_text();
  // The y just below the last line laid out.
  int text_bottom() const { return y_ + line_height_; }

 private:
  bool measuring() const { return box_state_ == 1 || centre_state_ == 1; }
  void handle(const MarkupItem& item);
  void handle_word(const MarkupItem& item);
  void handle_style(const MarkupItem& item);
  void handle_script_font(int value);
  void new_line();
  int measure(const char* text, int length);
  void draw_word(const MarkupItem& item);
  Colour word_colour(const MarkupItem& item) const;
  SavedLayout save_layout() const;
  void restore_layout(const SavedLayout& saved);
  void open_box();
  void close_box();
  void draw_box();
  void start_centred_line();
  void end_centre_measuring();
  void draw_toolbar_picture(int n);
  void draw_page_picture(int n);
  void diagram(const MarkupItem& item);
  void close_open_hotspot(int end_offset);
  void track_extent(int left, int right);

  platform::Canvas& dc_;
  const char* text_;
  int length_;
  MarkupReader reader_;

  int page_left_ = 0, page_top_ = 0, page_right_ = 0, page_bottom_ = 0;
  int unit_ = 20;
  int standard_height_ = 20;
  bool first_stop_banner_ = false;

  int x_ = 0, y_ = 0;
  int left_margin_ = 0, right_margin_ = 0;
  int line_height_ = 20;
  const platform::Font* font_ = &text_font;
  Colour text_colour_ = black;
  Colour highlight_ = white;
  int pending_diagram_bottom_ = 0;

  bool centring_ = false;
  int centre_state_ = 0;  // 0 none, 1 measuring, 2 drawing
  SavedLayout centre_saved_;
  int centre_rightmost_ = 0;
  int centre_words_ = 0;            // words measured on the centred line
  bool centre_first_word_ = false;  // drawing: the line's first word is still to come
  MarkupReader before_item_{nullptr, 0};  // the reader before the current item (centring only)

  int box_state_ = 0;  // 0 none, 1 measuring pass, 2 drawing pass
  SavedLayout box_saved_;
  int box_top_ = -1;   // -1 not fixed yet
  int box_bottom_ = 0;
  int box_leftmost_ = 0, box_rightmost_ = 0;
  int box_start_y_ = 0;
  bool box_hand_ = false, box_auction_ = false;

  int hotspot_open_ = 0;  // 0 none, 1 opened, 2 its first word drawn
  bool record_links_ = true;
  bool squeezed_diagrams_ = false;

  // Hand layouts: the last box as a float the text flows beside.
  platform::Rect last_box_{};
  int float_side_ = 0;  // 0 none, 1 box on the left (text right of it), 2 box on the right
  void make_float();
  int line_right_limit() const;
};

PagePainter::PagePainter(platform::Canvas& dc, int start_offset, const PageSource& source)
    : dc_(dc), text_(source.text), length_(source.length), reader_(source.text, source.length, start_offset) {
  // Japanese text is Shift-JIS: its characters are read whole.
  reader_.set_double_byte(language_id == language_japanese);
  record_links_ = source.links;
  squeezed_diagrams_ = source.squeezed_diagrams;
  page_left_ = 0;
  page_right_ = dc.width();
  page_bottom_ = dc.height();
  page_top_ = source.page_top >= 0 ? source.page_top : big_text == 1 ? 0 : bottom_strip_y;
  unit_ = line_unit;  // already lowered by the caller
  standard_height_ = source.line_height > 0 ? source.line_height : large_layout ? unit_ + 7 : unit_;
  left_margin_ = page_left_ + (large_layout ? 10 : 5);
  right_margin_ = page_right_ - (large_layout ? 7 : 2);
  x_ = left_margin_;
  y_ = page_top_ + (large_layout && big_text != 1 ? 10 : 0);
  line_height_ = standard_height_;
  font_ = &text_font;
  if (script_font_index >= 0 && script_font_index < 5 && script_font_made[script_font_index])
    font_ = &script_fonts[script_font_index];
  if (source.font != nullptr) font_ = source.font;
  y_ -= source.scroll;
  text_colour_ = colour_index >= 0 ? drawing_colour(script_colour(colour_index)) : black;
  highlight_ = white;
  first_stop_banner_ = step_count == 1 && book_open && slot_picture(chapter_picture_slot).valid();
}

int PagePainter::measure(const char* text, int length) {
  const FontWidths& normal = width_cache.of(dc_, *font_);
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
  if (hotspot_open_ != 0) {
    const int i = hotspot_last;
    const Colour blue = first_stop_banner_ ? banner_link_colour : link_blue;
    const Colour pressed = first_stop_banner_ ? banner_link_pressed : link_pressed_grey;
    if (i == hover_hotspot && i == pressed_hotspot) return pressed;
    if ((i == hover_hotspot && link_code != -1 && pressed_hotspot == -1) ||
        (i == pressed_hotspot && hover_hotspot == -1 && i >= 1))
      return blue;
  }
  if (item.start < last_text_start && box_state_ == 0) return older_text_grey;
  return text_colour_;
}

void PagePainter::draw_word(const MarkupItem& item) {
  if (y_ >= page_bottom_) return;
  int y = y_;
  if (font_choice == 2) y += 2;
  if (large_layout && (font_ == &page_text_bold_font || font_ == &page_text_italic_font)) y -= 1;
  int symbol_y = y_ - static_cast<int>(unit_ / 2.5);
  if (big_cards_active) symbol_y -= 4;
  if (font_choice == 2) symbol_y += 2;

  const Colour colour = word_colour(item);
  dc_.set_background_mode(platform::BackgroundMode::transparent);
  int x = x_;
  int run_start = 0;
  auto flush = [&](int end) {
    if (end <= run_start) return;
    dc_.select_font(*font_);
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

void PagePainter::track_extent(int left, int right) {
  if (centre_state_ == 1) {
    centre_rightmost_ = std::max(centre_rightmost_, right);
    return;
  }
  if (box_state_ == 1) {
    box_leftmost_ = std::min(box_leftmost_, left);
    box_rightmost_ = std::max(box_rightmost_, right);
  }
}

void PagePainter::new_line() {
  if (pending_diagram_bottom_ > 0) {
    y_ = pending_diagram_bottom_;
    pending_diagram_bottom_ = 0;
  } else {
    y_ += line_height_;
  }
  x_ = left_margin_;
  if (float_side_ == 1 && y_ < last_box_.bottom + 5) x_ = last_box_.right + 5;
  if (box_state_ == 1 && centre_state_ != 1) box_bottom_ = y_ + line_height_;
  if (centre_state_ == 2) centre_state_ = 0;
}

void PagePainter::handle_word(const MarkupItem& item) {
  if (item.length > 0) {
    const int width = measure(item.text, item.length);
    bool dropped = false;
    if (x_ + width > line_right_limit()) {
      const char first = item.text[0];
      if (item.length == 1 && first == ' ') {
        dropped = true;
      } else if (first != '.' && first != ',') {
        if (centre_state_ == 1) {
          // The centred line ends before this word: draw what was measured.
          // Its first word stays on it however wide it is.
          if (centre_words_ > 0) {
            end_centre_measuring();
            return;
          }
        } else if (!(centre_state_ == 2 && centre_first_word_)) {
          new_line();
          if (centring_ && centre_state_ == 0 && box_state_ != 1) {
            // A wrapped centred line is centred piece by piece: measure the
            // next piece from this word on.
            reader_ = before_item_;
            start_centred_line();
            return;
          }
        }
      }
    }
    if (!dropped) {
      if (box_state_ == 1 && box_top_ < 0 && item.length >= 2 && centre_state_ != 1) box_top_ = y_;
      if (!measuring()) {
        if (hotspot_open_ == 1 && hotspot_last >= 0) {
          hotspot_rects[hotspot_last].left = x_;
          hotspot_rects[hotspot_last].top = y_;
          hotspot_open_ = 2;
        }
        draw_word(item);
      }
      track_extent(x_, x_ + width);
      x_ += width;
      if (centre_state_ == 1) ++centre_words_;
      centre_first_word_ = false;
    }
  }
  if (item.line_break) {
    if (centre_state_ == 1) {
      end_centre_measuring();
      return;
    }
    new_line();
  }
  if (item.box_close) {
    if (centre_state_ == 1) {
      end_centre_measuring();
      return;
    }
    close_box();
  }
}

void PagePainter::close_open_hotspot(int end_offset) {
  if (hotspot_open_ != 0 && hotspot_last >= 0) {
    hotspot_ends[hotspot_last] = end_offset;
    hotspot_rects[hotspot_last].right = x_;
    hotspot_rects[hotspot_last].bottom = y_ + line_height_;
  }
  hotspot_open_ = 0;
}

void PagePainter::handle_style(const MarkupItem& item) {
  const int style = item.value;
  switch (style) {
    case 'U': font_ = &page_text_underlined_font; return;
    case 'I': font_ = &page_text_italic_font; return;
    case 'N':
      font_ = &text_font;
      if (!measuring()) close_open_hotspot(item.start - 1);
      return;
    default: break;
  }
  // Japanese links are underlined: its fonts have no bold of their own.
  const bool link = style == 'G' || style == 'F' || style == 'H';
  font_ = link && language_id == language_japanese ? &page_text_underlined_font : &page_text_bold_font;
  if (measuring() || hotspot_open_ != 0 || !record_links_) return;
  if (hotspot_last >= hotspot_slots - 1) return;  // drawn bold, not clickable
  const int i = ++hotspot_last;
  hotspot_starts[i] = item.end;
  hotspot_ends[i] = item.end - 1;
  hotspot_kinds[i] = static_cast<char>(style);
  hotspot_rects[i] = platform::Rect{x_, y_, x_, y_ + line_height_};
  hotspot_open_ = 1;
}

void PagePainter::handle_script_font(int value) {
  const platform::Font* font;
  int height;
  if (value < 5 && script_font_made[value]) {
    font = &script_fonts[value];
    height = script_font_heights[value];
  } else if (script_font_index >= 0 && script_font_index < 5 && script_font_made[script_font_index]) {
    font = &script_fonts[script_font_index];
    height = script_font_heights[script_font_index];
  } else {
    font = &text_font;
    height = standard_height_;
  }
  if (height > line_height_)
    y_ -= static_cast<int>((height - line_height_) * 0.8);
  else
    y_ += static_cast<int>((line_height_ - height) * 0.8);
  font_ = font;
  line_height_ = height;
}

void PagePainter::draw_page_picture(int n) {
  const platform::Bitmap& picture = slot_picture(2000 + n);
  if (!picture.valid()) return;
  if (!measuring()) dc_.copy_bitmap(x_, y_, picture.width(), picture.height(), picture, 0, 0);
  track_extent(x_, x_ + picture.width());
  x_ += picture.width();
}

void PagePainter::draw_toolbar_picture(int n) {
  const long long id = 1024LL + n;
  const int source_x = id > 2000000000 ? -1 : toolbar_button_x(static_cast<int>(id));
  if (source_x < 0) return;
  if (!measuring()) {
    const int h = line_height_;
    const int px = x_;
    const int py = y_ + (h - toolbar_button_height) / 2 + h / 10 - (large_layout ? 2 : 0);
    const platform::Bitmap& strip = load_toolbar_pictures();
    // The strip is one row shorter than the cell: copy only what it holds.
    const int rows = strip.valid() ? std::min(toolbar_button_height, strip.height()) : 0;
    if (rows > 0) dc_.copy_bitmap(px, py, toolbar_button_width, rows, strip, source_x, 0);
    const platform::Pen grey = platform::solid_pen(1, light_grey_frame);
    const platform::Pen dark = platform::solid_pen(1, black);
    const int right = px + toolbar_button_width;
    const int bottom = py + toolbar_button_height;
    dc_.select_pen(grey);
    dc_.move_to(px - 1, bottom);
    dc_.line_to(px - 1, py - 1);
    dc_.line_to(right, py - 1);
    dc_.line_to(right, bottom);
    dc_.select_pen(dark);
    dc_.move_to(px - 2, bottom);
    dc_.line_to(px - 2, py - 2);
    dc_.line_to(right + 1, py - 2);
    dc_.line_to(right + 1, bottom);
  }
  track_extent(x_, x_ + toolbar_button_width);
  x_ += toolbar_button_width;
}

void PagePainter::diagram(const MarkupItem& item) {
  DiagramPlace place;
  place.x = x_;
  place.y = y_;
  place.measuring = measuring() ? 1 : 0;
  place.in_box = box_state_ != 0 ? 1 : 0;
  place.box_top = box_state_ != 0 ? box_top_ : -1;
  place.page_right = page_right_;
  place.unit = unit_;
  place.text_colour = text_colour_;
  place.highlight = highlight_;
  place.background = drawing_colour(background_brush);
  if (squeezed_diagrams_) {
    place.squeeze = 0.7;
    place.south_rows = 5;
  }
  const bool hand = item.kind == MarkupKind::hand_diagram;
  const DiagramExtent extent = hand ? draw_hand_diagram(dc_, text_ + item.arg_start, item.arg_length, place)
                                    : draw_auction_diagram(dc_, text_ + item.arg_start, item.arg_length, place);
  if (box_state_ == 1 && centre_state_ != 1) {
    if (box_top_ < 0) box_top_ = extent.top;
    if (hand) {
      box_hand_ = true;
      box_rightmost_ = std::max(box_rightmost_, extent.right);
    } else {
      box_auction_ = true;
      if (!centring_) box_leftmost_ = std::min(box_leftmost_, extent.left);
      // The box spans the auction's columns even when nothing follows it.
      box_rightmost_ = std::max(box_rightmost_, extent.right);
    }
    if (extent.bottom > 0) box_bottom_ = std::max(box_bottom_, extent.bottom);
  }
  if (centre_state_ == 1) centre_rightmost_ = std::max(centre_rightmost_, extent.right);
  x_ = std::max(x_, extent.right);
  if (extent.bottom > 0) pending_diagram_bottom_ = extent.bottom;
}

SavedLayout PagePainter::save_layout() const {
  SavedLayout saved;
  saved.reader = reader_;
  saved.x = x_;
  saved.y = y_;
  saved.text_colour = text_colour_;
  saved.font = font_;
  saved.line_height = line_height_;
  saved.left_margin = left_margin_;
  saved.right_margin = right_margin_;
  saved.pending_diagram_bottom = pending_diagram_bottom_;
  saved.hotspot_open = hotspot_open_;
  saved.centring = centring_;
  return saved;
}

// Everything but x, which each caller sets itself.
void PagePainter::restore_layout(const SavedLayout& saved) {
  reader_ = saved.reader;
  y_ = saved.y;
  text_colour_ = saved.text_colour;
  font_ = saved.font;
  line_height_ = saved.line_height;
  left_margin_ = saved.left_margin;
  right_margin_ = saved.right_margin;
  pending_diagram_bottom_ = saved.pending_diagram_bottom;
  hotspot_open_ = saved.hotspot_open;
  centring_ = saved.centring;
}

void PagePainter::open_box() {
  box_saved_ = save_layout();
  box_hand_ = box_auction_ = false;
  box_state_ = 1;
  box_leftmost_ = page_right_;
  box_rightmost_ = 0;
  box_top_ = -1;
  box_bottom_ = y_ + line_height_;
  box_start_y_ = y_;
  reader_.set_in_box(true);
}

void PagePainter::draw_box() {
  if (box_leftmost_ > box_rightmost_) return;  // nothing stood in the box
  int left = box_leftmost_ - 3;
  const int top = box_top_ < 0 ? box_start_y_ : box_top_;
  int right = std::min(page_right_ - 3, box_rightmost_ + 3);
  const int bottom = std::min(page_bottom_ + 1, box_bottom_ + 5);
  if (box_auction_) {
    left = box_leftmost_;
    right -= 3;
  }
  if (right > dc_.width() - 10) right = dc_.width();
  last_box_ = platform::Rect{left, top, right, bottom};
  if (box_start_y_ >= page_bottom_ || bottom <= 0) return;

  draw_bevel(dc_, platform::Rect{left, top, right, bottom}, box_bevel);
  const bool diagram_inside = box_hand_ || box_auction_;
  if (book_open && slot_picture(chapter_picture_slot).valid() && (!diagram_inside || no_lines_flag)) {
    dc_.fill_rect(platform::Rect{left, top + (first_stop_banner_ ? 2 : 0), right, bottom}, highlight_);
  } else {
    dc_.select_pen(platform::solid_pen(1, black));
    dc_.select_brush(platform::solid_brush(highlight_));
    dc_.round_rect(platform::Rect{left, top, right, bottom}, 5, 5);
  }
  if (box_auction_) {
    const double band = 1.1 * font_sizes[0] * (large_layout ? 1.28 : 1.0);
    dc_.select_pen(platform::solid_pen(1, black));
    dc_.select_brush(platform::solid_brush(no_lines_flag ? rgb(102, 0, 39) : white));
    dc_.round_rect(platform::Rect{left, top, right, top + static_cast<int>(band)}, 5, 5);
  }
}

void PagePainter::close_box() {
  if (box_state_ == 2) {
    box_state_ = 0;
    reader_.set_in_box(false);
    if (hand_layout_loaded == 1) make_float();
    return;
  }
  if (box_state_ != 1) return;
  // End of the measuring pass: put the state back, draw the box, then lay the
  // content out again, drawn.
  restore_layout(box_saved_);
  x_ = box_saved_.x;
  reader_.set_in_box(true);
  draw_box();
  centre_state_ = 0;
  box_state_ = 2;
}

int PagePainter::line_right_limit() const {
  if (float_side_ == 2 && y_ + line_height_ > last_box_.top && y_ < last_box_.bottom + 5)
    return std::min(right_margin_, last_box_.left);
  return right_margin_;
}

// A finished box of a hand layout: the text goes on beside it or below it.
void PagePainter::make_float() {
  const platform::Rect box = last_box_;
  float_side_ = 0;
  if (box.right <= box.left) return;
  y_ = box.top;
  x_ = left_margin_;
  const int page_width = page_right_ - page_left_;
  if (box.left + (box.right - box.left) / 2 > page_left_ + page_width / 2) {
    if (box.left < page_left_ + page_width / 4) {
      y_ = box.bottom;  // a wide box: below it
      return;
    }
    float_side_ = 2;
    return;
  }
  if (box.right + 5 > page_left_ + static_cast<int>(0.8 * page_width)) {
    y_ = box.bottom;
    return;
  }
  float_side_ = 1;
  x_ = box.right + 5;
}

void PagePainter::start_centred_line() {
  centre_saved_ = save_layout();
  centre_rightmost_ = x_;
  centre_words_ = 0;
  centre_state_ = 1;
}

void PagePainter::end_centre_measuring() {
  if (centre_state_ != 1) return;
  restore_layout(centre_saved_);
  // A line with nothing measured on it (centring switched off at its start)
  // is not moved.
  const int offset = centre_words_ > 0 ? std::max(0, (right_margin_ - centre_rightmost_) / 2) : 0;
  x_ = left_margin_ + offset;
  centre_state_ = 2;
  centre_first_word_ = true;
}

void PagePainter::handle(const MarkupItem& item) {
  switch (item.kind) {
    case MarkupKind::word: handle_word(item); return;
    case MarkupKind::end_of_text: return;
    case MarkupKind::left_margin_reset: left_margin_ = page_left_ + 5; return;
    case MarkupKind::right_margin_reset: right_margin_ = page_right_ - 2; return;
    case MarkupKind::left_margin_here:
      if (x_ < right_margin_) left_margin_ = x_;
      return;
    case MarkupKind::right_margin_here:
      if (x_ > left_margin_) right_margin_ = x_;
      return;
    case MarkupKind::clear_below:
      if (!measuring()) {
        dc_.fill_rect(platform::Rect{left_margin_ - 4, y_, right_margin_, page_bottom_},
                      drawing_colour(background_brush));
        for (int i = 0; i <= hotspot_last; ++i)
          if (hotspot_rects[i].bottom > y_) hotspot_rects[i].top = hotspot_rects[i].bottom + 1;
      }
      return;
    case MarkupKind::double_rule:
      if (!measuring()) {
        dc_.select_pen(platform::solid_pen(1, text_colour_));
        for (int k = 1; k <= 2; ++k) {
          dc_.move_to(x_, y_ + line_height_ / 2 + k);
          dc_.line_to(x_ + 17, y_ + line_height_ / 2 + k);
        }
      }
      track_extent(x_, x_ + 17);
      x_ += 17;
      return;
    case MarkupKind::row_jump: {
      const int row = item.value;
      if (first_stop_banner_ && row < 6) {
        y_ = row * ((519 - page_top_) / 26) + page_top_;
      } else {
        y_ = row * ((page_bottom_ - page_top_) / 26) + page_top_;
        if (large_layout) y_ -= row;
      }
      x_ = left_margin_;
      pending_diagram_bottom_ = 0;
      return;
    }
    case MarkupKind::vertical_move: y_ += (item.value - '0') * (518 + 1 - page_top_) / 260; return;
    case MarkupKind::box_open:
      if (box_state_ == 0 && centre_state_ != 1) open_box();
      return;
    case MarkupKind::centring_toggle:
      centring_ = !centring_;
      if (!centring_ && centre_state_ == 1) end_centre_measuring();
      if (!centring_ && centre_state_ == 2) centre_state_ = 0;
      return;
    case MarkupKind::font_style: handle_style(item); return;
    case MarkupKind::page_picture: draw_page_picture(item.value); return;
    case MarkupKind::toolbar_picture: draw_toolbar_picture(item.value); return;
    case MarkupKind::script_font: handle_script_font(item.value); return;
    case MarkupKind::text_colour:
      text_colour_ = item.value == 15 ? (colour_index >= 0 ? drawing_colour(script_colour(colour_index)) : black)
                                      : drawing_colour(script_colour(item.value - 6));
      return;
    case MarkupKind::highlight_colour:
      highlight_ = item.value == 26 ? white : drawing_colour(script_colour(item.value - 16));
      return;
    case MarkupKind::hand_diagram:
    case MarkupKind::auction_diagram: diagram(item); return;
    case MarkupKind::column_jump:
      x_ = page_left_ + static_cast<int>(item.value * static_cast<double>(page_right_ - page_left_) / 26);
      return;
  }
}

void PagePainter::paint_text() {
  dc_.set_clip(platform::Rect{page_left_, page_top_, page_right_, page_bottom_});
  for (;;) {
    // At the start of every line of centred text, measure the line first.
    const bool at_line_start = x_ == left_margin_;
    if (centring_ && centre_state_ == 0 && at_line_start && box_state_ != 1) start_centred_line();
    if (centring_) before_item_ = reader_;
    const MarkupItem item = reader_.next();
    if (item.kind == MarkupKind::end_of_text) {
      if (centre_state_ == 1) {
        end_centre_measuring();
        continue;
      }
      if (box_state_ == 1) {  // an unclosed box ends with the text
        close_box();
        continue;
      }
      close_open_hotspot(length_ - 1);
      break;
    }
    handle(item);
  }
  dc_.clear_clip();
}

// The page title in a box of the chapter colour, raised letters.
void draw_title_box(platform::Canvas& dc, int page_left, int page_top, int page_right, int unit) {
  const char* title = page_title;
  const int length = static_cast<int>(strnlen(page_title, sizeof page_title));
  if (length == 0) return;
  dc.select_font(title_font);
  auto width_of = [&](const char* s, int n) { return dc.text_extent(std::string_view(s, n)).width; };
  const int shift = unit / 10 + 1;
  platform::Rect box{page_left, page_top + unit, page_right, page_top + static_cast<int>(3.4 * unit)};
  auto fill_box = [&](const platform::Rect& r) {
    draw_bevel(dc, r, box_bevel);
    dc.select_pen(platform::solid_pen(1, black));
    dc.select_brush(platform::solid_brush(drawing_colour(box_brush)));
    dc.rectangle(r);
  };
  auto raised = [&](std::string_view s, platform::Rect r, unsigned format, bool move_right_too) {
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
  };
  const int w = page_right / 10 + width_of(title, length);
  if (page_right - page_left - 20 >= w) {
    box.left = std::max(page_left, page_left + (page_right - page_left - w) / 2);
    box.right = std::min(page_right - 10, box.left + w);
    box.top += unit;
    box.bottom += unit;
    fill_box(box);
    raised(std::string_view(title, length), box,
           platform::text_center | platform::text_word_break, false);
    return;
  }
  // Too wide for one line: cut at the first space from the middle on.
  int cut = -1;
  for (int i = std::max(0, length / 2 - 1); i < length; ++i)
    if (title[i] == ' ') {
      cut = i;
      break;
    }
  if (cut < 0) return;
  const int w1 = width_of(title, cut);
  const int w2 = width_of(title + cut + 1, length - cut - 1);
  const int w_two = page_right / 10 + std::max(w1, w2);
  if (page_right - page_left - 20 < w_two) return;
  box.bottom += 2 * unit;
  box.left = std::max(page_left + 10, page_left + (page_right - page_left - w_two) / 2);
  box.right = std::min(page_right - 10, box.left + w_two);
  box.top += unit;
  box.bottom += unit;
  fill_box(box);
  const unsigned one_line = platform::text_center | platform::text_single_line;
  raised(std::string_view(title, cut), box, one_line | platform::text_top, true);
  raised(std::string_view(title + cut + 1, length - cut - 1), box, one_line | platform::text_bottom, true);
}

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
  dc.select_pen(platform::solid_pen(1, black));
  dc.select_brush(platform::solid_brush(drawing_colour(background_brush)));
  dc.rectangle(platform::Rect{0, 0, dc.width(), dc.height()});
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

void paint_lesson_page(int selector, platform::Canvas& dc, int start_offset) {
  if (selector == 10) {
    // The glossary text in the heading font, lines 25 pixels apart.
    PageSource source;
    source.text = glossary_text;
    source.length = bounded_length(glossary_text, glossary_text_size);
    source.font = &heading_font;
    source.line_height = 25;
    if (source.text != nullptr) paint_own_text(dc, start_offset, source);
    return;
  }
  if (selector == 11) {
    paint_own_text(dc, start_offset, page_text_source());
    return;
  }
  if (selector == 499 || (program_mode == 6 && selector == 100)) {
    paint_quiz_pane(selector == 499 ? 1 : 0, dc, start_offset);
    return;
  }
  hotspot_last = -1;
  const int page_left = 0;
  const int page_right = dc.width();
  const int page_bottom = dc.height();
  const int page_top = big_text == 1 ? 0 : bottom_strip_y;
  dc.select_pen(platform::solid_pen(1, black));
  dc.select_brush(platform::solid_brush(drawing_colour(background_brush)));
  dc.rectangle(platform::Rect{page_left, page_top, page_right, page_bottom});

  if (selector == 100 && question_open == 1) paint_question_panel(dc);
  if (text_mode == 0 || (question_open == 1 && big_text != 1)) return;

  LineUnitLowered lowered;
  const int unit = line_unit;

  // The main picture of the page.
  const platform::Bitmap& main = slot_picture(0);
  if (main.valid() && program_mode != 1) {
    const double row = (page_bottom - page_top) / 26.0;
    int x = (page_right / 26) * wb_index;
    int y = static_cast<int>(std::min(page_top + row * hb_index, static_cast<double>(page_bottom - main.height())));
    if (y < 0) y /= 2;
    if (x == 0) x = 1;
    if (y == 0) y = 1;
    if (hand_layout_loaded == 1) {
      double scale = (page_bottom + toolbar_height) / 480.0;
      if (big_text != 1) scale /= 2;
      dc.stretch_bitmap(platform::rect_of_size(x, y, static_cast<int>(main.width() * scale),
                                               static_cast<int>(main.height() * scale)),
                        main, platform::Rect{0, 0, main.width(), main.height()});
    } else {
      dc.copy_bitmap(x, y, main.width(), main.height(), main, 0, 0);
    }
  }

  // The book's "tp" picture.
  const platform::Bitmap& top_picture = slot_picture(top_picture_slot);
  if (top_picture.valid() && table_box_flag) {
    dc.copy_bitmap(0, 0, top_picture.width(), top_picture.height(), top_picture, 0, 0);
    dc.select_pen(platform::solid_pen(1, black));
    dc.move_to(0, 0);
    dc.line_to(top_picture.width(), 0);
    dc.move_to(0, 0);
    dc.line_to(0, top_picture.height());
  }

  // The title, in big text only.
  if (big_text == 1 && (tu_flag == 1 || (title_banner_flag == 1 && tu_flag != -1))) {
    const platform::Bitmap& banner = slot_picture(chapter_picture_slot);
    if (banner.valid()) {
      dc.copy_bitmap(0, 0, banner.width(), banner.height(), banner, 0, 0);
      draw_banner_title(dc, banner);
    } else
      draw_title_box(dc, page_left, page_top, page_right, unit);
  }

  PagePainter painter(dc, std::max(0, start_offset));
  painter.paint_text();
}
