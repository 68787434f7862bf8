#pragma once
// Canvas: a control that shows its Backdrop picture at its top-left corner at
// the picture's own size, raises Paint over it, and has a drawing surface of
// its own on the window's frame buffer: what is drawn there shows at once and
// is not stored, so the next repaint of that area shows the backdrop again.
#include <memory>

#include "control.h"

namespace fw {

class Picture;
class Graphics;
class Canvas;

// Raised at every repaint of a canvas, after its backdrop, with its surface.
inline constexpr Event<Canvas, void(Graphics& g)> Paint{"Paint"};

class Canvas : public RectControl {
 public:
  // Binds a handler to Paint or to one of the pointer events.
  using RectControl::AddHandler;
  template <class R, class... Args, HandlerOf<R, Args...> F>
  void AddHandler(const Event<Canvas, R(Args...)>& event, F&& handler) {
    Bind(event, std::forward<F>(handler));
  }

  Canvas();
  ~Canvas() override;

  // The backdrop is the picture itself, not a copy. Setting it (also to the
  // picture it already holds) repaints the canvas from the picture's content.
  const std::shared_ptr<Picture>& Backdrop() const { return backdrop_; }
  void SetBackdrop(std::shared_ptr<Picture> picture);

  bool UseFocusRing = true, AcceptFocus = false, AcceptTabs = false;
  bool DoubleBuffer = false, EraseBackground = true;

  // The canvas's own drawing surface; the same object at every request, with
  // its colour and text settings. It covers the canvas where it stands now:
  // a canvas moved or resized draws at its new place and size.
  fw::Graphics& Graphics();

  // Paint: raised after the backdrop at every repaint; the default raises the
  // instance's Paint handler with the surface.
  virtual void Paint(fw::Graphics& g);

  void DrawControl(fw::Graphics& g, const Rect& clip) override;
  bool TakesPointer() const override { return true; }

 private:
  std::shared_ptr<Picture> backdrop_;
  std::unique_ptr<fw::Graphics> graphics_;
};

}  // namespace fw
