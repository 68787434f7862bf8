/*
 * Value types for pixel geometry. Rect edges are half-open: Right and Bottom lie one past the last
 * pixel, so Contains accepts x through x+w-1. Intersect gives the default empty Rect when nothing
 * overlaps, and Union ignores empty operands.
 */
#pragma once
#include <algorithm>

namespace fw {

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

// A rectangle in pixels; empty when w or h is not positive.
struct Rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  bool Empty() const { return w <= 0 || h <= 0; }
  int Right() const { return x + w; }
  int Bottom() const { return y + h; }
  bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  Rect Intersect(const Rect& o) const {
    int l = std::max(x, o.x), t = std::max(y, o.y);
    int r = std::min(Right(), o.Right()), b = std::min(Bottom(), o.Bottom());
    // Touching rectangles such as {0,0,10,10} and {10,0,5,5} give r == l, so the result is empty.
    return r > l && b > t ? Rect{l, t, r - l, b - t} : Rect{};
  }
  Rect Union(const Rect& o) const {
    if (Empty()) return o;
    if (o.Empty()) return *this;
    int l = std::min(x, o.x), t = std::min(y, o.y);
    int r = std::max(Right(), o.Right()), b = std::max(Bottom(), o.Bottom());
    return {l, t, r - l, b - t};
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace fw
