/*
 * Holds a pixel buffer that starts opaque white (the depth argument is ignored). A Graphics is
 * created on first use; it draws into that buffer and calls Touch after each drawing. A mask
 * picture can also be created on demand.
 */
#include "framework/picture.h"

#include "framework/graphics.h"

namespace fw {

Picture::Picture(int width, int height, int /*depth*/) : pixels_(width, height, 0xFFFFFFFFu) {}

Picture::~Picture() = default;

// The Graphics is kept for the picture's lifetime. Its callback captures `this`, and the picture
// owns it, so the callback cannot outlive the picture.
fw::Graphics& Picture::Graphics() {
  if (!graphics_) {
    graphics_ = std::make_unique<fw::Graphics>(pixels_, Point{0, 0}, pixels_.Bounds(),
                                               [this](const Rect&) { Touch(); });
  }
  return *graphics_;
}

// A new mask starts all 0xFF000000 and points back to this picture through mask_owner_. Without
// `create`, the call only returns the existing mask, or nullptr.
Picture* Picture::Mask(bool create) {
  if (!mask_ && create) {
    mask_ = std::make_unique<Picture>(Width(), Height(), 32);
    std::fill(mask_->pixels_.Data(),
              mask_->pixels_.Data() + static_cast<std::size_t>(Width()) * Height(), 0xFF000000u);
    mask_->mask_owner_ = this;
    Touch();
  }
  return mask_.get();
}

std::shared_ptr<Picture> NewPicture(int width, int height, int depth) {
  return std::make_shared<Picture>(width, height, depth);
}

}  // namespace fw
