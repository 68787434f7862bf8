#pragma once
// Knopf: the game's own push button, a canvas that paints its shaded face, a
// centred caption with a dark outline and an optional icon, and answers the
// mouse with looks of its own drawn straight onto the control. It raises the
// events Action (released after a press on it), enter and ex on the instance,
// with the control as the only argument; their keys are Knopf::Action,
// Knopf::enter and Knopf::ex. It handles the canvas's pointer events and
// Paint itself and raises none of them, so their keys do not bind on it.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "framework/framework.h"

namespace fw {
class DragItem;
}

namespace quarrix {

class Knopf : public fw::Canvas {
 public:
  Knopf();
  ~Knopf() override;  // its kept face, defined where that is complete

  // Its own events, and the only ones an instance binds.
  static constexpr fw::Event<Knopf, void(fw::Control&)> Action{"Action"};
  static constexpr fw::Event<Knopf, void(fw::Control&)> enter{"enter"};
  static constexpr fw::Event<Knopf, void(fw::Control&)> ex{"ex"};
  template <class R, class... Args, fw::HandlerOf<R, Args...> F>
  void AddHandler(const fw::Event<Knopf, R(Args...)>& event, F&& handler) {
    Bind(event, std::forward<F>(handler));
  }

  // Properties, in declaration order.
  fw::Color Farbe = 0x000000;
  std::int32_t Radius = 0;
  bool links = false;
  bool rechts = false;
  std::string Text;
  fw::Color Textfarbe = 0x000000;
  bool Italic = false;
  bool Bold = false;
  bool Textschatten = false;
  std::int32_t Size = 0;

 protected:
  std::int32_t q = 0;

 public:
  std::shared_ptr<fw::Picture> icon;

  // Virtual operations, in slot order.
  virtual void Event_MouseDrag(std::int32_t x, std::int32_t y);
  virtual void Event_MouseMove(std::int32_t x, std::int32_t y);
  virtual void Event_LostFocus();
  virtual bool Event_KeyDown(const std::string& key);
  virtual void Event_GotFocus();
  virtual void Event_EnableMenuItems();
  virtual void Event_DropObject(fw::DragItem* obj, std::int32_t action);
  virtual void Event_Close();
  virtual void Event_MouseUp(std::int32_t x, std::int32_t y);
  virtual bool Event_MouseDown(std::int32_t x, std::int32_t y);
  virtual void Event_MouseExit();
  virtual void Event_MouseEnter();
  virtual void Event_Open();
  virtual void Event_Paint(fw::Graphics& g);

 protected:
  virtual std::shared_ptr<fw::Picture> hintergrund();
  virtual void textbau(fw::Color c);
  virtual void iconbau(fw::Color c);

 public:
  // The canvas events the button handles itself; instances do not get them.
  void MouseEnter() override { Event_MouseEnter(); }
  void MouseExit() override { Event_MouseExit(); }
  void MouseMove(int x, int y) override { Event_MouseMove(x, y); }
  bool MouseDown(int x, int y) override { return Event_MouseDown(x, y); }
  void MouseDrag(int x, int y) override { Event_MouseDrag(x, y); }
  void MouseUp(int x, int y) override { Event_MouseUp(x, y); }
  void Paint(fw::Graphics& g) override { Event_Paint(g); }

 private:
  // The last face hintergrund built and what it was built from.
  struct FaceCache;
  std::unique_ptr<FaceCache> face_cache_;
};

}  // namespace quarrix

namespace quarrix {
// Where textbau puts the caption: x of its left edge and y of its baseline on
// a control of width w and height h, for a text of the given height and
// width. Each value is worked out in Double and truncated toward zero once;
// the result stays one pixel inside the Int32 range so the outline's copies
// at x +- 1 and y +- 1 stay representable.
fw::Point CaptionPosition(std::int32_t w, std::int32_t h, std::int32_t text_height,
                          double text_width);
}  // namespace quarrix
