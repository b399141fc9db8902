// Canvases, fonts, bitmaps and window painting on Qt's raster engine.
// Shapes are drawn without anti-aliasing (as the original platform draws
// them); copies between pictures are done by our own row loops so that the
// raster operations and the clipping are exact.
#include "platform/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/application.h"
#include "platform/bmp_decode.h"
#include "platform/files.h"
#include "platform/text_encoding.h"
#include "platform/window_internal.h"

namespace platform {

// ---- fonts -------------------------------------------------------------------
// A line of text shaped once and kept with its font: pages and tables draw
// the same words on every paint, and shaping is most of the cost of drawing.
struct ShapedLine {
  QList<QGlyphRun> runs;
  qreal ascent = 0;  // the layout's baseline below its top
  int advance = 0;   // as QFontMetrics gives it
};

// Holds all that a Font works out once: the request, the Qt font fitted to it, and the metrics.
// The cache of shaped lines is mutable because the drawing code reaches this record through a
// const pointer and still has to fill it.
struct FontImpl {
  FontSpec spec;
  QFont qfont;
  // The character height without internal leading; the cell height, ascent plus descent, is in
  // metrics.height.
  int pixel_size = 16;  // character height
  TextMetrics metrics;
  // Keyed by the bytes drawn (the charset is the font's); emptied when full.
  mutable std::unordered_map<std::string, ShapedLine> shaped;
};

namespace {

// The Japanese faces, also by their full-width names in Shift-JIS
// ("ＭＳ Ｐゴシック", "ＭＳ ゴシック"), are the IPA fonts of the same kind.
QString japanese_family_of(const std::string& face) {
  // The Shift-JIS names are compared byte for byte before any lower-casing: a second byte such as
  // 0x53 is also the ASCII letter 'S', and folding it to 0x73 would break the match.
  if (face == "\x82\x6C\x82\x72 \x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E") return "IPAPGothic";
  if (face == "\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E") return "IPAGothic";
  std::string lower;
  for (char c : face) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "ms pgothic") return "IPAPGothic";
  if (lower == "ms gothic") return "IPAGothic";
  // An empty result tells family_of to go on with its own table of names.
  return {};
}

// The first match wins: the Japanese faces, then the symbol charset whatever the face is called,
// then the usual Windows faces by lower-cased name. A face found in none of these goes to Qt with
// its spelling unchanged.
QString family_of(const FontSpec& spec) {
  if (QString japanese = japanese_family_of(spec.face); !japanese.isEmpty()) return japanese;
  std::string face;
  for (char c : spec.face) face += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (spec.charset == charset_symbol || face == "symbol") return "DejaVu Sans";
  if (face == "arial" || face.empty() || face == "ms sans serif" || face == "helvetica") return "Liberation Sans";
  if (face == "times new roman" || face == "times") return "Liberation Serif";
  if (face == "courier new" || face == "courier") return "Liberation Mono";
  if (face == "verdana" || face == "tahoma") return "DejaVu Sans";
  return QString::fromStdString(spec.face);
}

// Qt's metrics overflow for characters much taller than this; no text comes
// near it, so a taller request (from a content file) is drawn at this size.
constexpr int largest_pixel_size = 8192;

// Both the size probes and the final font come from here, so a size measured in the Font
// constructor is measured with the same weight, style and hinting that will be drawn.
QFont make_qfont(const FontSpec& spec, int pixel_size) {
  QFont f(family_of(spec));
  f.setPixelSize(std::max(pixel_size, 1));
  // A weight of 0 means "not given" and becomes the normal 400; others are held to 100..900, so
  // 950 becomes 900.
  f.setWeight(static_cast<QFont::Weight>(std::clamp(spec.weight == 0 ? 400 : spec.weight, 100, 900)));
  f.setItalic(spec.italic);
  f.setUnderline(spec.underline);
  f.setStrikeOut(spec.strike_out);
  // Without kerning a letter's advance does not depend on its neighbour, which matters where
  // draw_text measures the text before a marked letter to place its underline.
  f.setKerning(false);
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setStyleStrategy(QFont::PreferDefault);
  return f;
}

// Leading is left out, as in metrics.height, so the cell the constructor fits is the same height
// that lines are later spaced by.
int cell_of(const QFont& f) {
  QFontMetrics m(f);
  return m.ascent() + m.descent();
}

// Built on first use and not at program load, since Qt fonts need the application object to exist
// before they can be measured.
const Font& default_font() {
  static Font f = [] {
    FontSpec s;
    s.face = "Arial";
    s.height = -13;
    s.weight = 400;
    return Font(s);
  }();
  return f;
}

}  // namespace

// The sign of the height picks its meaning, as in a Windows font request: negative is the
// character height, positive is the height of the whole cell, and 0 takes the default of 13
// pixels.
Font::Font(const FontSpec& spec) : impl_(std::make_shared<FontImpl>()) {
  impl_->spec = spec;
  int px = 13;
  if (spec.height < 0) {
    // The limit is tested before the sign is turned, so even the lowest int, which has no positive
    // counterpart, is never negated.
    px = spec.height < -largest_pixel_size ? largest_pixel_size : -spec.height;
  } else if (spec.height > 0) {
    // The cell height is given: find the character height whose cell fits.
    const int probe_cell = cell_of(make_qfont(spec, 100));
    // Scales from a probe at 100 pixels: if its cell is 115 high, a wanted cell of 16 gives 13.9,
    // so 13. Rounding and hinting make this only nearly right, so the two loops below step down
    // while the cell is too high, then up while the next size still fits.
    const double estimate = probe_cell > 0 ? spec.height * 100.0 / probe_cell : spec.height;
    // Clamped while still a double, so that a huge request cannot leave the range of int in the
    // cast.
    px = static_cast<int>(std::clamp(estimate, 1.0, static_cast<double>(largest_pixel_size)));
    while (px > 1 && cell_of(make_qfont(spec, px)) > spec.height) --px;
    while (px < largest_pixel_size && cell_of(make_qfont(spec, px + 1)) <= spec.height) ++px;
  }
  impl_->pixel_size = px;
  impl_->qfont = make_qfont(spec, px);
  if (spec.width > 0) {
    // A given average character width narrows or widens the face.
    const int natural = QFontMetrics(impl_->qfont).averageCharWidth();
    // Stretch is a percentage of the natural width: 8 wanted where 6 is natural gives 133. The
    // product is taken in 64 bits, and 1 to 4000 is the range Qt accepts. A natural width of 0
    // leaves the face as it is.
    if (natural > 0)
      impl_->qfont.setStretch(static_cast<int>(std::clamp(spec.width * 100LL / natural, 1LL, 4000LL)));
  }
  // Measured only after the stretch is set, so the reported widths are those of the narrowed or
  // widened face.
  QFontMetrics m(impl_->qfont);
  TextMetrics& t = impl_->metrics;
  t.ascent = m.ascent();
  t.descent = m.descent();
  t.height = t.ascent + t.descent;
  // The part of the cell above the character height; held at 0 for a face whose cell is smaller
  // than its pixel size.
  t.internal_leading = std::max(0, t.height - px);
  t.external_leading = std::max(0, m.leading());
  t.average_char_width = m.averageCharWidth();
  t.max_char_width = m.maxWidth();
}

