// The word flow of a page text: lays a marked-up text out word by word on a
// canvas, with its boxes, centred lines, pictures, diagrams and links.
//
// Invariants: the layout reads its text only below the source's length and
// never writes it; the hotspot table holds at most hotspot_slots links.
//
// Measuring and drawing share one flow. A measuring pass (the first pass of a
// box, or the measuring of a centred line) runs the same code with drawing
// and link recording off, then the saved state is put back and the same text
// is read again to draw it.
#pragma once

#include "lessons/page_markup.h"
#include "platform/canvas.h"

// What one paint lays out: its text, its font, its line height, where its
// page starts and how much of the text lies above it.
struct PageSource {
  const char* text = nullptr;
  int length = 0;
  const platform::Font* font = nullptr;  // null: the page's own font
  int line_height = 0;                   // 0: the line unit's
  int page_top = -1;                     // -1: the table window's page top
  int scroll = 0;                        // pixels of text above the page, left out
  bool links = true;                     // records the hotspots of the table window
  bool squeezed_diagrams = false;        // hand diagrams as the quiz panes draw them
};

// The page text of the table window: commentary_text up to its length.
PageSource page_text_source();

// The bevel of a box or the title box: two light-grey faces above and right.
void draw_bevel(platform::Canvas& dc, const platform::Rect& r, int b);

// The page rectangle and the values fixed for one paint.
struct PageGeometry {
  int left = 0, top = 0, right = 0, bottom = 0;
  int unit = 20;             // the lowered line unit
  int standard_height = 20;  // the line height of the standard font
  bool first_stop_banner = false;  // a chapter's first stop under its "ch" picture
};

// The line being laid out: the pen position, the margins and the line height.
struct LinePosition {
  int x = 0, y = 0;
  int left_margin = 0, right_margin = 0;
  int line_height = 20;
  int pending_diagram_bottom = 0;  // 0 none, else the y of the line after a diagram
};

// The font and colours in force.
struct TextStyle {
  const platform::Font* font = nullptr;
  platform::Colour text_colour = 0;
  platform::Colour highlight = 0;  // the fill of boxes and highlighted suit rows
};

// The link being laid out, and whether this paint records links at all.
struct LinkRun {
  int open = 0;  // 0 none, 1 opened, 2 its first word drawn
  bool record = true;
};

// What a box or a centred line saves and puts back.
struct SavedLayout {
  MarkupReader reader{nullptr, 0};
  LinePosition line;
  const platform::Font* font = nullptr;
  platform::Colour text_colour = 0;
  int link_open = 0;
  bool centring = false;
};

// Centred lines: each line is measured first, then drawn from the offset that
// centres it between the margins.
struct CentredLine {
  bool on = false;  // the ^- switch
  int state = 0;    // 0 none, 1 measuring, 2 drawing
  SavedLayout saved;
  int rightmost = 0;
  int words = 0;             // words measured on the line
  bool first_word = false;   // drawing: the line's first word is still to come
  MarkupReader before_item{nullptr, 0};  // the reader before the current item
};

// A box: a measuring pass finds its extent, then it is drawn and its content
// laid out again on it.
struct BoxLayout {
  int state = 0;  // 0 none, 1 measuring pass, 2 drawing pass
  SavedLayout saved;
  int top = -1;  // -1 not fixed yet
  int bottom = 0;
  int leftmost = 0, rightmost = 0;
  int start_y = 0;
  bool hand = false, auction = false;  // a diagram of that kind stood in it
};

// Hand layouts: the last box as a float the text flows beside.
struct FloatRegion {
  platform::Rect last_box{};
  int side = 0;  // 0 none, 1 box on the left (text right of it), 2 box on the right
};

class PagePainter {
 public:
  PagePainter(platform::Canvas& dc, int start_offset, const PageSource& source = page_text_source());
  void paint_text();
  // The y just below the last line laid out.
  int text_bottom() const { return line_.y + line_.line_height; }

 private:
  enum class Placement { lay, drop, stop };

  bool measuring() const { return box_.state == 1 || centre_.state == 1; }
  bool end_of_text();
  void handle(const MarkupItem& item);
  // Words.
  void handle_word(const MarkupItem& item);
  Placement place_word(const MarkupItem& item, int width);
  void lay_word(const MarkupItem& item, int width);
  void end_word(const MarkupItem& item);
  int measure(const char* text, int length);
  void draw_word(const MarkupItem& item);
  platform::Colour word_colour(const MarkupItem& item) const;
  void new_line();
  int line_right_limit() const;
  void track_extent(int left, int right);
  // Escapes.
  void clear_below();
  void draw_double_rule();
  void jump_to_row(int row);
  void toggle_centring();
  void set_text_colour(int value);
  void handle_style(const MarkupItem& item);
  void handle_script_font(int value);
  void draw_page_picture(int n);
  void draw_toolbar_picture(int n);
  void diagram(const MarkupItem& item);
  void record_diagram_in_box(bool hand, int left, int top, int right, int bottom);
  // Links.
  void open_hotspot(const MarkupItem& item);
  void close_open_hotspot(int end_offset);
  // Boxes and centred lines.
  SavedLayout save_layout() const;
  void restore_layout(const SavedLayout& saved);
  void open_box();
  void close_box();
  void draw_box();
  void make_float();
  void start_centred_line();
  void end_centre_measuring();

  platform::Canvas& dc_;
  const char* text_;
  int length_;
  MarkupReader reader_;
  bool squeezed_diagrams_ = false;

  PageGeometry page_;
  LinePosition line_;
  TextStyle style_;
  LinkRun link_;
  CentredLine centre_;
  BoxLayout box_;
  FloatRegion float_;
};
