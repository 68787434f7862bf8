// Window: construction, the frame buffer and its repaint, pointer dispatch.
#include "framework/window.h"

#include <algorithm>

#include "framework/application.h"
#include "framework/graphics.h"
#include "framework/menu.h"
#include "framework/mouse_cursor.h"
#include "framework/picture.h"

namespace fw {

namespace {

// Past this many separate rectangles a list collapses into their union.
constexpr std::size_t kMaxRects = 32;

// Keeps a list in which no rectangle covers another. A rectangle already inside one on the list is
// dropped, and rectangles inside the new one are removed. Rectangles that only partly overlap are
// both kept. Empty rectangles are ignored.
void AddRect(std::vector<Rect>& rects, const Rect& rect) {
  if (rect.Empty()) return;
  for (const Rect& r : rects)
    if (r.Intersect(rect) == rect) return;  // already covered
  std::erase_if(rects, [&](const Rect& r) { return rect.Intersect(r) == r; });
  rects.push_back(rect);
  if (rects.size() > kMaxRects) {
    Rect all;
    for (const Rect& r : rects) all = all.Union(r);
    rects.assign(1, all);
  }
}

// Sets full alpha. For example, 0x336699 becomes 0xFF336699.
constexpr std::uint32_t Opaque(Color c) { return 0xFF000000u | (c & 0xFFFFFFu); }

}  // namespace

Window::Window() : frame_(0, 0) {}

Window::~Window() {
  if (open_ && Runtime::Running()) Runtime::Current().GetBackend().CloseWindow(*this);
}

void Window::Constructor() {
  Backend& backend = Runtime::Current().GetBackend();
  Layout();
  // Layout runs first so that Width and Height are final before the frame buffer is sized.
  frame_ = PixelBuffer(Width, Height, Opaque(BackColor));
  // The old Graphics was made with the old frame's bounds. Dropping it makes WindowGraphics build
  // one over the new size.
  graphics_.reset();
  CreateControls();
  AddMenuHandlers(*this);
  backend.OpenWindow(*this);
  // open_ is raised only after the backend has the window, so the position and cursor calls below
  // reach it.
  open_ = true;
  position_ = backend.WindowPosition(*this);
  if (cursor_) SetMouseCursor(cursor_);
  Event_Open();
  // Refresh comes last, so the first Update paints the whole frame and raises Paint.
  Refresh();
}

void Window::SetBackdrop(std::shared_ptr<Picture> picture) {
  backdrop_ = std::move(picture);
  Invalidate({0, 0, Width, Height});
}

int Window::Left() const {
  // While open, the backend's position is used; otherwise the last one recorded.
  if (open_ && Runtime::Running()) return Runtime::Current().GetBackend().WindowPosition(*this).x;
  return position_.x;
}

int Window::Top() const {
  if (open_ && Runtime::Running()) return Runtime::Current().GetBackend().WindowPosition(*this).y;
  return position_.y;
}

void Window::SetLeft(int left) {
  if (left == Left()) return;
  // The other coordinate is read before position_ changes, so the backend gets both. While closed,
  // only position_ is stored.
  const int top = Top();
  position_.x = left;
  if (open_) Runtime::Current().GetBackend().MoveWindow(*this, left, top);
}

void Window::SetTop(int top) {
  if (top == Top()) return;
  const int left = Left();
  position_.y = top;
  if (open_) Runtime::Current().GetBackend().MoveWindow(*this, left, top);
}

void Window::SetMouseCursor(std::shared_ptr<fw::MouseCursor> cursor) {
  cursor_ = std::move(cursor);
  if (!open_) return;  // applied when the window opens
  const fw::MouseCursor* shown = cursor_.get();
  // The standard pointer is passed to the backend as nullptr.
  if (shown && shown->StandardKind() == fw::MouseCursor::Standard::Pointer) shown = nullptr;
  Runtime::Current().GetBackend().SetCursor(*this, shown);
}

Control* Window::FindControl(const std::string& name) const {
  return FindControl(name, Control::kNoIndex);
}

Control* Window::FindControl(const std::string& name, int index) const {
  for (const auto& control : controls_)
    if (control->Index == index && control->Name == name) return control.get();
  return nullptr;
}

void Window::Adopt(std::unique_ptr<Control> control) {
  control->window_ = this;
  controls_.push_back(std::move(control));
  // Only a RectControl has bounds to repaint.
  if (auto* rc = dynamic_cast<RectControl*>(controls_.back().get())) Invalidate(rc->Bounds());
}

void Window::Refresh() {
  paint_event_due_ = true;
  Invalidate({0, 0, Width, Height});
}

void Window::Invalidate(const Rect& rect) {
  // The rectangle is clipped to the window, and AddRect drops an empty result.
  AddRect(dirty_, rect.Intersect({0, 0, Width, Height}));
}

Graphics& Window::WindowGraphics() {
  if (!graphics_) {
    // Made once and kept. Its callback records drawing done outside Update in drawn_, so Update
    // also returns those areas to present.
    graphics_ = std::make_unique<Graphics>(frame_, Point{0, 0}, frame_.Bounds(),
                                           [this](const Rect& r) { NoteDrawn(r); });
  }
  return *graphics_;
}

void Window::NoteDrawn(const Rect& rect) { AddRect(drawn_, rect.Intersect(frame_.Bounds())); }

std::vector<Rect> Window::Update() {
  std::vector<Rect> dirty = std::move(dirty_);
  // A moved-from vector is in an unspecified state, so it is cleared before new rectangles are
  // added.
  dirty_.clear();
  const bool paint_event = paint_event_due_;
  paint_event_due_ = false;
  // A paint event replaces the list with the single whole-frame rectangle.
  if (paint_event) dirty.assign(1, frame_.Bounds());
  for (std::size_t i = 0; i < dirty.size(); ++i) {
    RepaintRect(dirty[i]);
    // Paint is raised once, after the background of the first (whole-frame) rectangle.
    if (i == 0 && paint_event) {
      Graphics& g = WindowGraphics();
      g.SetClip(dirty[i]);
      Event_Paint(g);
      g.ResetClip();
    }
    // The controls go over the window's own painting.
    const Rect area = dirty[i].Intersect(frame_.Bounds());
    // Controls are drawn in list order, so later controls cover earlier ones.
    for (const auto& control : controls_) {
      auto* rc = dynamic_cast<RectControl*>(control.get());
      if (!rc || !Shown(*rc)) continue;
      const Rect part = area.Intersect(rc->Bounds());
      if (part.Empty()) continue;
      Graphics g(frame_, {rc->Left, rc->Top}, rc->Bounds());
      // The clip is in the control's own coordinates. A control at (10, 20) whose part is (15, 25,
      // 5, 5) gets the local clip (5, 5, 5, 5).
      const Rect local{part.x - rc->Left, part.y - rc->Top, part.w, part.h};
      g.SetClip(local);
      rc->DrawControl(g, local);
    }
  }
  std::vector<Rect> present = std::move(drawn_);
  drawn_.clear();
  // What to present is the drawing done outside Update plus every area repainted here.
  for (const Rect& r : dirty) AddRect(present, r.Intersect(frame_.Bounds()));
  return present;
}

void Window::RepaintRect(const Rect& rect) {
  const Rect area = rect.Intersect(frame_.Bounds());
  if (area.Empty()) return;
  Graphics g(frame_, {0, 0}, area);
  // The window colour is the base under the backdrop (and shows where a
  // backdrop leaves out its white).
  g.ForeColor = BackColor;
  g.FillRect(area.x, area.y, area.w, area.h);
  // The backdrop is drawn with its top-left corner at the window's origin.
  if (backdrop_) g.DrawPicture(backdrop_.get(), 0, 0);
}

bool Window::Shown(const RectControl& control) const {
  if (!control.Visible()) return false;
  // Hidden parents hide their children; the depth bound guards against cycles.
  const RectControl* child = &control;
  // Walks up the InitialParent names, at most 16 steps. A parent that is missing, not a
  // RectControl, or the control itself ends the walk as shown. The first control with the name is
  // taken as the parent.
  for (int depth = 0; depth < 16 && !child->InitialParent.empty(); ++depth) {
    const RectControl* parent = nullptr;
    for (const auto& c : controls_) {
      if (c->Name == child->InitialParent) {
        parent = dynamic_cast<const RectControl*>(c.get());
        break;
      }
    }
    if (!parent || parent == child) return true;
    if (!parent->Visible()) return false;
    child = parent;
  }
  return true;
}

RectControl* Window::ControlAt(int x, int y) const {
  // Searches back to front, so the control drawn last, which is on top, gets the pointer.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    auto* rc = dynamic_cast<RectControl*>(it->get());
    if (rc && rc->TakesPointer() && rc->Bounds().Contains(x, y) && Shown(*rc)) return rc;
  }
  return nullptr;
}

