// Menu strip — see menu_strip.h.
#include "framework/menu_strip.h"

#include <algorithm>
#include <cmath>

#include "framework/graphics.h"
#include "framework/menu.h"

namespace fw {
namespace {

constexpr double kTextSize = 13;
constexpr int kTitlePad = 9;  // left and right of a menu title
constexpr int kItemHeight = 22;
constexpr int kSeparatorHeight = 9;
constexpr int kItemLeft = 22;     // text inset in a drop-down
constexpr int kShortcutGap = 28;  // between an item's text and its shortcut
constexpr int kItemRight = 14;
// A baseline of 15 in a 22-px row leaves room for the mnemonic underline, which is drawn 2 px
// below it.
constexpr int kBaseline = 15;  // text baseline within a 22-px row

constexpr Color kStripColor = 0xECECEC;
constexpr Color kStripLine = 0xB4B4B4;
constexpr Color kTextColor = 0x000000;
constexpr Color kDisabledText = 0x9A9A9A;
constexpr Color kHighlight = 0x3874D8;
constexpr Color kHighlightText = 0xFFFFFF;
constexpr Color kMenuColor = 0xF7F7F7;
constexpr Color kMenuBorder = 0x8C8C8C;
constexpr Color kSeparatorColor = 0xCDCDCD;

// Widths are rounded up so that boxes sized from them never cut off the measured text.
int Ceil(double v) { return static_cast<int>(std::ceil(v)); }

// The text before the mnemonic letter and the letter itself (one UTF-8
// character), both as shown; empty when the text has no mnemonic.
struct MnemonicSpan {
  std::string before;
  std::string letter;
};

std::string WithoutAmpersands(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != '&') out += c;
  return out;
}

// Only the first '&' counts here, and "&&" is not treated as an escape. The letter's byte count
// comes from the UTF-8 lead byte (0xC0 and up gives 2, 0xE0 and up gives 3, 0xF0 and up gives 4),
// and substr shortens it if the text ends early. `before` loses its ampersands so its width
// matches the drawn text.
MnemonicSpan FindMnemonic(const std::string& text) {
  std::size_t at = text.find('&');
  if (at == std::string::npos || at + 1 >= text.size()) return {};
  std::size_t len = 1;
  auto lead = static_cast<unsigned char>(text[at + 1]);
  if (lead >= 0xF0) {
    len = 4;
  } else if (lead >= 0xE0) {
    len = 3;
  } else if (lead >= 0xC0) {
    len = 2;
  }
  return {WithoutAmpersands(text.substr(0, at)), text.substr(at + 1, len)};
}

// Draws `text` (with its "&") at (x, baseline), the mnemonic letter underlined.
void DrawMenuText(Graphics& g, const std::string& text, int x, int baseline) {
  g.DrawString(WithoutAmpersands(text), x, baseline);
  MnemonicSpan m = FindMnemonic(text);
  if (m.letter.empty()) return;
  // The underline runs from the width of the text before the letter to the width including it,
  // minus one so it ends on the letter's last column. max keeps at least one pixel when the letter
  // measures zero.
  int from = x + static_cast<int>(std::lround(g.StringWidth(m.before)));
  int to = x + static_cast<int>(std::lround(g.StringWidth(m.before + m.letter))) - 1;
  g.DrawLine(from, baseline + 2, std::max(from, to), baseline + 2);
}

// Each Graphics here is newly made, so the text settings must be set every time. Measuring and
// drawing share them, so the widths agree.
void SetUpText(Graphics& g) {
  g.TextFont = "System";
  g.TextSize = kTextSize;
}

}  // namespace

