#pragma once
// MouseCursor: a pointer image with its hot spot, or one of the system's
// standard cursors.
#include <cstdint>
#include <memory>
#include <vector>

namespace fw {

class MouseCursor {
 public:
  // A cursor image: width x height pixels 0xAARRGGBB (straight alpha).
  MouseCursor(int width, int height, int hot_x, int hot_y, std::vector<std::uint32_t> pixels);

  enum class Standard { None, Pointer };
  static std::shared_ptr<MouseCursor> MakeStandard(Standard kind);

  Standard StandardKind() const { return standard_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int HotX() const { return hot_x_; }
  int HotY() const { return hot_y_; }
  const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
  // True when every pixel is fully transparent: the pointer disappears.
  bool Blank() const;

 private:
  MouseCursor() = default;
  Standard standard_ = Standard::None;
  int width_ = 0;
  int height_ = 0;
  int hot_x_ = 0;
  int hot_y_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace fw
