// Rectangle, GroupBox and StaticText.
#include "framework/simple_controls.h"

#include <algorithm>

#include "framework/graphics.h"

namespace fw {

namespace {

constexpr double kDefaultTextSize = 12;
constexpr Color kEtchDark = 0x808080;
constexpr Color kEtchLight = 0xFFFFFF;

}  // namespace

void Rectangle::DrawControl(Graphics& g, const Rect&) {
  g.ForeColor = FillColor;
  g.FillRect(0, 0, Width, Height);
  // Bevel: the top and left edges first, then the bottom and right edges over
  // the corners they share.
  const int border = std::clamp(BorderWidth, 0, std::min(Width, Height) / 2 + 1);
  g.ForeColor = TopLeftColor;
  for (int i = 0; i < border; ++i) {
    g.FillRect(i, i, Width - 2 * i, 1);
    g.FillRect(i, i, 1, Height - 2 * i);
  }
  g.ForeColor = BottomRightColor;
  for (int i = 0; i < border; ++i) {
    g.FillRect(i, Height - 1 - i, Width - 2 * i, 1);
    g.FillRect(Width - 1 - i, i, 1, Height - 2 * i);
  }
}

void GroupBox::DrawControl(Graphics& g, const Rect&) {
  g.TextFont = TextFont;
  g.TextSize = TextSize > 0 ? TextSize : kDefaultTextSize;
  g.Bold = Bold;
  g.Italic = Italic;
  g.Underline = Underline;
  // With a caption the frame starts at the middle of the caption's line.
  const int top = Caption.empty() ? 0 : g.TextHeight() / 2;
  // An etched frame: a dark line with a light line just inside and below it.
  g.ForeColor = kEtchLight;
  g.DrawRect(1, top + 1, Width - 1, Height - top - 1);
  g.ForeColor = kEtchDark;
  g.DrawRect(0, top, Width - 1, Height - top - 1);
  if (!Caption.empty()) {
    g.ForeColor = 0x000000;
    g.DrawString(Caption, 10, g.TextHeight() * 4 / 5);
  }
}

void StaticText::DrawControl(Graphics& g, const Rect&) {
  if (Text.empty()) return;
  g.TextFont = TextFont;
  g.TextSize = TextSize > 0 ? TextSize : kDefaultTextSize;
  g.Bold = Bold;
  g.Italic = Italic;
  g.Underline = Underline;
  g.ForeColor = TextColor;
  const int text_width = static_cast<int>(g.StringWidth(Text));
  int x = 0;
  if (TextAlign == 1) x = (Width - text_width) / 2;
  if (TextAlign == 2) x = Width - text_width;
  // A label sits at the top of its box: the baseline one ascent below it.
  const int baseline = g.TextHeight() * 4 / 5;
  g.DrawString(Text, x, baseline, Multiline ? Width : 0);
}

}  // namespace fw
