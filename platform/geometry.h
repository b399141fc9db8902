// Plain geometry and colour values shared by the platform layer and its users.
// Rectangles are left/top inclusive, right/bottom exclusive, as the drawing
// calls of the original platform measure them. Colours are 0x00BBGGRR.
#pragma once

#include <cstdint>

namespace platform {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  constexpr int width() const { return right - left; }
  constexpr int height() const { return bottom - top; }
  constexpr bool empty() const { return right <= left || bottom <= top; }
  constexpr bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

constexpr Rect rect_of_size(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

// Intersection; empty (all zero) when the two do not overlap.
Rect intersect(const Rect& a, const Rect& b);
// Smallest rectangle holding both (an empty one is ignored).
Rect unite(const Rect& a, const Rect& b);

using Colour = std::uint32_t;

constexpr Colour rgb(int r, int g, int b) {
  return static_cast<Colour>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}
constexpr int red_of(Colour c) { return static_cast<int>(c & 255); }
constexpr int green_of(Colour c) { return static_cast<int>((c >> 8) & 255); }
constexpr int blue_of(Colour c) { return static_cast<int>((c >> 16) & 255); }

}  // namespace platform
