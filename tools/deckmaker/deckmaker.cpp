// deckmaker: draws the two deck sheets of the table window as 8-bit BMPs,
// "WDECK.bmp" (four suit rows and the row of backs) and "DECK2.bmp" (four
// suit rows), into the folder given on the command line.
//
// Every cell lies where the drawing code looks for it (table/decks_layout.h).
// Outside each card's rounded outline the pixels are the transparent key
// index; the card face is the face-white index, so the program can turn it
// yellow or grey by changing that one index. Usage: deckmaker <output folder>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "table/decks_layout.h"

namespace {

using deck_sheet::cell_height;
using deck_sheet::cell_width;

// ---------------------------------------------------------------- palette
constexpr std::uint8_t ink_black = 0;
constexpr std::uint8_t ink_red = 1;
constexpr std::uint8_t ink_outline = 2;
constexpr std::uint8_t ink_gold = 3;
constexpr std::uint8_t ink_blue = 4;
constexpr std::uint8_t ink_skin = 5;
constexpr std::uint8_t ink_dark_red = 6;
constexpr std::uint8_t ink_green = 7;
constexpr std::uint8_t ink_light_blue = 8;
constexpr std::uint8_t ink_purple = 9;
constexpr std::uint8_t ink_brown = 10;
constexpr std::uint8_t ink_dark_blue = 11;
constexpr std::uint8_t ink_orange = 12;
constexpr std::uint8_t ink_key = deck_sheet::key_index;
constexpr std::uint8_t ink_yellow = deck_sheet::yellow_index;
constexpr std::uint8_t ink_white = deck_sheet::face_index;
constexpr std::uint8_t ink_grey = deck_sheet::grey_index;

struct Rgb {
  int r, g, b;
};

std::vector<Rgb> make_palette() {
  std::vector<Rgb> p(256, Rgb{0, 0, 0});
  // A colour cube fills the table, so pictures drawn with this palette have
  // colours to choose from; the named inks overwrite their slots.
  int i = 16;
  for (int r = 0; r < 6 && i < 256; ++r)
    for (int g = 0; g < 6 && i < 256; ++g)
      for (int b = 0; b < 6 && i < 256; ++b) p[i++] = {r * 51, g * 51, b * 51};
  p[ink_black] = {0, 0, 0};
  p[ink_red] = {204, 0, 0};
  p[ink_outline] = {64, 64, 64};
  p[ink_gold] = {232, 184, 32};
  p[ink_blue] = {32, 64, 176};
  p[ink_skin] = {252, 208, 164};
  p[ink_dark_red] = {136, 0, 16};
  p[ink_green] = {24, 120, 64};
  p[ink_light_blue] = {112, 152, 232};
  p[ink_purple] = {112, 40, 144};
  p[ink_brown] = {120, 72, 24};
  p[ink_dark_blue] = {16, 32, 96};
  p[ink_orange] = {232, 120, 24};
  p[ink_key] = {deck_sheet::key_red, deck_sheet::key_green, deck_sheet::key_blue};
  p[ink_yellow] = {255, 255, 49};
  p[ink_white] = {255, 255, 255};
  p[ink_grey] = {192, 192, 192};
  return p;
}

// ---------------------------------------------------------------- a sheet
struct Sheet {
  int width, height;
  std::vector<std::uint8_t> pixels;
  Sheet(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, ink_key) {}
  void set(int x, int y, std::uint8_t ink) {
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[static_cast<size_t>(y) * width + x] = ink;
  }
};

// Drawing inside one card: coordinates relative to the card's top-left; a
// card may be upright (w 71, h 96) or lying sideways (96 x 71).
struct Card {
  Sheet& sheet;
  int x0, y0, w, h;
  void set(int x, int y, std::uint8_t ink) {
    if (x >= 0 && y >= 0 && x < w && y < h) sheet.set(x0 + x, y0 + y, ink);
  }
  // The point turned half a turn around the card's centre.
  void set_turned(int x, int y, std::uint8_t ink) { set(w - 1 - x, h - 1 - y, ink); }
};

bool in_rounded(int x, int y, int w, int h, int r) {
  auto corner = [&](int cx, int cy) {
    double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
    return dx * dx + dy * dy <= r * r;
  };
  if (x < r && y < r) return corner(r, r);
  if (x >= w - r && y < r) return corner(w - r, r);
  if (x < r && y >= h - r) return corner(r, h - r);
  if (x >= w - r && y >= h - r) return corner(w - r, h - r);
  return x >= 0 && y >= 0 && x < w && y < h;
}

// The card blank: key outside the rounded outline, a dark line on it, the
// face inside.
void blank(Card& c, std::uint8_t face) {
  const int r = 5;
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      if (!in_rounded(x, y, c.w, c.h, r)) continue;
      bool edge = !in_rounded(x - 1, y, c.w, c.h, r) || !in_rounded(x + 1, y, c.w, c.h, r) ||
                  !in_rounded(x, y - 1, c.w, c.h, r) || !in_rounded(x, y + 1, c.w, c.h, r);
      c.set(x, y, edge ? ink_outline : face);
    }
}

