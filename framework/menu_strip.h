#pragma once
// Menu strip — a window's menu bar drawn by the framework itself, and what it
// does with the pointer and the keys:
//  - the strip of menu titles at the top of the window, above the content;
//  - one open drop-down at a time: item texts with the mnemonic letter
//    underlined, separators as lines, shortcuts right-aligned ("Cmd+Q" shows
//    as "Ctrl+Q"), disabled items in grey, the item under the pointer
//    highlighted;
//  - the pointer: a press on a title opens its menu, a press on the open
//    menu's title or outside the drop-down closes it; while a menu is open,
//    moving onto another title opens that one, moving over the drop-down
//    highlights the item under the pointer, and a release over an enabled item
//    chooses it (also at the end of a drag from the title). While a menu is
//    open the pointer is the menu's, and so is a press on the strip and its
//    release;
//  - the keys: any key closes an open menu (Escape does nothing more), Alt
//    with a menu's mnemonic opens that menu. Command-key shortcuts pass on:
//    the runtime finds them in the menu bar, with or without a strip;
//  - losing the keyboard focus closes the menu.
// Input comes in window coordinates: the strip's top-left corner is (0, 0) and
// the content starts kHeight pixels below. Each input answers whether the
// menu took it, the item chosen and what must be shown again. The strip draws
// into pixel buffers with fw::Graphics and knows nothing of the platform: a
// backend copies the buffers onto the native window.
#include <memory>
#include <string>
#include <vector>

#include "framework/geometry.h"
#include "framework/pixel_buffer.h"

namespace fw {

class MenuBar;
class MenuItem;

class MenuStrip {
 public:
  static constexpr int kHeight = 22;

  // What an input did.
  struct Outcome {
    bool taken = false;          // the input was the menu's: it goes no further
    MenuItem* chosen = nullptr;  // the item chosen; the menu has closed
    bool redraw = false;         // the strip or the drop-down changed: show both again
    Rect uncovered{};            // where a drop-down closed: show the content there again
  };

  // A strip `width` pixels wide for `bar`, which must outlive the strip.
  MenuStrip(const MenuBar& bar, int width);
  ~MenuStrip();
  MenuStrip(const MenuStrip&) = delete;
  MenuStrip& operator=(const MenuStrip&) = delete;

  // The left button's press and release, the pointer's moves.
  Outcome Press(int x, int y);
  Outcome Release(int x, int y);
  Outcome Move(int x, int y);
  // A key press: `text` is its character ("" for none, "\x1b" for Escape);
  // `alt` and `command` (Ctrl or Super) tell the modifiers held. A key with no
  // character goes no further.
  Outcome Key(const std::string& text, bool alt, bool command);
  // The window lost the keyboard focus; the outcome tells only what to show.
  Outcome FocusLost();

  bool IsOpen() const { return open_ >= 0; }
  int OpenIndex() const { return open_; }

  // The strip with its titles (the open menu's title highlighted).
  const PixelBuffer& StripPixels() const { return strip_; }
  // The open drop-down and where it stands; nullptr / empty when closed.
  const PixelBuffer* DropDownPixels() const { return dropdown_.get(); }
  Rect DropDownRect() const;
  // Where menu `index`'s title stands on the strip; empty when out of range.
  Rect TitleRect(int index) const;
  // Where `item`'s row stands in the open drop-down; empty when not shown.
  Rect ItemRect(const MenuItem& item) const;

  // "Cmd+Q" -> "Ctrl+Q": how a shortcut text reads on this platform.
  static std::string ShortcutLabel(const std::string& shortcut);

 private:
  struct Row {
    MenuItem* item;  // nullptr for a separator
    int top;
    int height;
  };
  // The menu title at (x, y), or -1.
  int TitleAt(int x, int y) const;
  // The menu whose mnemonic is `letter` (any case), or -1.
  int MenuWithMnemonic(char letter) const;
  // Opens menu `index` (closing any other); an index out of range closes.
  void Open(int index, Outcome& outcome);
  void Close(Outcome& outcome);
  // The enabled item of the open drop-down at (x, y), or nullptr.
  MenuItem* ItemAt(int x, int y) const;
  // Highlights the item under (x, y); true when the drop-down changed.
  bool Hover(int x, int y);
  void DrawStrip();
  void DrawDropDown();
  int RowAt(int x, int y) const;

  const MenuBar& bar_;
  PixelBuffer strip_;
  std::vector<Rect> titles_;  // one per menu
  int open_ = -1;
  int hover_ = -1;  // row index in the open drop-down
  std::vector<Row> rows_;
  std::unique_ptr<PixelBuffer> dropdown_;
  Point dropdown_at_{};
  bool swallow_release_ = false;  // the release of a press the menu took
};

}  // namespace fw
