#pragma once
// Pixel comparisons over a rectangle that name the first mismatch: its
// position, the expected and the actual colour.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "framework/framework.h"

namespace quarrix::test {

inline std::string ColorText(fw::Color c) {
  char text[16];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(c & 0xFFFFFFu));
  return text;
}

// True when actual(x, y) == expected(x, y) over every pixel of `r`.
template <class Actual, class Expected>
::testing::AssertionResult RegionMatches(const char* what, fw::Rect r, Actual actual,
                                         Expected expected) {
  for (int y = r.y; y < r.Bottom(); ++y) {
    for (int x = r.x; x < r.Right(); ++x) {
      const fw::Color a = actual(x, y) & 0xFFFFFFu;
      const fw::Color e = expected(x, y) & 0xFFFFFFu;
      if (a != e) {
        return ::testing::AssertionFailure() << what << ": at (" << x << ", " << y << ") expected "
                                             << ColorText(e) << ", actual " << ColorText(a);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// The colour of a picture at (x, y).
inline auto PictureAt(const fw::Picture& picture) {
  return [&picture](int x, int y) { return picture.PixelColor(x, y); };
}

// What the window's frame buffer shows at field (fx, fy); the caller updates
// the window first.
inline auto FieldAt(const fw::Window& window) {
  return [&window](int fx, int fy) { return window.FrameBuffer().At(20 + fx, 20 + fy); };
}

}  // namespace quarrix::test