// ---------------------------------------------------------------- shapes
// A shape is a test on normalised coordinates u, v in [-1, 1] (v downwards).
using Shape = bool (*)(double u, double v);

bool circle(double u, double v, double cu, double cv, double r) {
  return (u - cu) * (u - cu) + (v - cv) * (v - cv) <= r * r;
}
bool triangle(double u, double v, double ax, double ay, double bx, double by, double cx, double cy) {
  auto side = [](double px, double py, double x1, double y1, double x2, double y2) {
    return (px - x2) * (y1 - y2) - (x1 - x2) * (py - y2);
  };
  double d1 = side(u, v, ax, ay, bx, by), d2 = side(u, v, bx, by, cx, cy), d3 = side(u, v, cx, cy, ax, ay);
  bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

bool heart(double u, double v) {
  return circle(u, v, -0.48, -0.38, 0.52) || circle(u, v, 0.48, -0.38, 0.52) ||
         triangle(u, v, -0.98, -0.22, 0.98, -0.22, 0.0, 0.98);
}
bool diamond(double u, double v) { return std::fabs(u) / 0.78 + std::fabs(v) <= 1.0; }
bool spade(double u, double v) {
  return circle(u, v, -0.48, 0.22, 0.5) || circle(u, v, 0.48, 0.22, 0.5) ||
         triangle(u, v, -0.96, 0.1, 0.96, 0.1, 0.0, -1.0) || triangle(u, v, 0.0, 0.3, -0.38, 1.0, 0.38, 1.0);
}
bool club(double u, double v) {
  return circle(u, v, 0.0, -0.52, 0.4) || circle(u, v, -0.5, 0.12, 0.4) || circle(u, v, 0.5, 0.12, 0.4) ||
         circle(u, v, 0.0, -0.05, 0.22) || triangle(u, v, 0.0, 0.0, -0.36, 1.0, 0.36, 1.0);
}

Shape suit_shape(int suit) {
  switch (suit) {
    case 1: return spade;
    case 2: return heart;
    case 3: return diamond;
    default: return club;
  }
}
std::uint8_t suit_ink(int suit) { return (suit == 2 || suit == 3) ? ink_red : ink_black; }

// A pip of the given size centred at (cx, cy); turned pips point the other way.
void pip(Card& c, int suit, double cx, double cy, double size, bool turned) {
  Shape shape = suit_shape(suit);
  double half = size / 2.0;
  for (int y = static_cast<int>(cy - half) - 1; y <= static_cast<int>(cy + half) + 1; ++y)
    for (int x = static_cast<int>(cx - half) - 1; x <= static_cast<int>(cx + half) + 1; ++x) {
      double u = (x + 0.5 - cx) / half, v = (y + 0.5 - cy) / half;
      if (turned) {
        u = -u;
        v = -v;
      }
      if (u < -1 || u > 1 || v < -1 || v > 1) continue;
      if (shape(u, v)) c.set(x, y, suit_ink(suit));
    }
}

// ---------------------------------------------------------------- index glyphs
// Glyphs as strokes on a 6 x 10 grid, drawn 2 pixels thick.
struct Stroke {
  std::vector<std::pair<double, double>> points;
};
using Glyph = std::vector<Stroke>;

Glyph glyph_for(char ch) {
  switch (ch) {
    case 'A': return {{{{0, 10}, {3, 0}, {6, 10}}}, {{{1, 6.5}, {5, 6.5}}}};
    case 'K': return {{{{0.5, 0}, {0.5, 10}}}, {{{6, 0}, {0.5, 6}}}, {{{2.4, 4}, {6, 10}}}};
    case 'Q':
      return {{{{1, 0}, {5, 0}, {6, 1.5}, {6, 8.5}, {5, 10}, {1, 10}, {0, 8.5}, {0, 1.5}, {1, 0}}},
              {{{3.4, 7}, {6.2, 10.6}}}};
    case 'J': return {{{{2, 0}, {6, 0}}}, {{{5, 0}, {5, 8.5}, {4, 10}, {1.5, 10}, {0, 8.5}}}};
    case '0':
      return {{{{1, 0}, {5, 0}, {6, 1.5}, {6, 8.5}, {5, 10}, {1, 10}, {0, 8.5}, {0, 1.5}, {1, 0}}}};
    case '1': return {{{{0, 2}, {2, 0}, {2, 10}}}};
    case '2': return {{{{0, 2}, {1.5, 0}, {4.5, 0}, {6, 1.5}, {6, 3.5}, {0, 10}, {6, 10}}}};
    case '3':
      return {{{{0, 1}, {1, 0}, {5, 0}, {6, 1}, {6, 4}, {5, 5}, {2, 5}}},
              {{{5, 5}, {6, 6}, {6, 9}, {5, 10}, {1, 10}, {0, 9}}}};
    case '4': return {{{{4.5, 10}, {4.5, 0}, {0, 7}, {6, 7}}}};
    case '5': return {{{{6, 0}, {0.5, 0}, {0.5, 4.5}, {5, 4.5}, {6, 5.5}, {6, 9}, {5, 10}, {1, 10}, {0, 9}}}};
    case '6': return {{{{5.5, 0}, {2, 0}, {0, 3}, {0, 9}, {1, 10}, {5, 10}, {6, 9}, {6, 6}, {5, 5}, {0, 5}}}};
    case '7': return {{{{0, 0}, {6, 0}, {2, 10}}}};
    case '8':
      return {{{{1, 0}, {5, 0}, {6, 1}, {6, 3.8}, {5, 4.8}, {1, 4.8}, {0, 3.8}, {0, 1}, {1, 0}}},
              {{{1, 4.8}, {5, 4.8}, {6, 6}, {6, 9}, {5, 10}, {1, 10}, {0, 9}, {0, 6}, {1, 4.8}}}};
    case '9': return {{{{6, 5}, {1, 5}, {0, 4}, {0, 1}, {1, 0}, {5, 0}, {6, 1}, {6, 7}, {4, 10}, {0.5, 10}}}};
    default: return {};
  }
}

double segment_distance(double px, double py, double ax, double ay, double bx, double by) {
  double dx = bx - ax, dy = by - ay;
  double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  double qx = ax + t * dx - px, qy = ay + t * dy - py;
  return std::sqrt(qx * qx + qy * qy);
}

// Draws a glyph with its grid origin at (x, y), scale pixels per grid unit
// (narrow: horizontal units that much narrower); strokes are 2 pixels thick.
void glyph(Card& c, char ch, double x, double y, double scale, std::uint8_t ink, bool turned, double narrow = 1.0) {
  Glyph g = glyph_for(ch);
  const double sx = scale * narrow, sy = scale;
  for (int py = static_cast<int>(y) - 2; py <= static_cast<int>(y + 11 * sy) + 2; ++py)
    for (int px = static_cast<int>(x) - 2; px <= static_cast<int>(x + 7 * sx) + 2; ++px) {
      const double cx = px + 0.5, cy = py + 0.5;
      bool on = false;
      for (const Stroke& s : g)
        for (size_t i = 1; i < s.points.size() && !on; ++i)
          if (segment_distance(cx, cy, x + s.points[i - 1].first * sx, y + s.points[i - 1].second * sy,
                               x + s.points[i].first * sx, y + s.points[i].second * sy) <= 0.95 * 1.05)
            on = true;
      if (on) {
        if (turned)
          c.set_turned(px, py, ink);
        else
          c.set(px, py, ink);
      }
    }
}

std::string rank_text(int rank) {
  static const char* texts[15] = {"", "", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
  return texts[rank];
}

// The corner index: the rank above a small pip, at the top left and, turned,
// at the bottom right. Everything stays within 12 pixels of the side edges.
void corner_indices(Card& c, int suit, int rank) {
  std::string text = rank_text(rank);
  std::uint8_t ink = suit_ink(suit);
  for (int turned = 0; turned < 2; ++turned) {
    if (text.size() == 2) {
      // The ten's two figures are narrowed so that they fit, whole, in the
      // strip an overlapped card shows in a hand.
      glyph(c, text[0], 1.2, 3, 1.0, ink, turned);
      glyph(c, text[1], 4.6, 3, 1.0, ink, turned, 0.6);
    } else {
      glyph(c, text[0], 3, 3, 1.0, ink, turned);
    }
  }
  pip(c, suit, 6.5, 21, 9, false);
  pip(c, suit, c.w - 1 - 6.5 + 1, c.h - 1 - 21 + 1, 9, true);
}

// Pip places of the number cards, as on real cards: columns at the left,
// middle and right; rows from the top (0) to the bottom (6) of the pip field.
struct Place {
  int column;  // 0 left, 1 middle, 2 right
  double row;  // 0 top .. 6 bottom
};

std::vector<Place> pip_places(int rank) {
  switch (rank) {
    case 2: return {{1, 0}, {1, 6}};
    case 3: return {{1, 0}, {1, 3}, {1, 6}};
    case 4: return {{0, 0}, {2, 0}, {0, 6}, {2, 6}};
    case 5: return {{0, 0}, {2, 0}, {1, 3}, {0, 6}, {2, 6}};
    case 6: return {{0, 0}, {2, 0}, {0, 3}, {2, 3}, {0, 6}, {2, 6}};
    case 7: return {{0, 0}, {2, 0}, {1, 1.5}, {0, 3}, {2, 3}, {0, 6}, {2, 6}};
    case 8: return {{0, 0}, {2, 0}, {1, 1.5}, {0, 3}, {2, 3}, {1, 4.5}, {0, 6}, {2, 6}};
    case 9: return {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 3}, {0, 4}, {2, 4}, {0, 6}, {2, 6}};
    case 10: return {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}, {0, 4}, {2, 4}, {1, 5}, {0, 6}, {2, 6}};
    default: return {};
  }
}