// Titles are laid out once, side by side from x = 4. A 30-px text makes a 48-px title (30 + 2 ×
// 9), and the next title starts at 52. A null menu gets a zero-width rect so titles_ indices stay
// aligned with bar_.Item. Each rect is kHeight - 1 tall, which keeps it off the bottom line.
MenuStrip::MenuStrip(const MenuBar& bar, int width) : bar_(bar), strip_(width, kHeight) {
  Graphics g(strip_, {0, 0}, strip_.Bounds());
  SetUpText(g);
  int x = 4;
  for (int i = 0; i < bar_.Count(); ++i) {
    const MenuItem* menu = bar_.Item(i);
    int w = menu ? Ceil(g.StringWidth(WithoutAmpersands(menu->Text))) + 2 * kTitlePad : 0;
    titles_.push_back({x, 0, w, kHeight - 1});
    x += w;
  }
  DrawStrip();
}

MenuStrip::~MenuStrip() = default;

// Repaints everything: the background, the line in the last row and every title, with the title at
// open_ highlighted. The constructor, Open and Close call it so the strip follows open_.
void MenuStrip::DrawStrip() {
  Graphics g(strip_, {0, 0}, strip_.Bounds());
  SetUpText(g);
  g.ForeColor = kStripColor;
  g.FillRect(0, 0, strip_.Width(), kHeight - 1);
  g.ForeColor = kStripLine;
  g.DrawLine(0, kHeight - 1, strip_.Width() - 1, kHeight - 1);
  for (int i = 0; i < static_cast<int>(titles_.size()); ++i) {
    const MenuItem* menu = bar_.Item(i);
    if (!menu) continue;
    const Rect& r = titles_[static_cast<std::size_t>(i)];
    if (i == open_) {
      g.ForeColor = kHighlight;
      g.FillRect(r.x, r.y, r.w, r.h);
      g.ForeColor = kHighlightText;
    } else {
      g.ForeColor = menu->Enabled ? kTextColor : kDisabledText;
    }
    DrawMenuText(g, menu->Text, r.x + kTitlePad, kBaseline);
  }
}

// A zero-width title never contains a point, so it can't be hit.
int MenuStrip::TitleAt(int x, int y) const {
  for (int i = 0; i < static_cast<int>(titles_.size()); ++i)
    if (titles_[static_cast<std::size_t>(i)].Contains(x, y)) return i;
  return -1;
}

// Only the ASCII letters A to Z are case-folded. When menus share a mnemonic, the first in bar
// order wins.
int MenuStrip::MenuWithMnemonic(char letter) const {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (int i = 0; i < bar_.Count(); ++i) {
    const MenuItem* menu = bar_.Item(i);
    if (menu && menu->Mnemonic() != 0 && lower(menu->Mnemonic()) == lower(letter)) return i;
  }
  return -1;
}

// With no menu open, a press below the strip belongs to the content. Any other press is taken, and
// its release will be swallowed. A press inside the drop-down neither opens nor closes the menu;
// Release decides the choice.
MenuStrip::Outcome MenuStrip::Press(int x, int y) {
  Outcome outcome;
  if (!IsOpen() && y >= kHeight) return outcome;
  outcome.taken = true;
  swallow_release_ = true;
  int title = TitleAt(x, y);
  if (title >= 0 && title != open_) {
    Open(title, outcome);
  } else if (!DropDownRect().Contains(x, y)) {
    Close(outcome);  // the title of the open menu, or anywhere else
  }
  return outcome;
}

// A release over an enabled item chooses it wherever the press was, which is what lets a drag from
// a title end in a choice. Otherwise the release is taken only when its press was.
MenuStrip::Outcome MenuStrip::Release(int x, int y) {
  Outcome outcome;
  if (MenuItem* item = IsOpen() ? ItemAt(x, y) : nullptr) {
    Close(outcome);
    swallow_release_ = false;
    outcome.taken = true;
    outcome.chosen = item;
    return outcome;
  }
  if (swallow_release_) {
    swallow_release_ = false;
    outcome.taken = true;
  }
  return outcome;
}

