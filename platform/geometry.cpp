// Rectangle arithmetic.
#include "platform/geometry.h"

#include <algorithm>

namespace platform {

// Combines two rectangles edge by edge with min and max, handling empty ones separately.
Rect intersect(const Rect& a, const Rect& b) {
  Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  // Left 10 with right 5 would otherwise be returned with a negative width.
  if (r.empty()) return Rect{};
  return r;
}

Rect unite(const Rect& a, const Rect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

}  // namespace platform
