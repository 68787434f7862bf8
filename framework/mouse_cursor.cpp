/*
 * Builds cursor images whose size is clamped to be non-negative, whose hot spot is clamped inside
 * the image and whose pixel list is padded or cut to width times height. MakeStandard returns an
 * empty image tagged with a standard kind, and Blank never reports such a cursor as invisible.
 */
#include "framework/mouse_cursor.h"

#include <algorithm>

namespace fw {

// Members initialise in declaration order, so width_ and height_ are already clamped when the hot
// spot is clamped. A hot spot of 40 in a 32-wide image becomes 31, and any hot spot in a 0-wide
// image becomes 0.
MouseCursor::MouseCursor(int width, int height, int hot_x, int hot_y,
                         std::vector<std::uint32_t> pixels)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      hot_x_(std::clamp(hot_x, 0, std::max(width_ - 1, 0))),
      hot_y_(std::clamp(hot_y, 0, std::max(height_ - 1, 0))),
      pixels_(std::move(pixels)) {
  // Exactly one pixel per place: missing ones are transparent, extra ones dropped.
  pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
}

std::shared_ptr<MouseCursor> MouseCursor::MakeStandard(Standard kind) {
  auto cursor = std::make_shared<MouseCursor>(0, 0, 0, 0, std::vector<std::uint32_t>{});
  cursor->standard_ = kind;
  return cursor;
}

// Alpha is the top byte. An empty non-standard image counts as blank, because all_of over nothing
// is true.
bool MouseCursor::Blank() const {
  if (standard_ != Standard::None) return false;
  return std::all_of(pixels_.begin(), pixels_.end(),
                     [](std::uint32_t px) { return (px >> 24) == 0; });
}

}  // namespace fw
