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

// The game draws through here thousands of times a second: the surface is
// made once and only placed again when the canvas has moved or changed size.
fw::Graphics& Canvas::Graphics() {
  const Rect place = Bounds();
  if (graphics_) {
    if (place != graphics_->Bounds()) graphics_->SetPlace({place.x, place.y}, place);
    return *graphics_;
  }
  fw::Window* window = Window();
  if (!window) throw NilObjectException("window of canvas " + Name);
  graphics_ = std::make_unique<fw::Graphics>(window->FrameBuffer(), Point{place.x, place.y}, place,
                                             [window](const Rect& r) { window->NoteDrawn(r); });
  return *graphics_;
}

void Canvas::Paint(fw::Graphics& g) { RaiseEvent(fw::Paint, g); }

void Canvas::DrawControl(fw::Graphics& g, const Rect&) {
  if (backdrop_) g.DrawPicture(backdrop_.get(), 0, 0);
  Paint(g);
}

}  // namespace fw
