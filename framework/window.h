#pragma once
// Window: a top-level window with its frame buffer, backdrop, menu bar,
// controls and events.
//
// Construction: Constructor() raises the Layout hook, the CreateControls hook,
// the menu-handler hook, then opens the native window and raises Open.
//
// Repaint model: Refresh, RefreshRect and a new backdrop mark areas; before
// the next present the event loop repaints them (the window's backdrop, the
// Paint event when the whole window is exposed, then the visible controls in
// creation order) and presents only what changed.
#include <memory>
#include <string>
#include <vector>

#include "backend.h"
#include "color.h"
#include "control.h"
#include "geometry.h"
#include "pixel_buffer.h"

namespace fw {

class Picture;
class MenuBar;
class MouseCursor;
class Graphics;

class Window {
 public:
  Window();
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Builds the window: Layout, CreateControls, AddMenuHandlers, then Open.
  void Constructor();

  // Settings.
  int Placement = 0;
  int Width = 100;
  int Height = 100;
  int MinWidth = 64, MinHeight = 64, MaxWidth = 32000, MaxHeight = 32000;
  int Frame = 0;
  bool Composite = false;
  bool HasBackColor = false;
  Color BackColor = 0xFFFFFF;
  std::string Title;
  bool Visible = true;
  bool FullScreen = false;
  bool MenuBarVisible = true;
  bool CloseButton = true;
  bool Resizeable = false;
  bool LiveResize = false;
  bool MaximizeButton = false;
  bool MinimizeButton = true;
  int MacProcID = 0;
  std::shared_ptr<fw::MenuBar> MenuBar;

  const std::shared_ptr<Picture>& Backdrop() const { return backdrop_; }
  void SetBackdrop(std::shared_ptr<Picture> picture);

  // Screen position of the content area. Setting a value equal to the current
  // one does nothing (no move, no paint).
  int Left() const;
  int Top() const;
  void SetLeft(int left);
  void SetTop(int top);

  // nullptr shows the standard pointer.
  void SetMouseCursor(std::shared_ptr<fw::MouseCursor> cursor);
  const std::shared_ptr<fw::MouseCursor>& MouseCursor() const { return cursor_; }

  // Controls, in creation order. Adding takes ownership; the name (and index)
  // must be set on the control first.
  template <class T>
  T& AddControl(std::unique_ptr<T> control) {
    T& ref = *control;
    Adopt(std::move(control));
    return ref;
  }
  // nullptr when no control bears that name (and index).
  Control* FindControl(const std::string& name) const;
  Control* FindControl(const std::string& name, int index) const;
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

  // Marks the whole window for repaint (with its Paint event).
  void Refresh();
  void Invalidate(const Rect& rect);

  // Events; the defaults do nothing.
  virtual void Layout() {}
  virtual void CreateControls() {}
  virtual void AddMenuHandlers(Window&) {}
  virtual void Event_Open() {}
  virtual void Event_Close() {}
  virtual bool Event_KeyDown(const std::string&) { return false; }
  virtual void Event_Paint(Graphics&) {}

  // Framework side.
  PixelBuffer& FrameBuffer() { return frame_; }
  const PixelBuffer& FrameBuffer() const { return frame_; }
  Graphics& WindowGraphics();
  // Repaints the marked areas; returns the rectangles to present (repainted or
  // drawn on directly since the last call) and forgets them.
  std::vector<Rect> Update();
  void NoteDrawn(const Rect& rect);  // a canvas drew on its surface
  void DispatchPointer(InputEvent::Kind kind, int x, int y);
  void HandleKey(const std::string& text, bool command);
  void HandleMoved(int left, int top);
  bool IsOpen() const { return open_; }
  // True when something waits to be repainted or presented.
  bool NeedsUpdate() const { return !dirty_.empty() || !drawn_.empty(); }

 private:
  friend class Runtime;
  bool Shown(const RectControl& control) const;
  void UpdateHover(int x, int y);

  void Adopt(std::unique_ptr<Control> control);
  void RepaintRect(const Rect& rect);
  RectControl* ControlAt(int x, int y) const;

  PixelBuffer frame_;
  std::unique_ptr<Graphics> graphics_;
  std::shared_ptr<Picture> backdrop_;
  std::shared_ptr<fw::MouseCursor> cursor_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<Rect> dirty_;  // to repaint
  std::vector<Rect> drawn_;  // to present
  bool paint_event_due_ = false;
  bool open_ = false;
  Point position_{};
  RectControl* hover_ = nullptr;
  RectControl* captured_ = nullptr;
};

}  // namespace fw