// The reference points into the font's shared record, or to an empty static spec when the font
// holds none, so a caller can read it without a check.
const FontSpec& Font::spec() const {
  static const FontSpec none;
  return impl_ ? impl_->spec : none;
}

// ---- bitmaps -----------------------------------------------------------------
struct BitmapImpl {
  int width = 0;
  int height = 0;
  // Decides where the pixels live: for an indexed bitmap index and palette are the master and
  // image is derived from them; otherwise image is the master and the other two are not drawn
  // from.
  bool indexed = false;
  // The depth the picture came with, kept for reporting; it does not tell how the pixels are
  // stored here.
  int source_bits = 32;
  int palette_used = 0;
  // One byte per pixel whatever the file's depth, top row first, rows of exactly width bytes with
  // no padding.
  std::vector<std::uint8_t> index;
  std::array<Colour, 256> palette{};
  QImage image;  // 32-bit picture; for indexed bitmaps rebuilt when dirty
  // Set when the indices or the palette may have changed since image was built. It has no effect
  // on a bitmap that is not indexed.
  bool dirty = true;

  // The way to reach an indexed bitmap's colours as a 32-bit image. The rebuild waits until
  // someone asks, so many changes to rows or palette cost one conversion.
  const QImage& picture() {
    if (indexed && dirty) {
      // Allocated at the first rebuild and written over by later ones.
      if (image.isNull()) image = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
      for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::uint8_t* row = index.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
          Colour c = palette[row[x]];
          line[x] = qRgb(red_of(c), green_of(c), blue_of(c));
        }
      }
      dirty = false;
    }
    return image;
  }
};

namespace {
inline QRgb qrgb_of(Colour c) { return qRgb(red_of(c), green_of(c), blue_of(c)); }
inline Colour colour_of(QRgb q) { return rgb(qRed(q), qGreen(q), qBlue(q)); }
inline QColor qcolor_of(Colour c) { return QColor(red_of(c), green_of(c), blue_of(c)); }

// The conversion to RGB32 is required, not cosmetic: the row loops in this code read and write
// scan lines as arrays of QRgb.
std::shared_ptr<BitmapImpl> bitmap_of_image(const QImage& image) {
  auto b = std::make_shared<BitmapImpl>();
  b->width = image.width();
  b->height = image.height();
  b->image = image.convertToFormat(QImage::Format_RGB32);
  b->dirty = false;
  return b;
}
}  // namespace

Bitmap Bitmap::create(int width, int height, Colour fill) {
  // A size outside 1..32768 gives a bitmap without a record, which callers detect with valid().
  if (width <= 0 || height <= 0 || width > 32768 || height > 32768) return {};
  Bitmap b;
  b.impl_ = std::make_shared<BitmapImpl>();
  b.impl_->width = width;
  b.impl_->height = height;
  b.impl_->image = QImage(width, height, QImage::Format_RGB32);
  b.impl_->image.fill(qcolor_of(fill));
  b.impl_->dirty = false;
  return b;
}

// Every pixel starts as index 0. No image is made here; the dirty flag is still at its initial
// true, so picture() builds it on first use.
Bitmap Bitmap::create_indexed(int width, int height, const std::array<Colour, 256>& palette) {
  if (width <= 0 || height <= 0 || width > 32768 || height > 32768) return {};
  Bitmap b;
  b.impl_ = std::make_shared<BitmapImpl>();
  b.impl_->width = width;
  b.impl_->height = height;
  b.impl_->indexed = true;
  b.impl_->source_bits = 8;
  b.impl_->palette = palette;
  b.impl_->index.assign(static_cast<std::size_t>(width) * height, 0);
  return b;
}

int Bitmap::width() const { return impl_ ? impl_->width : 0; }
int Bitmap::height() const { return impl_ ? impl_->height : 0; }
int Bitmap::source_bits() const { return impl_ ? impl_->source_bits : 0; }
bool Bitmap::indexed() const { return impl_ && impl_->indexed; }

// Handing out a writable row marks the picture stale at once, since the writes themselves are not
// seen. Ask for the row again before writing after a draw: a pointer kept from earlier would
// change the indices without another rebuild.
std::uint8_t* Bitmap::index_row(int y) {
  if (!indexed() || y < 0 || y >= impl_->height) return nullptr;
  impl_->dirty = true;
  return impl_->index.data() + static_cast<std::size_t>(y) * impl_->width;
}

// Reading through a const bitmap leaves the dirty flag alone, so it costs no rebuild.
const std::uint8_t* Bitmap::index_row(int y) const {
  if (!indexed() || y < 0 || y >= impl_->height) return nullptr;
  return impl_->index.data() + static_cast<std::size_t>(y) * impl_->width;
}

// Like the writable index_row, this marks the picture stale when called, so palette changes show
// at the next draw provided the reference is fetched afresh for them.
std::array<Colour, 256>& Bitmap::palette() {
  static std::array<Colour, 256> none{};
  if (!impl_) return none;
  impl_->dirty = true;
  return impl_->palette;
}

const std::array<Colour, 256>& Bitmap::palette() const {
  static const std::array<Colour, 256> none{};
  return impl_ ? impl_->palette : none;
}

int Bitmap::palette_used() const { return impl_ ? impl_->palette_used : 0; }

// Indexed pixels are looked up in the palette directly, without building the image. A position
// outside gives 0, which a caller cannot tell from a pixel of that value.
Colour Bitmap::pixel(int x, int y) const {
  if (!impl_ || x < 0 || y < 0 || x >= impl_->width || y >= impl_->height) return 0;
  if (impl_->indexed) return impl_->palette[impl_->index[static_cast<std::size_t>(y) * impl_->width + x]];
  return colour_of(impl_->image.pixel(x, y));
}

// Indexed bitmaps are left alone, because their image is only derived and the next rebuild would
// overwrite the pixel; change them through index_row.
void Bitmap::set_pixel(int x, int y, Colour colour) {
  if (!impl_ || impl_->indexed || x < 0 || y < 0 || x >= impl_->width || y >= impl_->height) return;
  impl_->image.setPixel(x, y, qrgb_of(colour));
}