void Window::UpdateHover(int x, int y) {
  RectControl* now = ControlAt(x, y);
  if (now == hover_) return;
  RectControl* before = hover_;
  hover_ = now;
  // The control left is told before the control entered.
  if (before) before->MouseExit();
  if (now) now->MouseEnter();
}

void Window::DispatchPointer(InputEvent::Kind kind, int x, int y) {
  switch (kind) {
    case InputEvent::Kind::MouseMove:
      // While a press is captured, every move goes to that control as a drag, even outside its
      // bounds, and hover does not change.
      if (captured_) {
        captured_->MouseDrag(x - captured_->Left, y - captured_->Top);
        return;
      }
      UpdateHover(x, y);
      if (hover_) hover_->MouseMove(x - hover_->Left, y - hover_->Top);
      return;
    case InputEvent::Kind::MouseDown:
      if (captured_) return;  // a second press while one is held
      UpdateHover(x, y);
      if (RectControl* target = hover_) {
        // Capture starts only when MouseDown returns true. Coordinates are given relative to the
        // control's top-left corner.
        if (target->MouseDown(x - target->Left, y - target->Top)) captured_ = target;
      }
      return;
    case InputEvent::Kind::MouseUp:
      if (RectControl* target = captured_) {
        // Capture is cleared before MouseUp runs. Hover is updated after the release, so a control
        // left during a drag gets its MouseExit then.
        captured_ = nullptr;
        target->MouseUp(x - target->Left, y - target->Top);
      }
      UpdateHover(x, y);
      return;
    default:
      return;
  }
}

void Window::HandleKey(const std::string& text, bool) { Event_KeyDown(text); }

void Window::HandleMoved(int left, int top) { position_ = {left, top}; }

}  // namespace fw
