// Canvas: backdrop, Paint and a drawing surface straight on the window.
#include "framework/canvas.h"

#include "framework/exceptions.h"
#include "framework/graphics.h"
#include "framework/picture.h"
#include "framework/window.h"

namespace fw {

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

void Canvas::SetBackdrop(std::shared_ptr<Picture> picture) {
  backdrop_ = std::move(picture);
  Refresh();
}

fw::Graphics& Canvas::Graphics() {
  if (graphics_) return *graphics_;
  fw::Window* window = Window();
  if (!window) throw NilObjectException("window of canvas " + Name);
  graphics_ = std::make_unique<fw::Graphics>(window->FrameBuffer(), Point{Left, Top}, Bounds(),
                                             [window](const Rect& r) { window->NoteDrawn(r); });
  return *graphics_;
}

void Canvas::Paint(fw::Graphics& g) { RaiseEvent(fw::Paint, g); }

void Canvas::DrawControl(fw::Graphics& g, const Rect&) {
  if (backdrop_) g.DrawPicture(backdrop_.get(), 0, 0);
  Paint(g);
}

}  // namespace fw
