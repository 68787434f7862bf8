#pragma once
// Control: what every control of a window shares, and the per-instance event
// bindings. RectControl: a control with a place on the window.
//
// Event binding: a handler is installed on one control instance under the
// event's name (AddHandler(fw::MouseDown, fn)); raising the event calls it
// with the event's arguments and hands its result back. With no handler
// installed, raising does nothing and gives the result type's empty value.
// An event is named by a key that also holds its handler's signature, so a
// handler that cannot take the event's arguments or give its result does not
// compile. Each control declares the keys of the events it raises beside it.
#include <any>
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "geometry.h"

namespace fw {

class Window;

// An event's key: the name its handler is stored under on an instance, and
// the handler's signature.
template <class Signature>
class Event;

template <class R, class... Args>
class Event<R(Args...)> {
 public:
  using Handler = std::function<R(Args...)>;
  consteval explicit Event(const char* name) : name_(name) {}
  constexpr std::string_view Name() const { return name_; }

 private:
  std::string_view name_;
};

// True when `F` can be bound under an event of signature R(Args...): it takes
// the event's arguments and gives a result that converts to R.
template <class F, class R, class... Args>
concept HandlerOf = std::is_invocable_r_v<R, std::add_lvalue_reference_t<std::decay_t<F>>, Args...>;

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

  // Installs `handler` under the event's name, in place of any before it.
  template <class R, class... Args, HandlerOf<R, Args...> F>
  void AddHandler(const Event<R(Args...)>& event, F&& handler) {
    handlers_.insert_or_assign(std::string(event.Name()),
                               typename Event<R(Args...)>::Handler(std::forward<F>(handler)));
  }
  bool HasHandler(std::string_view event) const { return handlers_.find(event) != handlers_.end(); }
  template <class Signature>
  bool HasHandler(const Event<Signature>& event) const {
    return HasHandler(event.Name());
  }

  // Calls the handler installed under the event's name with `args`; returns
  // R() (nothing, false) when there is none.
  template <class R, class... Args>
  R RaiseEvent(const Event<R(Args...)>& event, std::type_identity_t<Args>... args) {
    auto it = handlers_.find(event.Name());
    if (it == handlers_.end()) return R();
    // The key fixes the signature; only a key of another kind of control's
    // event that shares the name (a timer's Action bound on a button) can
    // have stored another one.
    auto* handler = std::any_cast<typename Event<R(Args...)>::Handler>(&it->second);
    if (!handler) throw std::logic_error("event '" + it->first + "' bound with another key");
    return (*handler)(std::forward<Args>(args)...);
  }

 private:
  friend class Window;
  fw::Window* window_ = nullptr;
  std::map<std::string, std::any, std::less<>> handlers_;
};

// True when a handler of type F binds under `key`; a handler of another
// signature does not.
template <auto& key, class F>
concept CanBind = requires(Control& control, F handler) {
  control.AddHandler(key, handler);
};

class Graphics;

// The pointer events of a control, in control coordinates. MouseDown's result
// true asks for the following drags and the release.
inline constexpr Event<void()> MouseEnter{"MouseEnter"};
inline constexpr Event<void()> MouseExit{"MouseExit"};
inline constexpr Event<void(int x, int y)> MouseMove{"MouseMove"};
inline constexpr Event<bool(int x, int y)> MouseDown{"MouseDown"};
inline constexpr Event<void(int x, int y)> MouseDrag{"MouseDrag"};
inline constexpr Event<void(int x, int y)> MouseUp{"MouseUp"};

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
  virtual void MouseEnter() { RaiseEvent(fw::MouseEnter); }
  virtual void MouseExit() { RaiseEvent(fw::MouseExit); }
  virtual void MouseMove(int x, int y) { RaiseEvent(fw::MouseMove, x, y); }
  // True asks for the following drags and the release, wherever the pointer goes.
  virtual bool MouseDown(int x, int y) { return RaiseEvent(fw::MouseDown, x, y); }
  virtual void MouseDrag(int x, int y) { RaiseEvent(fw::MouseDrag, x, y); }
  virtual void MouseUp(int x, int y) { RaiseEvent(fw::MouseUp, x, y); }

 private:
  bool visible_ = true;
};

}  // namespace fw