Bitmap Bitmap::clone() const {
  Bitmap b;
  if (!impl_) return b;
  // Copying the record duplicates the index vector and the palette, but a copied QImage still
  // shares its pixels, so the next line gives the clone its own.
  b.impl_ = std::make_shared<BitmapImpl>(*impl_);
  b.impl_->image = impl_->image.copy();
  return b;
}

namespace {

// The decoded picture as a bitmap of the window system.
Bitmap bitmap_of(const DecodedBmp& d) {
  Bitmap out;
  if (d.indexed) {
    // The decoder's longest side, 16384, lies within the 32768 that create_indexed and create
    // accept, so no decoded picture is refused for being too large.
    out = Bitmap::create_indexed(d.width, d.height, d.palette);
    out.impl_->palette_used = d.palette_used;
    // Replaces the 8 set by create_indexed with the file's own depth, for instance 1 or 4; storage
    // stays at one byte per pixel.
    out.impl_->source_bits = d.bits;
    for (int y = 0; y < d.height; ++y)
      std::memcpy(out.index_row(y), &d.indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(d.width)],
                  static_cast<std::size_t>(d.width));
    return out;
  }
  out = Bitmap::create(d.width, d.height);
  out.impl_->source_bits = d.bits;
  for (int y = 0; y < d.height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.impl_->image.scanLine(y));
    const Colour* row = &d.colours[static_cast<std::size_t>(y) * static_cast<std::size_t>(d.width)];
    for (int x = 0; x < d.width; ++x) line[x] = qRgb(red_of(row[x]), green_of(row[x]), blue_of(row[x]));
  }
  return out;
}

}  // namespace

Bitmap load_bmp(const std::vector<std::uint8_t>& bytes) {
  DecodedBmp d;
  if (bytes.empty() || !decode_bmp_file(bytes.data(), bytes.size(), d)) return {};
  return bitmap_of(d);
}

Bitmap load_packed_dib(const std::vector<std::uint8_t>& bytes) {
  DecodedBmp d;
  // A packed bitmap has no file header: its info header starts at offset 0, and the 0 for the
  // pixels means "right after the colour table".
  if (bytes.empty() || !decode_dib(bytes.data(), bytes.size(), 0, 0, d)) return {};
  return bitmap_of(d);
}

Bitmap load_bmp_file(const std::filesystem::path& path) {
  std::vector<std::uint8_t> bytes;
  if (!read_whole_path(path, bytes)) return {};
  return load_bmp(bytes);
}

// The mask is white where the picture is see-through and black where it shows, the form
// copy_bitmap_masked expects. On an indexed picture the index itself is compared, so another entry
// with the same colour stays visible. A key outside 0..255 matches nothing and leaves the mask
// black.
Bitmap make_mask_from_index(const Bitmap& picture, int key_index) {
  if (!picture.valid()) return {};
  Bitmap mask = Bitmap::create(picture.width(), picture.height(), rgb(0, 0, 0));
  for (int y = 0; y < picture.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(mask.impl_->image.scanLine(y));
    if (picture.indexed()) {
      const std::uint8_t* row = picture.index_row(y);
      for (int x = 0; x < picture.width(); ++x)
        if (row[x] == key_index) line[x] = qRgb(255, 255, 255);
    } else if (key_index >= 0 && key_index < 256) {
      const Colour key = picture.palette()[static_cast<std::size_t>(key_index)];
      for (int x = 0; x < picture.width(); ++x)
        if (picture.pixel(x, y) == key) line[x] = qRgb(255, 255, 255);
    }
  }
  return mask;
}

// Compares colours, not indices: if entries 3 and 7 of a palette hold the same colour, pixels of
// both become white, where make_mask_from_index would pick just one of them.
Bitmap make_mask_from_colour(const Bitmap& picture, Colour key) {
  if (!picture.valid()) return {};
  Bitmap mask = Bitmap::create(picture.width(), picture.height(), rgb(0, 0, 0));
  for (int y = 0; y < picture.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(mask.impl_->image.scanLine(y));
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) == key) line[x] = qRgb(255, 255, 255);
  }
  return mask;
}

bool save_bitmap_png(const Bitmap& bitmap, const std::filesystem::path& path) {
  if (!bitmap.valid()) return false;
  // Going through picture() brings an indexed bitmap's image up to date before it is written.
  return bitmap.impl_->picture().save(QString::fromStdString(path.string()), "PNG");
}

// ---- canvases ----------------------------------------------------------------
struct CanvasImpl {
  // The canvas's own pixels, used only while window is null.
  QImage own;
  WindowRecord* window = nullptr;  // a window's picture, when set
  Pen pen;
  Brush brush;
  // May be unset; text code goes through current_font(), which then supplies the default.
  Font font;
  Colour text_colour = rgb(0, 0, 0);
  BackgroundMode background_mode = BackgroundMode::opaque;
  Colour background_colour = rgb(255, 255, 255);
  Point position;
  bool clipped = false;
  Rect clip;

  // Drawing code gets its target here on each call and does nothing on null, so a canvas that
  // outlives its window turns harmlessly idle. The alive flag is read from the record, which must
  // therefore stay allocated as long as the canvas points to it.
  QImage* image() {
    if (window) return window->alive ? &window->picture : nullptr;
    return own.isNull() ? nullptr : &own;
  }
  // The part that may be written: the picture, narrowed by the clip if one is set. The row loops
  // rely on it to stay inside the scan lines, since no QPainter checks them.
  Rect bounds() {
    QImage* i = image();
    if (!i) return {};
    Rect all{0, 0, i->width(), i->height()};
    return clipped ? intersect(all, clip) : all;
  }
  const Font& current_font() const { return font.valid() ? font : default_font(); }
};

