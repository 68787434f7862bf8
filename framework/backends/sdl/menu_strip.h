#pragma once
// Menu strip — the SDL backend's menu bar, drawn by the framework itself:
//  - the strip of menu titles shown above a window's content area;
//  - one open drop-down at a time: item texts with the mnemonic letter
//    underlined, separators as lines, shortcuts right-aligned ("Cmd+Q" shows
//    as "Ctrl+Q"), disabled items in grey, the item under the pointer
//    highlighted;
//  - hit-testing of titles and items.
// It draws into pixel buffers with fw::Graphics and knows nothing of SDL: the
// backend copies the buffers onto the native window.
#include <memory>
#include <string>
#include <vector>

#include "framework/geometry.h"
#include "framework/pixel_buffer.h"

namespace fw {

class MenuBar;
class MenuItem;

namespace sdl {

class MenuStrip {
 public:
  static constexpr int kHeight = 22;

  // A strip `width` pixels wide for `bar`, which must outlive the strip.
  MenuStrip(const MenuBar& bar, int width);
  ~MenuStrip();
  MenuStrip(const MenuStrip&) = delete;
  MenuStrip& operator=(const MenuStrip&) = delete;

  // The strip with its titles (the open menu's title highlighted); its
  // top-left corner is the window's top-left corner.
  const PixelBuffer& StripPixels() const { return strip_; }

  // The menu title at strip position (x, y), or -1.
  int TitleAt(int x, int y) const;
  // The menu whose mnemonic is `letter` (any case), or -1.
  int MenuWithMnemonic(char letter) const;

  bool IsOpen() const { return open_ >= 0; }
  int OpenIndex() const { return open_; }
  // Opens menu `index` (closing any other); an index out of range closes.
  void Open(int index);
  void Close();

  // The open drop-down and where it stands, in window coordinates (strip
  // included); nullptr / empty when closed.
  const PixelBuffer* DropDownPixels() const { return dropdown_.get(); }
  Rect DropDownRect() const;
  // The enabled item of the open drop-down at window position (x, y), or nullptr.
  MenuItem* ItemAt(int x, int y) const;
  // Highlights the item under (x, y); true when the drop-down changed.
  bool Hover(int x, int y);

  // "Cmd+Q" -> "Ctrl+Q": how a shortcut text reads on this platform.
  static std::string ShortcutLabel(const std::string& shortcut);

 private:
  struct Row {
    MenuItem* item;  // nullptr for a separator
    int top;
    int height;
  };
  void DrawStrip();
  void DrawDropDown();
  int RowAt(int x, int y) const;

  const MenuBar& bar_;
  PixelBuffer strip_;
  std::vector<Rect> titles_;  // strip coordinates, one per menu
  int open_ = -1;
  int hover_ = -1;  // row index in the open drop-down
  std::vector<Row> rows_;
  std::unique_ptr<PixelBuffer> dropdown_;
  Point dropdown_at_{};
};

}  // namespace sdl
}  // namespace fw