void number_card(Card& c, int suit, int rank) {
  const double left = 22, middle = 35.5, right = 49;
  const double top = 16, bottom = 80;
  const double size = rank >= 9 ? 12 : 13;
  for (const Place& p : pip_places(rank)) {
    double x = p.column == 0 ? left : (p.column == 1 ? middle : right);
    double y = top + (bottom - top) * p.row / 6.0;
    pip(c, suit, x, y, size, p.row > 3.01);
  }
}

void ace(Card& c, int suit, bool fancy) {
  pip(c, suit, 35.5, 48, suit == 1 ? 34 : 28, false);
  if (fancy && suit == 1) {
    // The ornamented ace of spades: a ring around the big pip.
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        double dx = x + 0.5 - 35.5, dy = y + 0.5 - 48;
        double d = std::sqrt(dx * dx + dy * dy);
        if (d >= 20.5 && d <= 22) c.set(x, y, ink_gold);
      }
  }
}

// ---------------------------------------------------------------- court cards
// The upper half of a court figure, drawn again turned for the lower half, as
// on real cards: head, headwear (crown for the king, coronet for the queen,
// cap for the jack), a robe in the suit's colours, and the suit pip and rank
// letter beside the head.
struct CourtColours {
  std::uint8_t robe, trim, second;
};

