#pragma once
// Control: what every control of a window shares, and the per-instance event
// bindings. RectControl: a control with a place on the window.
//
// Event binding: a handler is installed on one control instance under the
// event's name (AddHandler("MouseDown", fn)); raising the event calls it with
// the event's arguments and hands its result back. With no handler installed,
// raising does nothing and gives the result type's empty value.
#include <any>
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "geometry.h"

namespace fw {

class Window;

class Control {
 public:
  static constexpr std::int32_t kNoIndex = INT32_MIN;

  Control() = default;
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  std::string Name;
  std::int32_t Index = kNoIndex;  // array member's index; kNoIndex otherwise
  int TabPanelIndex = 0;

  // The window that holds the control (set when it is added); nullptr before.
  fw::Window* Window() const { return window_; }

  template <class R, class... Args>
  void AddHandler(const std::string& event, std::function<R(Args...)> handler) {
    handlers_[event] = std::move(handler);
  }
  bool HasHandler(const std::string& event) const { return handlers_.count(event) != 0; }

  // Calls the handler installed under `event` with `args`; returns R{} when
  // there is none. The handler must have been installed with exactly the
  // signature R(Args...).
  template <class R = void, class... Args>
  R RaiseEvent(const std::string& event, Args... args) {
    auto it = handlers_.find(event);
    if (it == handlers_.end()) {
      if constexpr (std::is_void_v<R>) return;
      else return R{};
    }
    auto* fn = std::any_cast<std::function<R(Args...)>>(&it->second);
    if (!fn) throw std::logic_error("event '" + event + "' bound with another signature");
    return (*fn)(args...);
  }

 private:
  friend class Window;
  fw::Window* window_ = nullptr;
  std::map<std::string, std::any> handlers_;
};

class Graphics;

class RectControl : public Control {
 public:
  // Window coordinates: a parent does not shift its children.
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool Enabled = true;
  bool LockLeft = false, LockTop = false, LockRight = false, LockBottom = false;
  bool AutoDeactivate = true;
  std::string HelpTag;
  int TabIndex = 0;
  bool TabStop = true;
  std::string InitialParent;  // empty: the window

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

  Rect Bounds() const { return {Left, Top, Width, Height}; }

  // Marks the whole control for repaint before the next present.
  void Refresh(bool erase_background = true);
  // Marks a rectangle (control coordinates) for repaint.
  void RefreshRect(int x, int y, int width, int height, bool erase_background = true);

  // Framework side: paints the control into `g` (its own coordinates),
  // `clip` being the part to repaint, in control coordinates.
  virtual void DrawControl(Graphics& g, const Rect& clip);
  // True for controls that take pointer events (canvases).
  virtual bool TakesPointer() const { return false; }

  // Pointer events, in control coordinates. The defaults raise the instance's
  // handler of the same name.
  virtual void MouseEnter() { RaiseEvent("MouseEnter"); }
  virtual void MouseExit() { RaiseEvent("MouseExit"); }
  virtual void MouseMove(int x, int y) { RaiseEvent<void, int, int>("MouseMove", x, y); }
  // True asks for the following drags and the release, wherever the pointer goes.
  virtual bool MouseDown(int x, int y) { return RaiseEvent<bool, int, int>("MouseDown", x, y); }
  virtual void MouseDrag(int x, int y) { RaiseEvent<void, int, int>("MouseDrag", x, y); }
  virtual void MouseUp(int x, int y) { RaiseEvent<void, int, int>("MouseUp", x, y); }

 private:
  bool visible_ = true;
};

}  // namespace fw
