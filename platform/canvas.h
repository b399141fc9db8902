// Drawing: 32-bit canvases (off-screen pictures, a window's picture, a printer
// page), bitmaps loaded from BMP bytes that keep their 8-bit index data, fonts,
// pens and brushes, text placed by the top of its character cell.
//
// Invariants: every copy is clipped to both surfaces; text bytes are decoded
// by the selected font's character set only where they are drawn or measured;
// a default-constructed Canvas, Bitmap or Font is "none" and drawing on or
// with it does nothing.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/text_encoding.h"
#include "platform/window.h"

namespace platform {

// ---- fonts -----------------------------------------------------------------
// The character sets (charset_*) are text_encoding.h's.

struct FontSpec {
  // Negative: character height in pixels (cell less internal leading);
  // positive: cell height; zero: a default height of 16 pixels of cell.
  int height = 0;
  int width = 0;        // average character width; 0 = natural
  int escapement = 0;   // rotation in tenths of a degree, counter-clockwise
  int weight = 400;     // 100..900; 0 = 400
  bool italic = false;
  bool underline = false;
  bool strike_out = false;
  int charset = charset_ansi;
  std::string face;     // "Arial", "Times New Roman", "Verdana", "Symbol", ...
};

struct FontImpl;
class Font {
 public:
  Font() = default;
  explicit Font(const FontSpec& spec);
  bool valid() const { return impl_ != nullptr; }
  const FontSpec& spec() const;
  std::shared_ptr<FontImpl> impl_;
};

struct TextMetrics {
  int height = 0;            // cell height = ascent + descent
  int ascent = 0;
  int descent = 0;
  int internal_leading = 0;  // cell height less the character height
  int external_leading = 0;
  int average_char_width = 0;
  int max_char_width = 0;
};

// ---- pens and brushes ------------------------------------------------------
enum class PenStyle { solid, dash, dot, none };
struct Pen {
  PenStyle style = PenStyle::solid;
  int width = 1;
  Colour colour = rgb(0, 0, 0);
};
inline Pen solid_pen(int width, Colour colour) { return Pen{PenStyle::solid, width, colour}; }
inline Pen null_pen() { return Pen{PenStyle::none, 0, 0}; }

struct Brush {
  bool hollow = false;  // draws no fill
  Colour colour = rgb(255, 255, 255);
};
inline Brush solid_brush(Colour colour) { return Brush{false, colour}; }
inline Brush hollow_brush() { return Brush{true, 0}; }

// ---- bitmaps ---------------------------------------------------------------
struct BitmapImpl;
// A picture: 8-bit indexed with a 256-entry palette (1-, 4- and 8-bit BMPs)
// or 32-bit (24-bit BMPs and pictures made here). Rows are top-down.
class Bitmap {
 public:
  Bitmap() = default;
  static Bitmap create(int width, int height, Colour fill = rgb(0, 0, 0));
  static Bitmap create_indexed(int width, int height, const std::array<Colour, 256>& palette);
  bool valid() const { return impl_ != nullptr; }
  int width() const;
  int height() const;
  int source_bits() const;  // bit depth of the BMP it came from (32 for created)
  bool indexed() const;
  // Index data (only for indexed bitmaps): row y, width() bytes. Writing
  // through it changes the picture.
  std::uint8_t* index_row(int y);
  const std::uint8_t* index_row(int y) const;
  std::array<Colour, 256>& palette();
  const std::array<Colour, 256>& palette() const;
  int palette_used() const;  // used-colour count from the file (0 if none given)
  Colour pixel(int x, int y) const;
  void set_pixel(int x, int y, Colour colour);  // 32-bit bitmaps only
  // Independent copy.
  Bitmap clone() const;
  std::shared_ptr<BitmapImpl> impl_;
};

// Reads a BMP file's bytes (header, colour table, bits; 1, 4, 8 and 24 bits,
// bottom-up or top-down, padded rows). Invalid or truncated data: no bitmap.
Bitmap load_bmp(const std::vector<std::uint8_t>& bytes);
Bitmap load_bmp_file(const std::filesystem::path& path);
// The same from a packed picture without the 14-byte file header (info
// header, colour table, bits), as resources and packs may hold them.
Bitmap load_packed_dib(const std::vector<std::uint8_t>& bytes);
// Mask for masked copies: white where the pixel has index `key_index` (indexed
// bitmaps) or colour `key` (others), black elsewhere.
Bitmap make_mask_from_index(const Bitmap& picture, int key_index);
Bitmap make_mask_from_colour(const Bitmap& picture, Colour key);
bool save_bitmap_png(const Bitmap& bitmap, const std::filesystem::path& path);
// Writes the bitmap as a bottom-up BMP: 8 bits with its palette when it is
// indexed, else 24 bits; false when it cannot be written.
bool save_bitmap_bmp(const Bitmap& bitmap, const std::filesystem::path& path);

// ---- canvases --------------------------------------------------------------
// How a copy combines source S with destination D.
enum class RasterOp {
  copy,    // S
  and_op,  // S & D (masks: white keeps, black clears)
  or_op,   // S | D (picture over a cleared hole)
  xor_op,  // S ^ D
};

enum class BackgroundMode { transparent, opaque };

// draw_text format flags (the original platform's values).
constexpr unsigned text_left = 0x0000;
constexpr unsigned text_top = 0x0000;
constexpr unsigned text_center = 0x0001;
constexpr unsigned text_right = 0x0002;
constexpr unsigned text_vcenter = 0x0004;  // with text_single_line
constexpr unsigned text_bottom = 0x0008;   // with text_single_line
constexpr unsigned text_word_break = 0x0010;
constexpr unsigned text_single_line = 0x0020;
constexpr unsigned text_expand_tabs = 0x0040;
constexpr unsigned text_no_clip = 0x0100;
constexpr unsigned text_calc_rect = 0x0400;  // measure only: sets the rectangle's right/bottom
constexpr unsigned text_no_prefix = 0x0800;  // '&' is drawn as it stands (always so here)

struct CanvasImpl;
class Canvas {
 public:
  Canvas() = default;
  // An off-screen 32-bit picture, black.
  static Canvas create(int width, int height);
  // A canvas drawing on a copy of a bitmap (e.g. to compose pictures).
  static Canvas of_bitmap(const Bitmap& bitmap);
  bool valid() const { return impl_ != nullptr; }
  int width() const;
  int height() const;