CourtColours court_colours(int suit, bool fancy) {
  bool red = suit == 2 || suit == 3;
  if (fancy) return red ? CourtColours{ink_dark_red, ink_gold, ink_green} : CourtColours{ink_purple, ink_gold, ink_orange};
  return red ? CourtColours{ink_red, ink_gold, ink_blue} : CourtColours{ink_blue, ink_gold, ink_red};
}

void fill_rect(Card& c, int x1, int y1, int x2, int y2, std::uint8_t ink, bool turned) {
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) turned ? c.set_turned(x, y, ink) : c.set(x, y, ink);
}
void fill_circle(Card& c, double cx, double cy, double r, std::uint8_t ink, bool turned) {
  for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y)
    for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x)
      if (circle(x + 0.5, y + 0.5, cx, cy, r)) turned ? c.set_turned(x, y, ink) : c.set(x, y, ink);
}
void fill_triangle(Card& c, double ax, double ay, double bx, double by, double cx, double cy, std::uint8_t ink,
                   bool turned) {
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x)
      if (triangle(x + 0.5, y + 0.5, ax, ay, bx, by, cx, cy)) turned ? c.set_turned(x, y, ink) : c.set(x, y, ink);
}

void court_half(Card& c, int suit, int rank, bool fancy, bool turned) {
  CourtColours k = court_colours(suit, fancy);
  const double cx = 35.5;
  // Robe: shoulders down to the middle line.
  fill_triangle(c, cx - 17, 47.5, cx + 17, 47.5, cx, 26, k.robe, turned);
  fill_rect(c, 19, 36, 53, 48, k.robe, turned);
  fill_rect(c, 33, 30, 38, 48, k.trim, turned);  // the robe's band
  fill_rect(c, 19, 44, 53, 46, k.second, turned);
  // Head.
  fill_circle(c, cx, 24, 6.5, ink_skin, turned);
  fill_rect(c, 32, 23, 34, 25, ink_black, turned);  // eyes
  fill_rect(c, 37, 23, 39, 25, ink_black, turned);
  fill_rect(c, 34, 27, 37, 28, ink_dark_red, turned);  // mouth
  if (rank == 13) {
    // King: a pointed crown and a beard.
    fill_rect(c, 28, 14, 43, 18, ink_gold, turned);
    fill_triangle(c, 28, 14.5, 31, 14.5, 29.5, 9, ink_gold, turned);
    fill_triangle(c, 34, 14.5, 37, 14.5, 35.5, 8, ink_gold, turned);
    fill_triangle(c, 40, 14.5, 43, 14.5, 41.5, 9, ink_gold, turned);
    fill_rect(c, 34, 15, 37, 17, ink_red, turned);
    fill_triangle(c, 29.5, 27, 41.5, 27, 35.5, 35, ink_brown, turned);
  } else if (rank == 12) {
    // Queen: a rounded coronet, long hair and a flower.
    fill_rect(c, 29, 13, 42, 17, ink_gold, turned);
    fill_circle(c, 30.5, 12.5, 2, ink_gold, turned);
    fill_circle(c, 35.5, 11.5, 2.2, ink_gold, turned);
    fill_circle(c, 40.5, 12.5, 2, ink_gold, turned);
    fill_rect(c, 27, 17, 30, 32, ink_brown, turned);
    fill_rect(c, 41, 17, 44, 32, ink_brown, turned);
    fill_circle(c, 24.5, 39, 3, k.second, turned);
    fill_circle(c, 24.5, 39, 1.3, ink_gold, turned);
  } else {
    // Jack: a flat cap with a feather, and a staff.
    fill_rect(c, 27, 15, 44, 19, k.second, turned);
    fill_rect(c, 30, 12, 41, 15, k.second, turned);
    fill_triangle(c, 41, 12, 47, 6, 44, 14, ink_gold, turned);
    fill_rect(c, 48, 20, 50, 48, ink_brown, turned);
  }
  // The suit pip and the rank letter beside the head.
  char letter = rank == 13 ? 'K' : (rank == 12 ? 'Q' : 'J');
  if (!turned) {
    pip(c, suit, 21.5, 17, 9, false);
    glyph(c, letter, 45, 22, 0.9, suit_ink(suit), false);
  } else {
    pip(c, suit, c.w - 1 - 21.5 + 1, c.h - 1 - 17 + 1, 9, true);
    glyph(c, letter, 45, 22, 0.9, suit_ink(suit), true);
  }
}