namespace {

// A painter on the canvas with its clip and without anti-aliasing.
struct CanvasPainter {
  // Without an image the painter is never begun, so a caller must test the object before it uses
  // painter.
  explicit CanvasPainter(CanvasImpl& c) : image(c.image()) {
    if (!image) return;
    painter.begin(image);
    if (c.clipped) painter.setClipRect(QRect(c.clip.left, c.clip.top, c.clip.width(), c.clip.height()));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
  }
  explicit operator bool() const { return image != nullptr; }
  QImage* image;
  QPainter painter;
};

QPen qpen_of(const Pen& pen) {
  if (pen.style == PenStyle::none) return QPen(Qt::NoPen);
  QPen p(qcolor_of(pen.colour));
  // Qt would take width 0 as a special cosmetic pen; here 0 means one ordinary pixel.
  p.setWidth(std::max(pen.width, 1));
  p.setJoinStyle(Qt::MiterJoin);
  p.setCapStyle(Qt::SquareCap);
  if (pen.style == PenStyle::dash) p.setStyle(Qt::DashLine);
  if (pen.style == PenStyle::dot) p.setStyle(Qt::DotLine);
  return p;
}

QBrush qbrush_of(const Brush& brush) { return brush.hollow ? QBrush(Qt::NoBrush) : QBrush(qcolor_of(brush.colour)); }

// A rectangle for an outlined shape, so that the outline lies inside `area`.
QRectF outline_rect(const Rect& area, const Pen& pen) {
  // Qt centres a pen on the path, so the path is moved in by half the pen. For an area of 0..10
  // and a pen of 2 the path runs 1..9 and the ink covers exactly 0..10. Without a pen the path is
  // the area itself.
  const double w = pen.style == PenStyle::none ? 0.0 : std::max(pen.width, 1);
  return QRectF(area.left + w / 2.0, area.top + w / 2.0, area.width() - w, area.height() - w);
}

// Combines one row of `count` source pixels into the destination.
void combine_row(QRgb* d, const QRgb* s, int count, RasterOp op) {
  // RGB32 pixels must keep 0xFF in the top byte, so each operation sets it again. XOR needs this
  // most, as combining two opaque pixels would clear it.
  constexpr QRgb opaque = 0xFF000000u;
  switch (op) {
    case RasterOp::copy:
      for (int i = 0; i < count; ++i) d[i] = s[i] | opaque;
      break;
    case RasterOp::and_op:
      for (int i = 0; i < count; ++i) d[i] = (d[i] & (s[i] | opaque)) | opaque;
      break;
    case RasterOp::or_op:
      for (int i = 0; i < count; ++i) d[i] = d[i] | s[i] | opaque;
      break;
    case RasterOp::xor_op:
      for (int i = 0; i < count; ++i) d[i] = (d[i] ^ (s[i] | opaque)) | opaque;
      break;
  }
}

// Copies with a raster operation, clipped to both pictures and to the
// destination's clip rectangle. Without `stretch` the source's top-left is
// (src_x0, src_y0); with it, `src_area` is scaled onto `target`.
void blit(CanvasImpl& dst, const Rect& target, const QImage& src, RasterOp op, int src_x0, int src_y0, bool stretch,
          const Rect& src_area) {
  QImage* image = dst.image();
  if (!image) return;
  // From here on area holds only pixels that may be written, while target stays whole as the
  // origin for the source positions.
  Rect area = intersect(target, dst.bounds());
  if (area.empty()) return;
  const int src_w = src.width(), src_h = src.height();
  if (!stretch) {
    // Source pixel (x + dx, y + dy) lands on (x, y): keep the area where it exists.
    const int dx = src_x0 - target.left, dy = src_y0 - target.top;
    // For a target starting at column 10 and a source 20 wide read from column 0, dx is -10 and
    // the kept columns are 10..30, so column 10 reads source column 0. This also cuts off a
    // negative source start.
    area = intersect(area, Rect{-dx, -dy, src_w - dx, src_h - dy});
    if (area.empty()) return;
    for (int y = area.top; y < area.bottom; ++y) {
      QRgb* d = reinterpret_cast<QRgb*>(image->scanLine(y)) + area.left;
      const QRgb* s = reinterpret_cast<const QRgb*>(src.constScanLine(y + dy)) + (area.left + dx);
      combine_row(d, s, area.width(), op);
    }
    return;
  }
  std::vector<QRgb> row(static_cast<std::size_t>(area.width()));
  for (int y = area.top; y < area.bottom; ++y) {
    // Nearest sample: a 50 high source on a 100 high target gives row 51 the source row 25.
    // Counting from target and not from the clipped area keeps the samples the same however much
    // is clipped. The product is taken in 64 bits, and the callers have refused empty targets, so
    // the divisor is not 0.
    const int sy =
        src_area.top + static_cast<int>((static_cast<long long>(y - target.top) * src_area.height()) / target.height());
    // Rows that fall outside the source leave the destination as it was; columns are handled the
    // same way below.
    if (sy < 0 || sy >= src_h) continue;
    const QRgb* s = reinterpret_cast<const QRgb*>(src.constScanLine(sy));
    QRgb* d = reinterpret_cast<QRgb*>(image->scanLine(y));
    // The source column grows with x, so the samples inside the source form one run.
    int first = area.right, last = area.left;
    for (int x = area.left; x < area.right; ++x) {
      const int sx =
          src_area.left + static_cast<int>((static_cast<long long>(x - target.left) * src_area.width()) / target.width());
      if (sx < 0 || sx >= src_w) continue;
      // Samples are gathered in a row buffer first, so the raster operations stay in combine_row
      // alone and see one source pixel for each destination pixel.
      row[static_cast<std::size_t>(x - area.left)] = s[sx];
      first = std::min(first, x);
      last = x + 1;
    }
    if (first < last) combine_row(d + first, row.data() + (first - area.left), last - first, op);
  }
}

}  // namespace

// A refused size gives a canvas without a record; its drawing methods then do nothing and its
// width and height are 0.
Canvas Canvas::create(int width, int height) {
  Canvas c;
  if (width <= 0 || height <= 0 || width > 32768 || height > 32768) return c;
  c.impl_ = std::make_shared<CanvasImpl>();
  c.impl_->own = QImage(width, height, QImage::Format_RGB32);
  c.impl_->own.fill(Qt::black);
  return c;
}

Canvas Canvas::of_bitmap(const Bitmap& bitmap) {
  Canvas c;
  if (!bitmap.valid()) return c;
  c.impl_ = std::make_shared<CanvasImpl>();
  // The pixels are copied, so drawing on the canvas does not reach the bitmap; to_bitmap brings
  // the result back as a new one.
  c.impl_->own = bitmap.impl_->picture().copy();
  return c;
}

int Canvas::width() const {
  QImage* i = impl_ ? impl_->image() : nullptr;
  return i ? i->width() : 0;
}

int Canvas::height() const {
  QImage* i = impl_ ? impl_->image() : nullptr;
  return i ? i->height() : 0;
}

void Canvas::select_pen(const Pen& pen) { if (impl_) impl_->pen = pen; }
void Canvas::select_brush(const Brush& brush) { if (impl_) impl_->brush = brush; }
void Canvas::select_font(const Font& font) { if (impl_) impl_->font = font; }
const Font& Canvas::font() const { return impl_ ? impl_->current_font() : default_font(); }
void Canvas::set_text_colour(Colour colour) { if (impl_) impl_->text_colour = colour; }
Colour Canvas::text_colour() const { return impl_ ? impl_->text_colour : 0; }
void Canvas::set_background_mode(BackgroundMode mode) { if (impl_) impl_->background_mode = mode; }
void Canvas::set_background_colour(Colour colour) { if (impl_) impl_->background_colour = colour; }

