#pragma once
// An owned block of 32-bit pixels, 0xAARRGGBB in native byte order (the same
// layout as Cairo's ARGB32 and SDL's ARGB8888). Pictures and window frame
// buffers are pixel buffers; Graphics draws into them.
#include <cstdint>
#include <vector>

#include "geometry.h"

namespace fw {

class PixelBuffer {
 public:
  PixelBuffer(int width, int height, std::uint32_t fill = 0xFFFFFFFFu)
      : width_(width > 0 ? width : 0),
        height_(height > 0 ? height : 0),
        pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  int StrideBytes() const { return width_ * 4; }
  Rect Bounds() const { return {0, 0, width_, height_}; }

  std::uint32_t* Data() { return pixels_.data(); }
  const std::uint32_t* Data() const { return pixels_.data(); }

  // Pixel access for tests and tools; out-of-range reads give 0.
  std::uint32_t At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
  }
  void Set(int x, int y, std::uint32_t v) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)] = v;
  }

 private:
  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace fw
