#pragma once
// Graphics: a drawing surface over a pixel buffer. It knows nothing of
// windows: a picture's surface covers the whole picture; a canvas's surface
// is the canvas's rectangle of its window's frame buffer (origin at the
// canvas's top-left, clipped to it).
//
// Shapes and lines are drawn without antialiasing, so outlines are exactly one
// pixel wide. Text uses DejaVu Sans through fontconfig for every font name.
// Everything is clipped to the surface; a nil picture draws nothing.
#include <functional>
#include <memory>
#include <string>

#include "color.h"
#include "geometry.h"
#include "pixel_buffer.h"

namespace fw {

class Picture;

class Graphics {
 public:
  // Draws into `target` with (0, 0) at `origin` of the buffer, clipped to
  // `bounds` (buffer coordinates). `on_draw` runs after every drawing with the
  // buffer rectangle it may have changed (a window uses it to present).
  Graphics(PixelBuffer& target, Point origin, Rect bounds,
           std::function<void(const Rect&)> on_draw = {});
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  Color ForeColor = 0x000000;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  double TextSize = 0;  // 0: the surface's default size (12)
  std::string TextFont = "System";

  int Width() const { return bounds_.w; }
  int Height() const { return bounds_.h; }
  // Where the surface lies on its buffer.
  const Rect& Bounds() const { return bounds_; }

  // Puts the surface somewhere else on the same buffer: (0, 0) at `origin`,
  // clipped to `bounds`. The colour, text settings and clip stay as they are.
  void SetPlace(Point origin, Rect bounds);

  void FillRect(int x, int y, int width, int height);
  // A 1-px outline along the inner border of the rectangle.
  void DrawRect(int x, int y, int width, int height);
  void FillRoundRect(int x, int y, int width, int height, int arc_width, int arc_height);
  void DrawRoundRect(int x, int y, int width, int height, int arc_width, int arc_height);
  void DrawLine(int x1, int y1, int x2, int y2);

  // The whole picture at its own size, its top-left corner at (x, y).
  void DrawPicture(const Picture* picture, int x, int y);
  void DrawPicture(const std::shared_ptr<Picture>& picture, int x, int y) {
    DrawPicture(picture.get(), x, y);
  }
  // The source rectangle into the destination rectangle: pixel for pixel when
  // the sizes match, scaled otherwise. Only the part of the source rectangle
  // that lies inside the picture is copied.
  void DrawPicture(const Picture* picture, int x, int y, int width, int height, int source_x,
                   int source_y, int source_width, int source_height);
  void DrawPicture(const std::shared_ptr<Picture>& picture, int x, int y, int width, int height,
                   int source_x, int source_y, int source_width, int source_height) {
    DrawPicture(picture.get(), x, y, width, height, source_x, source_y, source_width,
                source_height);
  }

  int TextHeight();
  double StringWidth(const std::string& text);
  // One line of text, its baseline at y. `wrap_width` and `condense` are
  // ignored: the text is never wrapped nor squeezed, it runs at its full width
  // and is clipped at the surface's edge. The game draws only one-line button
  // captions, with wrap_width 0 and condense false, which is exactly that.
  void DrawString(const std::string& text, int x, int y, int wrap_width = 0, bool condense = false);

  // Narrows drawing to `clip` (surface coordinates) until ResetClip; a window
  // uses it while it repaints part of a canvas.
  void SetClip(const Rect& clip);
  void ResetClip();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  Rect bounds_;
};

}  // namespace fw