void court_card(Card& c, int suit, int rank, bool fancy) {
  // The frame of the picture, inside the corner indices.
  const int fx1 = 13, fy1 = 6, fx2 = 58, fy2 = 90;
  for (int y = fy1; y < fy2; ++y)
    for (int x = fx1; x < fx2; ++x)
      if (x == fx1 || x == fx2 - 1 || y == fy1 || y == fy2 - 1) c.set(x, y, fancy ? ink_gold : ink_outline);
  court_half(c, suit, rank, fancy, false);
  court_half(c, suit, rank, fancy, true);
  // The dividing line between the two halves.
  for (int x = fx1 + 1; x < fx2 - 1; ++x) c.set(x, 48, fancy ? ink_gold : ink_outline);
}

void face_card(Sheet& sheet, int suit, int rank, bool fancy) {
  Card c{sheet, deck_sheet::cell_x(rank), deck_sheet::cell_y(suit), cell_width, cell_height};
  blank(c, ink_white);
  if (rank >= 11 && rank <= 13)
    court_card(c, suit, rank, fancy);
  else if (rank == 14)
    ace(c, suit, fancy);
  else
    number_card(c, suit, rank);
  corner_indices(c, suit, rank);
}

// The back: a white margin around a blue lattice.
void back(Card& c) {
  blank(c, ink_white);
  for (int y = 4; y < c.h - 4; ++y)
    for (int x = 4; x < c.w - 4; ++x) {
      if (!in_rounded(x - 4, y - 4, c.w - 8, c.h - 8, 3)) continue;
      bool lattice = ((x + y) % 8 == 0) || ((x - y + 800) % 8 == 0);
      bool border = x == 4 || y == 4 || x == c.w - 5 || y == c.h - 5;
      c.set(x, y, border ? ink_dark_blue : (lattice ? ink_light_blue : ink_blue));
    }
}

