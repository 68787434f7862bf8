#pragma once
// Pixel comparisons over a rectangle that name the first mismatch: its
// position, the expected and the actual colour.
#include <gtest/gtest.h>

#include <cstdint>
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

// True when two pixel buffers of the same size agree everywhere outside
// `except` (pass an empty rectangle to compare all of them).
inline ::testing::AssertionResult BuffersMatchOutside(const char* what,
                                                      const fw::PixelBuffer& actual,
                                                      const fw::PixelBuffer& expected,
                                                      fw::Rect except = {}) {
  if (actual.Width() != expected.Width() || actual.Height() != expected.Height()) {
    return ::testing::AssertionFailure() << what << ": the sizes differ";
  }
  const std::uint32_t* a = actual.Data();
  const std::uint32_t* e = expected.Data();
  const int width = actual.Width();
  for (int y = 0; y < actual.Height(); ++y) {
    for (int x = 0; x < width; ++x, ++a, ++e) {
      if (((*a ^ *e) & 0xFFFFFFu) == 0 || except.Contains(x, y)) continue;
      return ::testing::AssertionFailure() << what << ": at (" << x << ", " << y << ") expected "
                                           << ColorText(*e) << ", actual " << ColorText(*a);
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