// The new clip replaces the old one and is not intersected with it, so code that narrows a clip
// for a while has to set the former one again.
void Canvas::set_clip(const Rect& area) {
  if (!impl_) return;
  impl_->clipped = true;
  impl_->clip = area;
}

void Canvas::clear_clip() { if (impl_) impl_->clipped = false; }

void Canvas::fill_rect(const Rect& area, const Brush& brush) {
  if (!impl_ || brush.hollow) return;
  fill_rect(area, brush.colour);
}

// Writes the scan lines directly; the intersection with bounds() is what applies the clip here.
void Canvas::fill_rect(const Rect& area, Colour colour) {
  if (!impl_) return;
  QImage* image = impl_->image();
  if (!image) return;
  Rect r = intersect(area, impl_->bounds());
  const QRgb c = qrgb_of(colour);
  for (int y = r.top; y < r.bottom; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image->scanLine(y));
    std::fill(line + r.left, line + r.right, c);
  }
}

void Canvas::rectangle(const Rect& area) {
  if (!impl_ || area.empty()) return;
  // Without a pen there is no outline to leave room for, so the brush fills the whole area.
  if (impl_->pen.style == PenStyle::none) {
    fill_rect(area, impl_->brush);
    return;
  }
  CanvasPainter p(*impl_);
  if (!p) return;
  // Fill, then outline inside the rectangle.
  if (!impl_->brush.hollow) {
    // The fill is inset by the full pen width: a 10 by 10 area with a pen of 2 gets a 6 by 6
    // interior, and the outline covers the rest.
    const int w = std::max(impl_->pen.width, 1);
    p.painter.fillRect(QRect(area.left + w, area.top + w, area.width() - 2 * w, area.height() - 2 * w),
                       qcolor_of(impl_->brush.colour));
  }
  p.painter.setPen(qpen_of(impl_->pen));
  // The interior is already filled, so drawRect must add the outline alone.
  p.painter.setBrush(Qt::NoBrush);
  p.painter.drawRect(outline_rect(area, impl_->pen));
}

void Canvas::round_rect(const Rect& area, int corner_width, int corner_height) {
  if (!impl_ || area.empty()) return;
  CanvasPainter p(*impl_);
  if (!p) return;
  p.painter.setPen(qpen_of(impl_->pen));
  p.painter.setBrush(qbrush_of(impl_->brush));
  // The arguments are the full width and height of the corner ellipse while Qt wants radii, hence
  // the halves: 16 becomes 8.
  p.painter.drawRoundedRect(outline_rect(area, impl_->pen), corner_width / 2.0, corner_height / 2.0,
                            Qt::AbsoluteSize);
}

void Canvas::ellipse(const Rect& area) {
  if (!impl_ || area.empty()) return;
  CanvasPainter p(*impl_);
  if (!p) return;
  p.painter.setPen(qpen_of(impl_->pen));
  p.painter.setBrush(qbrush_of(impl_->brush));
  p.painter.drawEllipse(outline_rect(area, impl_->pen));
}

void Canvas::polygon(const Point* points, int count) {
  if (!impl_ || !points || count < 2) return;
  CanvasPainter p(*impl_);
  if (!p) return;
  QPolygon poly;
  for (int i = 0; i < count; ++i) poly << QPoint(points[i].x, points[i].y);
  p.painter.setPen(qpen_of(impl_->pen));
  p.painter.setBrush(qbrush_of(impl_->brush));
  // Qt joins the last point to the first. With the odd-even rule a part that the outline encloses
  // twice, such as the middle of a five-pointed star, stays unfilled.
  p.painter.drawPolygon(poly, Qt::OddEvenFill);
}

void Canvas::move_to(int x, int y) { if (impl_) impl_->position = Point{x, y}; }

void Canvas::line_to(int x, int y) {
  if (!impl_) return;
  Point from = impl_->position;
  // The position moves before the pen and the picture are tested, so a chain of line_to calls
  // keeps its place even where nothing is drawn.
  impl_->position = Point{x, y};
  if (impl_->pen.style == PenStyle::none) return;
  CanvasPainter p(*impl_);
  if (!p) return;
  QPen pen = qpen_of(impl_->pen);
  // The square cap from qpen_of would carry the line half a pen width beyond both ends; a flat cap
  // stops it there, so joined segments do not overshoot.
  pen.setCapStyle(Qt::FlatCap);
  p.painter.setPen(pen);
  p.painter.drawLine(QPoint(from.x, from.y), QPoint(x, y));
}

void Canvas::set_pixel(int x, int y, Colour colour) {
  if (!impl_) return;
  QImage* i = impl_->image();
  if (!i || !impl_->bounds().contains(x, y)) return;
  i->setPixel(x, y, qrgb_of(colour));
}

// Reading ignores the clip, which limits writing only.
Colour Canvas::pixel(int x, int y) const {
  QImage* i = impl_ ? impl_->image() : nullptr;
  if (!i || x < 0 || y < 0 || x >= i->width() || y >= i->height()) return 0;
  return colour_of(i->pixel(x, y));
}