// ---------------------------------------------------------------- BMP output
void put16(std::vector<std::uint8_t>& out, int v) {
  out.push_back(static_cast<std::uint8_t>(v & 255));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 255));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 255));
}

bool write_bmp(const Sheet& sheet, const std::vector<Rgb>& palette, const std::string& path) {
  const int row = (sheet.width + 3) / 4 * 4;
  const std::uint32_t header = 14 + 40 + 256 * 4;
  const std::uint32_t size = header + static_cast<std::uint32_t>(row * sheet.height);
  std::vector<std::uint8_t> out;
  out.reserve(size);
  out.push_back('B');
  out.push_back('M');
  put32(out, size);
  put32(out, 0);
  put32(out, header);
  put32(out, 40);
  put32(out, static_cast<std::uint32_t>(sheet.width));
  put32(out, static_cast<std::uint32_t>(sheet.height));  // bottom-up rows
  put16(out, 1);
  put16(out, 8);
  put32(out, 0);  // no compression
  put32(out, static_cast<std::uint32_t>(row * sheet.height));
  put32(out, 2835);
  put32(out, 2835);
  put32(out, 256);  // colours used
  put32(out, 0);
  for (const Rgb& c : palette) {
    out.push_back(static_cast<std::uint8_t>(c.b));
    out.push_back(static_cast<std::uint8_t>(c.g));
    out.push_back(static_cast<std::uint8_t>(c.r));
    out.push_back(0);
  }
  for (int y = sheet.height - 1; y >= 0; --y) {
    for (int x = 0; x < sheet.width; ++x) out.push_back(sheet.pixels[static_cast<size_t>(y) * sheet.width + x]);
    for (int x = sheet.width; x < row; ++x) out.push_back(0);
  }
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  return std::fclose(f) == 0 && ok;
}

Sheet make_sheet(bool fancy) {
  Sheet sheet(deck_sheet::sheet_width, fancy ? deck_sheet::deck2_height : deck_sheet::wdeck_height);
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank) face_card(sheet, suit, rank, fancy);
  if (!fancy) {
    Card upright{sheet, deck_sheet::back_x, deck_sheet::back_y, cell_width, cell_height};
    back(upright);
    Card sideways{sheet, deck_sheet::sideways_back_x, deck_sheet::back_y, cell_height, cell_width};
    back(sideways);
  }
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: deckmaker <output folder>\n");
    return 2;
  }
  std::string folder = argv[1];
  std::vector<Rgb> palette = make_palette();
  if (!write_bmp(make_sheet(false), palette, folder + "/WDECK.bmp") ||
      !write_bmp(make_sheet(true), palette, folder + "/DECK2.bmp")) {
    std::fprintf(stderr, "deckmaker: cannot write the deck sheets into %s\n", folder.c_str());
    return 1;
  }
  return 0;
}