// Sliding onto another title switches menus. Hover asks for a redraw only when the highlighted row
// actually changes.
MenuStrip::Outcome MenuStrip::Move(int x, int y) {
  Outcome outcome;
  if (!IsOpen()) return outcome;
  outcome.taken = true;
  int title = TitleAt(x, y);
  if (title >= 0 && title != open_) {
    Open(title, outcome);
  } else if (Hover(x, y)) {
    outcome.redraw = true;
  }
  return outcome;
}

// Closing first records the uncovered area even when the key then passes on untaken. That is how
// command shortcuts still reach the menu bar lookup while the closed drop-down gets repainted.
MenuStrip::Outcome MenuStrip::Key(const std::string& text, bool alt, bool command) {
  Outcome outcome;
  if (IsOpen()) {
    Close(outcome);
    if (text == "\x1b") {
      outcome.taken = true;
      return outcome;
    }
  }
  if (text.empty()) {
    outcome.taken = true;
    return outcome;
  }
  if (alt && !command) {
    int index = MenuWithMnemonic(text[0]);
    if (index >= 0) {
      Open(index, outcome);
      outcome.taken = true;
    }
  }
  return outcome;
}

MenuStrip::Outcome MenuStrip::FocusLost() {
  Outcome outcome;
  Close(outcome);
  return outcome;
}

// Closing first makes `uncovered` cover the previous drop-down. A 1x1 scratch buffer is enough
// because only text widths are needed. Rows start at y = 1 under the top border, and the height y
// + 1 leaves the bottom border. For a 60-px text and a 40-px shortcut the width is 22 + 60 + 28 +
// 40 + 14 = 164, and it is never below 120.
void MenuStrip::Open(int index, Outcome& outcome) {
  Close(outcome);
  const MenuItem* menu = index >= 0 && index < bar_.Count() ? bar_.Item(index) : nullptr;
  if (!menu) return;
  open_ = index;
  hover_ = -1;
  rows_.clear();
  PixelBuffer scratch(1, 1);
  Graphics measure(scratch, {0, 0}, scratch.Bounds());
  SetUpText(measure);
  int text_w = 0, shortcut_w = 0, y = 1;
  for (int i = 0; i < menu->Count(); ++i) {
    MenuItem* item = menu->Item(i);
    if (!item) continue;
    if (item->IsSeparator()) {
      rows_.push_back({nullptr, y, kSeparatorHeight});
      y += kSeparatorHeight;
      continue;
    }
    text_w = std::max(text_w, Ceil(measure.StringWidth(WithoutAmpersands(item->Text))));
    if (!item->KeyboardShortcut.empty())
      shortcut_w =
          std::max(shortcut_w, Ceil(measure.StringWidth(ShortcutLabel(item->KeyboardShortcut))));
    rows_.push_back({item, y, kItemHeight});
    y += kItemHeight;
  }
  int width = kItemLeft + text_w + (shortcut_w > 0 ? kShortcutGap + shortcut_w : 0) + kItemRight;
  width = std::max(width, 120);
  dropdown_ = std::make_unique<PixelBuffer>(width, y + 1);
  // The drop-down hangs from the title's left edge at y = kHeight - 1, so its top border lies over
  // the strip's bottom line.
  dropdown_at_ = {titles_[static_cast<std::size_t>(index)].x, kHeight - 1};
  DrawDropDown();
  DrawStrip();
  outcome.redraw = true;
}

// With nothing open the outcome stays untouched, so FocusLost on a closed strip reports nothing to
// show.
void MenuStrip::Close(Outcome& outcome) {
  if (open_ < 0) return;
  outcome.uncovered = DropDownRect();
  outcome.redraw = true;
  open_ = -1;
  hover_ = -1;
  rows_.clear();
  dropdown_.reset();
  DrawStrip();
}

Rect MenuStrip::TitleRect(int index) const {
  if (index < 0 || index >= static_cast<int>(titles_.size())) return {};
  return titles_[static_cast<std::size_t>(index)];
}