// ---- text --------------------------------------------------------------------
namespace {

// Gathers what measuring and drawing need for one call. The font pointer is borrowed from the
// canvas, so a context must not be kept past a change of font.
struct TextContext {
  const FontImpl* font;
  QFontMetrics metrics;
  int charset;
};

TextContext context_of(const CanvasImpl& c) {
  const FontImpl* f = c.current_font().impl_.get();
  return TextContext{f, QFontMetrics(f->qfont), f->spec.charset};
}

int width_of(const TextContext& t, std::string_view bytes) {
  // The bytes are decoded by the font's charset before measuring, so widths are those of
  // characters and not of single bytes.
  return t.metrics.horizontalAdvance(qstring_of(bytes, t.charset));
}

// Text that shapes the same alone as in QPainter::drawText's own line: no
// control characters and nothing written right to left (a layout reorders
// mixed directions differently).
bool shapes_alone(const QString& s) {
  for (const QChar ch : s) {
    if (ch.unicode() < 0x20) return false;
    // Only directions that mark right-to-left text or Arabic numbers are refused; neutral
    // characters such as spaces and digits pass.
    switch (ch.direction()) {
      case QChar::DirR: case QChar::DirAL: case QChar::DirAN: case QChar::DirRLE: case QChar::DirRLO:
      case QChar::DirRLI: return false;
      default: break;
    }
  }
  return true;
}

constexpr std::size_t shaped_lines_per_font = 2048;

// The shaped form of `bytes` in the font, or null for text that must be drawn
// by QPainter::drawText itself.
const ShapedLine* shaped_line(const TextContext& t, std::string_view bytes, const QString& s) {
  auto& cache = t.font->shaped;
  const std::string key(bytes);
  // The lookup comes before the shapes_alone test, which is sound because only text that passed
  // the test is ever stored.
  if (auto found = cache.find(key); found != cache.end()) return &found->second;
  if (!shapes_alone(s)) return nullptr;
  // Emptying the cache frees every ShapedLine, so a pointer returned earlier is dead after a later
  // call. draw_line uses its pointer up before it asks for another.
  if (cache.size() >= shaped_lines_per_font) cache.clear();
  QTextLayout layout(s, t.font->qfont);
  QTextOption option;
  // A fixed direction keeps Qt from choosing one by the content of the text.
  option.setTextDirection(Qt::LeftToRight);
  layout.setTextOption(option);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  ShapedLine& shaped = cache[key];
  shaped.runs = layout.glyphRuns();
  shaped.ascent = line.isValid() ? line.ascent() : 0;
  // The advance comes from the same font metrics as width_of, so the background box and the
  // alignment in draw_text agree on the width.
  shaped.advance = t.metrics.horizontalAdvance(s);
  return &shaped;
}

// Draws one line with its cell's top-left at (x, y), in the canvas's colours.
void draw_line(CanvasImpl& c, QPainter& painter, const TextContext& t, int x, int y, std::string_view bytes,
               bool turn = true) {
  const QString s = qstring_of(bytes, t.charset);
  const int escapement = turn ? t.font->spec.escapement : 0;
  // Cached glyphs are used on an unturned painter only; turned text goes through drawText below.
  if (escapement == 0 && painter.transform().isIdentity()) {
    if (const ShapedLine* shaped = shaped_line(t, bytes, s)) {
      if (c.background_mode == BackgroundMode::opaque)
        painter.fillRect(QRect(x, y, shaped->advance, t.font->metrics.height), qcolor_of(c.background_colour));
      painter.setPen(qcolor_of(c.text_colour));
      // Glyph runs are placed from the top of their layout, whose ascent may differ from the
      // cell's. With a cell ascent of 12 and a layout ascent of 11.5 the origin is y + 0.5, which
      // puts the baseline at y + 12, where drawText would put it.
      const QPointF at(x, y + t.font->metrics.ascent - shaped->ascent);
      for (const QGlyphRun& run : shaped->runs) painter.drawGlyphRun(at, run);
      return;
    }
  }
  // draw_text draws several lines with one painter, so the turn, font and pen set here must be
  // undone before the next.
  painter.save();
  if (escapement != 0) {
    painter.translate(x, y);
    // Escapement counts tenths of a degree counter-clockwise while Qt turns clockwise, hence the
    // minus: 900 becomes -90 degrees. The origin has moved to the line's corner, so x and y
    // restart at 0.
    painter.rotate(-escapement / 10.0);
    x = 0;
    y = 0;
  }
  if (c.background_mode == BackgroundMode::opaque)
    painter.fillRect(QRect(x, y, t.metrics.horizontalAdvance(s), t.font->metrics.height), qcolor_of(c.background_colour));
  painter.setFont(t.font->qfont);
  painter.setPen(qcolor_of(c.text_colour));
  painter.drawText(QPoint(x, y + t.font->metrics.ascent), s);
  painter.restore();
}

// Removes '&' prefixes ("&&" is one '&'); `hot` gets the place of the first
// letter that a single '&' marks (-1 for none).
std::string strip_prefix(std::string_view bytes, int& hot) {
  // For example "A&&B &Cd" becomes "A&B Cd" with hot 4, the place of 'C' counted in bytes of the
  // result. A single '&' at the very end is dropped and marks nothing.
  std::string out;
  hot = -1;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '&') {
      if (i + 1 < bytes.size() && bytes[i + 1] == '&') {
        out += '&';
        ++i;
      } else if (hot < 0 && i + 1 < bytes.size()) {
        hot = static_cast<int>(out.size());
      }
      continue;
    }
    out += bytes[i];
  }
  return out;
}