  // Selected objects; each call returns nothing (the caller keeps its own).
  void select_pen(const Pen& pen);
  void select_brush(const Brush& brush);
  void select_font(const Font& font);
  const Font& font() const;
  void set_text_colour(Colour colour);
  Colour text_colour() const;
  void set_background_mode(BackgroundMode mode);
  void set_background_colour(Colour colour);
  // Drawing is limited to this rectangle until clear_clip.
  void set_clip(const Rect& area);
  void clear_clip();

  // Fills without outline (right/bottom exclusive).
  void fill_rect(const Rect& area, const Brush& brush);
  void fill_rect(const Rect& area, Colour colour);
  // Outline with the pen, inside with the brush; the outline lies within area.
  void rectangle(const Rect& area);
  void round_rect(const Rect& area, int corner_width, int corner_height);
  void ellipse(const Rect& area);
  void polygon(const Point* points, int count);
  void move_to(int x, int y);
  void line_to(int x, int y);  // draws to (x, y) excluding the end point
  void set_pixel(int x, int y, Colour colour);
  Colour pixel(int x, int y) const;

  // Text by the top-left of its first cell.
  void text_out(int x, int y, std::string_view bytes);
  // Text in a rectangle; returns the height of the text. With text_calc_rect
  // nothing is drawn and area's right (single line) and bottom are set.
  int draw_text(std::string_view bytes, Rect& area, unsigned format);
  Size text_extent(std::string_view bytes) const;
  TextMetrics text_metrics() const;

  // Copies (clipped to both surfaces).
  void copy_from(int x, int y, int width, int height, const Canvas& source, int source_x, int source_y,
                 RasterOp op = RasterOp::copy);
  void copy_bitmap(int x, int y, int width, int height, const Bitmap& source, int source_x, int source_y,
                   RasterOp op = RasterOp::copy);
  void stretch_bitmap(const Rect& destination, const Bitmap& source, const Rect& source_area,
                      RasterOp op = RasterOp::copy);
  // A masked copy in one pass: the destination kept where the mask is white,
  // then the picture laid over it (the same as an and_op copy of the mask
  // followed by an or_op copy of the picture). Both share source_x, source_y.
  void copy_bitmap_masked(int x, int y, int width, int height, const Bitmap& picture, const Bitmap& mask,
                          int source_x, int source_y);
  void stretch_from(const Rect& destination, const Canvas& source, const Rect& source_area,
                    RasterOp op = RasterOp::copy);
  // Save and restore a rectangle (under a flying card).
  Bitmap save_rect(const Rect& area) const;
  void restore_rect(const Bitmap& saved, int x, int y);
  // The whole picture as a 32-bit bitmap.
  Bitmap to_bitmap() const;
  bool save_png(const std::filesystem::path& path) const;

  std::shared_ptr<CanvasImpl> impl_;
};

// ---- window painting -------------------------------------------------------
// In the procedure's msg_paint: begin_paint gives the canvas of the window's
// picture and the area to paint; end_paint validates and shows it.
struct PaintSession {
  Canvas canvas;
  Rect area;
};
PaintSession begin_paint(WindowHandle window);
void end_paint(WindowHandle window, PaintSession& session);

// Drawing straight into the window outside a paint (card flights): the canvas
// of the window's picture; flush_window_canvas shows the area at once.
Canvas window_canvas(WindowHandle window);
void flush_window_canvas(WindowHandle window, const Rect* area = nullptr);

}  // namespace platform