// Rows are matched by pointer identity, and only while a drop-down is open.
Rect MenuStrip::ItemRect(const MenuItem& item) const {
  for (const Row& row : rows_)
    if (row.item == &item)
      return {dropdown_at_.x, dropdown_at_.y + row.top, dropdown_->Width(), row.height};
  return {};
}

Rect MenuStrip::DropDownRect() const {
  if (!dropdown_) return {};
  return {dropdown_at_.x, dropdown_at_.y, dropdown_->Width(), dropdown_->Height()};
}

// DrawRect outlines the inner border, so highlights and separators keep to columns 1 through width
// - 2.
void MenuStrip::DrawDropDown() {
  if (!dropdown_) return;
  PixelBuffer& buf = *dropdown_;
  Graphics g(buf, {0, 0}, buf.Bounds());
  SetUpText(g);
  g.ForeColor = kMenuColor;
  g.FillRect(0, 0, buf.Width(), buf.Height());
  g.ForeColor = kMenuBorder;
  g.DrawRect(0, 0, buf.Width(), buf.Height());
  for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
    const Row& row = rows_[static_cast<std::size_t>(i)];
    if (!row.item) {
      g.ForeColor = kSeparatorColor;
      int mid = row.top + row.height / 2;
      g.DrawLine(1, mid, buf.Width() - 2, mid);
      continue;
    }
    // A disabled item under the pointer stays as hover_ but is not highlighted.
    bool lit = i == hover_ && row.item->Enabled;
    if (lit) {
      g.ForeColor = kHighlight;
      g.FillRect(1, row.top, buf.Width() - 2, row.height);
    }
    g.ForeColor = lit ? kHighlightText : row.item->Enabled ? kTextColor : kDisabledText;
    DrawMenuText(g, row.item->Text, kItemLeft, row.top + kBaseline);
    if (!row.item->KeyboardShortcut.empty()) {
      std::string label = ShortcutLabel(row.item->KeyboardShortcut);
      int w = Ceil(g.StringWidth(label));
      // The shortcut ends kItemRight pixels from the right edge, measured with the same rounding
      // used when sizing the drop-down.
      g.DrawString(label, buf.Width() - kItemRight - w, row.top + kBaseline);
    }
  }
}

// y is made relative to the drop-down. The border rows at the top and bottom fall in no row and
// give -1.
int MenuStrip::RowAt(int x, int y) const {
  Rect r = DropDownRect();
  if (!r.Contains(x, y)) return -1;
  int local = y - r.y;
  for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
    const Row& row = rows_[static_cast<std::size_t>(i)];
    if (local >= row.top && local < row.top + row.height) return i;
  }
  return -1;
}

MenuItem* MenuStrip::ItemAt(int x, int y) const {
  int i = RowAt(x, y);
  if (i < 0) return nullptr;
  MenuItem* item = rows_[static_cast<std::size_t>(i)].item;
  return item && item->Enabled ? item : nullptr;
}

// A separator under the pointer clears the highlight, just as leaving the drop-down does.
bool MenuStrip::Hover(int x, int y) {
  if (!dropdown_) return false;
  int i = RowAt(x, y);
  if (i >= 0 && !rows_[static_cast<std::size_t>(i)].item) i = -1;
  if (i == hover_) return false;
  hover_ = i;
  DrawDropDown();
  return true;
}

// Each replacement resumes the search at+5, the length of "Ctrl+", so the inserted text is never
// scanned again. The match is case-sensitive.
std::string MenuStrip::ShortcutLabel(const std::string& shortcut) {
  std::string out = shortcut;
  const std::string cmd = "Cmd+";
  for (std::size_t at = out.find(cmd); at != std::string::npos; at = out.find(cmd, at + 5))
    out.replace(at, cmd.size(), "Ctrl+");
  return out;
}

}  // namespace fw