// Splits text into lines: at line ends, and with word_break where a word
// would pass the width (a word longer than the width is cut where it must).
std::vector<std::string> layout_lines(const TextContext& t, std::string_view text, int width, bool word_break,
                                      bool single_line) {
  std::vector<std::string> lines;
  // Line ends are removed and not replaced by a space, so the words around one run together. The
  // result is exactly one line, even for empty text.
  if (single_line) {
    std::string line;
    for (char ch : text)
      if (ch != '\r' && ch != '\n') line += ch;
    lines.push_back(line);
    return lines;
  }
  std::vector<std::string> paragraphs;
  std::string current;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      paragraphs.push_back(current);
      current.clear();
      // A carriage return with its line feed counts as one line end; either of them alone counts
      // too.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      current += text[i];
    }
  }
  // Added even when empty, so empty text still gives one line and text that ends in a line end
  // gives a blank last one.
  paragraphs.push_back(current);
  for (const std::string& para : paragraphs) {
    // A paragraph that fits is kept byte for byte, spaces included; the loop below, for those that
    // do not, drops leading spaces and joins words with a single one.
    if (!word_break || width_of(t, para) <= width) {
      lines.push_back(para);
      continue;
    }
    std::string line;
    std::size_t i = 0;
    while (i < para.size()) {
      std::size_t j = i;
      while (j < para.size() && para[j] != ' ') ++j;
      std::string word = para.substr(i, j - i);
      std::string candidate = line.empty() ? word : line + " " + word;
      // The second test accepts the empty word found before leading spaces even if the width is
      // negative, so that it is not sent to the cutting branch.
      if (width_of(t, candidate) <= width || (line.empty() && word.empty())) {
        line = candidate;
      } else if (line.empty()) {
        // A word wider than the line: cut it.
        std::string piece;
        for (std::size_t k = 0; k < word.size();) {
          // Cuts fall between whole characters, so a two-byte character is never split over two
          // lines.
          const std::string ch = word.substr(k, character_length(word, k, t.charset));
          // The test for an empty piece lets each line take at least one character, so the loop
          // moves on even at width 0.
          if (!piece.empty() && width_of(t, piece + ch) > width) {
            lines.push_back(piece);
            piece.clear();
          }
          piece += ch;
          k += ch.size();
        }
        // The tail of a cut word stays open, and the next word may still join it on the same line.
        line = piece;
      } else {
        lines.push_back(line);
        // With the line now empty, the retry either accepts the word or cuts it, so a word is put
        // off at most once and the loop ends.
        line.clear();
        continue;  // the same word starts the next line
      }
      i = j;
      while (i < para.size() && para[i] == ' ') ++i;
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

void Canvas::text_out(int x, int y, std::string_view bytes) {
  if (!impl_ || bytes.empty()) return;
  CanvasPainter p(*impl_);
  if (!p) return;
  TextContext t = context_of(*impl_);
  draw_line(*impl_, p.painter, t, x, y, bytes);
}

int Canvas::draw_text(std::string_view bytes, Rect& area, unsigned format) {
  if (!impl_) return 0;
  TextContext t = context_of(*impl_);
  int hot = -1;
  // Measuring and drawing both use the stripped text, so a '&' takes no room. With text_no_prefix
  // hot stays -1 and nothing is underlined.
  std::string text = (format & text_no_prefix) ? std::string(bytes) : strip_prefix(bytes, hot);
  const bool single = format & text_single_line;
  std::vector<std::string> lines = layout_lines(t, text, area.width(), format & text_word_break, single);
  const int line_height = t.font->metrics.height;
  const int total = line_height * static_cast<int>(lines.size());
  // Measures without painting: left and top stay, right and bottom are moved to fit the text. The
  // width passed in still decides where words wrap, so it must be set beforehand.
  if (format & text_calc_rect) {
    int widest = 0;
    for (const std::string& l : lines) widest = std::max(widest, width_of(t, l));
    area.right = area.left + widest;
    area.bottom = area.top + total;
    return total;
  }
  CanvasPainter p(*impl_);
  if (!p) return total;
  if (!(format & text_no_clip)) p.painter.setClipRect(QRect(area.left, area.top, area.width(), area.height()),
                                                       impl_->clipped ? Qt::IntersectClip : Qt::ReplaceClip);
  // A font turned upside down lays its text out in the rectangle turned the
  // same way: right and bottom alignment put it in the bottom-right corner.
  const bool upside_down = ((t.font->spec.escapement % 3600) + 3600) % 3600 == 1800;
  // The painter is turned about the middle of the area, so the alignment is swapped to come out at
  // the side that was asked for. In an area 0..100 a right-aligned text 30 wide is laid out at
  // 0..30, and the turn carries it to 70..100.
  if (upside_down) {
    const double cx = (area.left + area.right) / 2.0, cy = (area.top + area.bottom) / 2.0;
    p.painter.translate(cx, cy);
    p.painter.rotate(180);
    p.painter.translate(-cx, -cy);
    if (format & text_right) format = (format & ~text_right);
    else if (!(format & text_center)) format |= text_right;
    // The vertical flags are read for one-line text only, so they are swapped only there; several
    // lines start at the top of the turned area.
    if (single) {
      if (format & text_bottom) format &= ~text_bottom;
      else if (!(format & text_vcenter)) format |= text_bottom;
    }
  }
  int y = area.top;
  if (single) {
    // Half the spare height goes above the line: an area 30 high with a line of 16 starts it 7
    // below the top.
    if (format & text_vcenter) y = area.top + (area.height() - line_height) / 2;
    else if (format & text_bottom) y = area.bottom - line_height;
  }
  for (const std::string& l : lines) {
    const int w = width_of(t, l);
    int x = area.left;
    if (format & text_center) x = area.left + (area.width() - w) / 2;
    else if (format & text_right) x = area.right - w;
    // When the painter is already turned, draw_line is told not to apply the escapement a second
    // time. An empty line draws nothing but still takes up its height.
    if (!l.empty()) draw_line(*impl_, p.painter, t, x, y, l, !upside_down);
    // The marked letter of a one-line text is underlined.
    if (hot >= 0 && lines.size() == 1 && static_cast<std::size_t>(hot) < l.size()) {
      // hot counts bytes, so the text before it is measured as a string and the letter's length is
      // taken from the charset; a two-byte letter is underlined over its full width.
      const int before = width_of(t, l.substr(0, static_cast<std::size_t>(hot)));
      const int letter =
          width_of(t, l.substr(static_cast<std::size_t>(hot), character_length(l, static_cast<std::size_t>(hot), t.charset)));
      p.painter.fillRect(QRect(x + before, y + t.font->metrics.ascent + 1, letter, 1), qcolor_of(impl_->text_colour));
    }
    y += line_height;
  }
  return total;
}

// Needs no picture, only a font, so it works on an empty canvas as well. Line ends are not split
// here; draw_text with text_calc_rect measures several lines.
Size Canvas::text_extent(std::string_view bytes) const {
  const Font& f = impl_ ? impl_->current_font() : default_font();
  QFontMetrics m(f.impl_->qfont);
  return Size{m.horizontalAdvance(qstring_of(bytes, f.impl_->spec.charset)), f.impl_->metrics.height};
}

TextMetrics Canvas::text_metrics() const {
  const Font& f = impl_ ? impl_->current_font() : default_font();
  return f.impl_->metrics;
}

// ---- copies ------------------------------------------------------------------
void Canvas::copy_from(int x, int y, int width, int height, const Canvas& source, int source_x, int source_y,
                       RasterOp op) {
  if (!impl_ || !source.impl_) return;
  QImage* src = source.impl_->image();
  if (!src) return;
  // Copying a picture onto itself: take a snapshot first.
  QImage snapshot = (src == impl_->image()) ? src->copy() : QImage();
  // Without the snapshot, moving a picture down by one row would read rows that the copy had just
  // overwritten. Two different pictures are read directly, at no extra cost.
  const QImage& s = snapshot.isNull() ? *src : snapshot;
  blit(*impl_, rect_of_size(x, y, width, height), s, op, source_x, source_y, false, Rect{});
}

void Canvas::copy_bitmap(int x, int y, int width, int height, const Bitmap& source, int source_x, int source_y,
                         RasterOp op) {
  if (!impl_ || !source.valid()) return;
  // For an indexed bitmap this is where pending changes to indices or palette are turned into
  // colours.
  const QImage& s = source.impl_->picture();
  blit(*impl_, rect_of_size(x, y, width, height), s, op, source_x, source_y, false, Rect{});
}

void Canvas::copy_bitmap_masked(int x, int y, int width, int height, const Bitmap& picture, const Bitmap& mask,
                                int source_x, int source_y) {
  if (!impl_ || !picture.valid() || !mask.valid()) return;
  QImage* image = impl_->image();
  if (!image) return;
  const QImage& p = picture.impl_->picture();
  const QImage& m = mask.impl_->picture();
  const Rect target = rect_of_size(x, y, width, height);
  Rect area = intersect(target, impl_->bounds());
  const int dx = source_x - x, dy = source_y - y;
  // The picture and its mask are read at the same positions, so the smaller of the two limits the
  // copy.
  area = intersect(area, Rect{-dx, -dy, std::min(p.width(), m.width()) - dx, std::min(p.height(), m.height()) - dy});
  if (area.empty()) return;
  constexpr QRgb opaque = 0xFF000000u;
  for (int row = area.top; row < area.bottom; ++row) {
    QRgb* d = reinterpret_cast<QRgb*>(image->scanLine(row)) + area.left;
    const QRgb* ps = reinterpret_cast<const QRgb*>(p.constScanLine(row + dy)) + (area.left + dx);
    const QRgb* ms = reinterpret_cast<const QRgb*>(m.constScanLine(row + dy)) + (area.left + dx);
    // A white mask pixel keeps the destination and a black one clears it, then the picture is ORed
    // in. The picture must therefore be black wherever the mask is white, or its colour mixes with
    // what lies beneath.
    for (int i = 0; i < area.width(); ++i) d[i] = (d[i] & (ms[i] | opaque)) | ps[i] | opaque;
  }
}

void Canvas::stretch_bitmap(const Rect& destination, const Bitmap& source, const Rect& source_area, RasterOp op) {
  // Empty rectangles are refused because blit divides by the destination's width and height.
  if (!impl_ || !source.valid() || destination.empty() || source_area.empty()) return;
  const QImage& s = source.impl_->picture();
  blit(*impl_, destination, s, op, 0, 0, true, source_area);
}

void Canvas::stretch_from(const Rect& destination, const Canvas& source, const Rect& source_area, RasterOp op) {
  if (!impl_ || !source.impl_ || destination.empty() || source_area.empty()) return;
  QImage* src = source.impl_->image();
  if (!src) return;
  QImage snapshot = (src == impl_->image()) ? src->copy() : QImage();
  const QImage& s = snapshot.isNull() ? *src : snapshot;
  blit(*impl_, destination, s, op, 0, 0, true, source_area);
}

Bitmap Canvas::save_rect(const Rect& area) const {
  if (!impl_ || area.empty()) return {};
  QImage* i = impl_->image();
  if (!i) return {};
  Bitmap b = Bitmap::create(area.width(), area.height());
  Canvas target;
  target.impl_ = std::make_shared<CanvasImpl>();
  // The picture is moved, not shared, so the copy writes it in place.
  target.impl_->own = std::move(b.impl_->image);
  // Copying through a temporary canvas reuses the clipping of blit: where the area reaches beyond
  // the source, the bitmap keeps the fill it was created with.
  target.copy_from(0, 0, area.width(), area.height(), *this, area.left, area.top);
  // The temporary canvas gives the image back; until then the bitmap holds none.
  b.impl_->image = std::move(target.impl_->own);
  return b;
}

// Pass the left and top that were given to save_rect to put the pixels back in place. The copy
// obeys the canvas's present clip, so a clip set since then can leave part of the area unrestored.
void Canvas::restore_rect(const Bitmap& saved, int x, int y) {
  if (!saved.valid()) return;
  copy_bitmap(x, y, saved.width(), saved.height(), saved, 0, 0);
}

Bitmap Canvas::to_bitmap() const {
  QImage* i = impl_ ? impl_->image() : nullptr;
  if (!i) return {};
  Bitmap b;
  // The result is a 32-bit bitmap with its own pixels, so later drawing on the canvas does not
  // change it.
  b.impl_ = bitmap_of_image(i->copy());
  return b;
}

bool Canvas::save_png(const std::filesystem::path& path) const {
  QImage* i = impl_ ? impl_->image() : nullptr;
  return i && i->save(QString::fromStdString(path.string()), "PNG");
}

QFont qfont_of(const Font& font) { return (font.valid() ? font : default_font()).impl_->qfont; }

// Gives the live pixels and not a copy; null for an empty canvas or one whose window is gone.
QImage* canvas_image(const Canvas& canvas) { return canvas.impl_ ? canvas.impl_->image() : nullptr; }

const QImage& bitmap_image(const Bitmap& bitmap) {
  static const QImage none;
  return bitmap.impl_ ? bitmap.impl_->picture() : none;
}

// ---- window painting -----------------------------------------------------------
namespace {
// Each call makes fresh drawing state, so pen, font, colours and clip start at their defaults,
// while the pixels are the window's own and shared with its other canvases.
Canvas canvas_of_window(WindowRecord* r) {
  Canvas c;
  c.impl_ = std::make_shared<CanvasImpl>();
  c.impl_->window = r;
  return c;
}
}  // namespace

PaintSession begin_paint(WindowHandle window) {
  PaintSession s;
  WindowRecord* r = record_of(window);
  // An unknown window gives a session with an empty canvas, on which painting code can run without
  // effect.
  if (!r) return s;
  s.area = r->invalid;
  // No clip is set to the invalid area, so painting may reach the whole window picture.
  s.canvas = canvas_of_window(r);
  if (r->has_background && !s.area.empty()) {
    // A reply of 0 means the window did not erase for itself, so its background is filled in here.
    const bool erase = send_message(window, msg_erase_background) == 0;
    // The window is looked up again because its erase handler may have destroyed it, and r must
    // not be read then.
    if (erase && record_of(window)) s.canvas.fill_rect(s.area, r->background);
  }
  return s;
}

void end_paint(WindowHandle window, PaintSession& session) {
  WindowRecord* r = record_of(window);
  if (!r) return;
  Rect area = session.area;
  // Reset before the test for an empty area, so a paint with nothing to show still leaves the
  // window marked as painted.
  r->invalid = Rect{};
  r->last_painted = area;
  const QRect changed(area.left, area.top, area.width(), area.height());
  if (area.empty()) return;
  // The drawing is already in the window's picture; update only asks Qt to show that part when
  // control returns to the event loop.
  if (r->widget) r->widget->update(changed);
  else if (r->kind == WindowKind::dialog && r->foreign_widget) r->foreign_widget->update(changed);
}

// Draws outside a paint session straight into the window's picture. That alone does not ask the
// widget to show it; flush_window_canvas does.
Canvas window_canvas(WindowHandle window) {
  WindowRecord* r = record_of(window);
  return r ? canvas_of_window(r) : Canvas{};
}

void flush_window_canvas(WindowHandle window, const Rect* area) {
  WindowRecord* r = record_of(window);
  if (!r || !r->widget || in_test_mode()) return;
  // repaint shows the picture at once, unlike the update in end_paint, so a step drawn in the
  // middle of a longer action becomes visible. A null area shows the whole window.
  if (area) r->widget->repaint(QRect(area->left, area->top, area->width(), area->height()));
  else r->widget->repaint();
}

}  // namespace platform
