// RectControl: visibility and refresh requests go to the window's repaint.
#include "framework/control.h"

#include "framework/window.h"

namespace fw {

void RectControl::SetVisible(bool visible) {
  // Both showing and hiding change what the control's area must show, so either one invalidates
  // its bounds; an unchanged value asks for no repaint.
  if (visible == visible_) return;
  visible_ = visible;
  Refresh();
}

void RectControl::Refresh(bool) {
  if (fw::Window* window = Window()) window->Invalidate(Bounds());
}

void RectControl::RefreshRect(int x, int y, int width, int height, bool) {
  fw::Window* window = Window();
  if (!window) return;
  // Shifts the control-coordinate rectangle by Left and Top into window coordinates and clips it
  // to the control. With Left 10, x 5 and width 20, it covers x 15 to 35, cut at the control's
  // right edge.
  const Rect rect = Rect{Left + x, Top + y, width, height}.Intersect(Bounds());
  if (!rect.Empty()) window->Invalidate(rect);
}

void RectControl::DrawControl(Graphics&, const Rect&) {}

}  // namespace fw
