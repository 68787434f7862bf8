#pragma once
// Control: what every control of a window shares, and the per-instance event
// bindings. RectControl: a control with a place on the window.
//
// Event binding: a handler is installed on one control instance under the
// event's name (AddHandler(fw::MouseDown, fn)); raising the event calls it
// with the event's arguments and hands its result back. With no handler
// installed, raising does nothing and gives the result type's empty value.
// An event is named by a key that also holds the class that raises it and
// its handler's signature: a handler that cannot take the event's arguments
// or give its result does not compile, nor does binding a key on a control
// that does not raise it (a timer's Action on a button). Each control
// declares the keys of the events it raises beside it, and an AddHandler
// that takes them; a subclass names its base's AddHandler where it raises
// the base's events too.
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

// An event's key: the name its handler is stored under on an instance, the
// class that raises the event (the key binds only on that class and those
// built on it), and the handler's signature.
template <class Owner, class Signature>
class Event;

template <class Owner, class R, class... Args>
class Event<Owner, R(Args...)> {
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

  bool HasHandler(std::string_view event) const { return handlers_.find(event) != handlers_.end(); }
  template <class Owner, class Signature>
  bool HasHandler(const Event<Owner, Signature>& event) const {
    return HasHandler(event.Name());
  }

 protected:
  // Installs `handler` under the event's name, in place of any before it.
  // The public AddHandler of each class that raises events calls it with
  // that class's keys.
  template <class Owner, class R, class... Args, HandlerOf<R, Args...> F>
  void Bind(const Event<Owner, R(Args...)>& event, F&& handler) {
    handlers_.insert_or_assign(
        std::string(event.Name()),
        typename Event<Owner, R(Args...)>::Handler(std::forward<F>(handler)));
  }

  // Calls the handler installed under the event's name with `args`; returns
  // R() (nothing, false) when there is none.
  template <class Owner, class R, class... Args>
  R RaiseEvent(const Event<Owner, R(Args...)>& event, std::type_identity_t<Args>... args) {
    auto it = handlers_.find(event.Name());
    if (it == handlers_.end()) return R();
    // The key fixes the signature; only a key of one name on a base and on
    // a subclass with another signature could have stored another one.
    auto* handler = std::any_cast<typename Event<Owner, R(Args...)>::Handler>(&it->second);
    if (!handler) throw std::logic_error("event '" + it->first + "' bound with another key");
    return (*handler)(std::forward<Args>(args)...);
  }

 private:
  friend class Window;
  fw::Window* window_ = nullptr;
  std::map<std::string, std::any, std::less<>> handlers_;
};

// True when a handler of type F binds under `key` on a control of class C;
// a handler of another signature does not, nor does a key that C does not
// raise.
template <class C, auto& key, class F>
concept CanBind = requires(C& control, F handler) {
  control.AddHandler(key, handler);
};

class Graphics;
class RectControl;

// The pointer events of a control, in control coordinates. MouseDown's result
// true asks for the following drags and the release.
inline constexpr Event<RectControl, void()> MouseEnter{"MouseEnter"};
inline constexpr Event<RectControl, void()> MouseExit{"MouseExit"};
inline constexpr Event<RectControl, void(int x, int y)> MouseMove{"MouseMove"};
inline constexpr Event<RectControl, bool(int x, int y)> MouseDown{"MouseDown"};
inline constexpr Event<RectControl, void(int x, int y)> MouseDrag{"MouseDrag"};
inline constexpr Event<RectControl, void(int x, int y)> MouseUp{"MouseUp"};

class RectControl : public Control {
 public:
  // Binds a handler to one of the pointer events above.
  template <class R, class... Args, HandlerOf<R, Args...> F>
  void AddHandler(const Event<RectControl, R(Args...)>& event, F&& handler) {
    Bind(event, std::forward<F>(handler));
  }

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
