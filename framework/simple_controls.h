#pragma once
// The plain controls: Rectangle, GroupBox, StaticText.
#include <string>

#include "color.h"
#include "control.h"

namespace fw {

// A filled rectangle with a bevelled border: TopLeftColor along the top and
// left edges, BottomRightColor along the bottom and right, BorderWidth wide.
class Rectangle : public RectControl {
 public:
  Color FillColor = 0x000000;
  int BorderWidth = 1;
  Color TopLeftColor = 0x000000;
  Color BottomRightColor = 0x000000;
  void DrawControl(Graphics& g, const Rect& clip) override;
};

// A frame with an optional caption.
class GroupBox : public RectControl {
 public:
  std::string Caption;
  std::string TextFont = "System";
  float TextSize = 0;
  int TextUnit = 0;
  bool Bold = false, Italic = false, Underline = false;
  void DrawControl(Graphics& g, const Rect& clip) override;
};

// A one-line label. TextAlign: 0 left, 1 centre, 2 right.
class StaticText : public RectControl {
 public:
  std::string Text;
  int TextAlign = 0;
  Color TextColor = 0x000000;
  std::string TextFont = "System";
  float TextSize = 0;
  int TextUnit = 0;
  bool Bold = false, Italic = false, Underline = false;
  bool Multiline = false;
  std::string DataSource, DataField;
  void DrawControl(Graphics& g, const Rect& clip) override;
};

}  // namespace fw
