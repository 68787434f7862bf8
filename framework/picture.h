#pragma once
// Picture: an off-screen image of 32-bit pixels with its own drawing surface.
//
// Transparent: when 1, pixels that are exactly white (&hFFFFFF) are left out
// wherever the picture is drawn or shown (as a backdrop too).
//
// Mask: an optional picture of the same size whose grey decides how much of
// each pixel comes through when the picture is drawn. The convention, kept
// everywhere: black lets the pixel through fully, white leaves it out, and a
// grey in between mixes in proportion (coverage = 255 - grey, grey being the
// mean of red, green and blue). A new mask is black (everything shows).
#include <memory>

#include "color.h"
#include "pixel_buffer.h"

namespace fw {

class Graphics;

class Picture {
 public:
  // depth is accepted for the callers' sake; every picture is 32-bit.
  // A new picture is opaque white.
  Picture(int width, int height, int depth = 32);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  int Width() const { return pixels_.Width(); }
  int Height() const { return pixels_.Height(); }
  int Depth() const { return 32; }

  // The picture's drawing surface; the same object at every request, so a
  // ForeColor or text setting made through one request holds for the next.
  fw::Graphics& Graphics();

  int Transparent = 0;

  // The mask, made (black) when `create` is true and there is none; nullptr
  // when there is none and `create` is false.
  Picture* Mask(bool create);
  const Picture* Mask() const { return mask_.get(); }

  PixelBuffer& Pixels() { return pixels_; }
  const PixelBuffer& Pixels() const { return pixels_; }
  // 0xRRGGBB of the pixel at (x, y); 0 outside.
  Color PixelColor(int x, int y) const { return pixels_.At(x, y) & 0xFFFFFFu; }

  // Bumped by every drawing into the picture or its mask; lets drawers cache.
  unsigned long long Version() const { return version_; }
  void Touch() {
    ++version_;
    if (mask_owner_) mask_owner_->Touch();
  }

 private:
  PixelBuffer pixels_;
  std::unique_ptr<Picture> mask_;
  std::unique_ptr<fw::Graphics> graphics_;
  unsigned long long version_ = 0;
  Picture* mask_owner_ = nullptr;  // set on a mask: the picture it belongs to
};

// The framework's picture constructor: NewPicture(width, height, depth).
std::shared_ptr<Picture> NewPicture(int width, int height, int depth);

}  // namespace fw
