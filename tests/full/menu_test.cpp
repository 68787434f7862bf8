// The full edition's menu bar: one object for the application and the window,
// the menus with their German texts and shortcuts, the window's menu-item
// members, what choosing an entry does, and how the strip shows each text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "app/menubar1.h"
#include "framework/framework.h"
#include "framework/menu_strip.h"
#include "game/pixel_match.h"
#include "harness/harness.h"

namespace {

using quarrix::test::Harness;

struct Entry {
  const char* name;
  const char* text;
  const char* shortcut;  // nullptr: never set
};

void ExpectEntry(const fw::MenuItem* item, const Entry& want) {
  ASSERT_NE(item, nullptr) << want.name;
  SCOPED_TRACE(want.name);
  EXPECT_EQ(item->Name, want.name);
  EXPECT_EQ(item->Text, want.text);
  EXPECT_TRUE(item->AutoEnable);
  if (want.shortcut) {
    EXPECT_TRUE(item->KeyboardShortcutSet);
    EXPECT_EQ(item->KeyboardShortcut, want.shortcut);
  } else {
    EXPECT_FALSE(item->KeyboardShortcutSet);
    EXPECT_EQ(item->KeyboardShortcut, "");
  }
}

const Entry kEditEntries[] = {
    {"EditUndo", "&Rückgängig", "Cmd+Z"},  {"UntitledMenu1", "-", nullptr},
    {"EditCut", "&Ausschneiden", "Cmd+X"}, {"EditCopy", "&Kopieren", "Cmd+C"},
    {"EditPaste", "&Einfügen", "Cmd+V"},   {"EditClear", "&Löschen", ""},
    {"UntitledMenu0", "-", nullptr},       {"EditSelectAll", "&Alles auswählen", "Cmd+A"},
};

TEST(MenuBar, OneMenuBarServesTheApplicationAndTheWindow) {
  Harness h;
  auto bar = ::MenuBar1();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(::MenuBar1(), bar);
  EXPECT_EQ(fw::App()->MenuBar, bar);
  EXPECT_EQ(h.W().MenuBar, bar);
}

TEST(MenuBar, TheMenusHoldTheirEntriesInOrderWithTextsAndShortcuts) {
  Harness h;
  auto bar = ::MenuBar1();
  ASSERT_EQ(bar->Count(), 2);
  const fw::MenuItem* file = bar->Item(0);
  const fw::MenuItem* edit = bar->Item(1);
  ExpectEntry(file, {"FileMenu", "&Ablage", ""});
  ExpectEntry(edit, {"EditMenu", "&Bearbeiten", ""});

  ASSERT_EQ(file->Count(), 1);
  ExpectEntry(file->Item(0), {"FileQuit", "Beenden", "Cmd+Q"});
  EXPECT_NE(dynamic_cast<const fw::QuitMenuItem*>(file->Item(0)), nullptr);

  ASSERT_EQ(edit->Count(), 8);
  for (int i = 0; i < 8; ++i) {
    ExpectEntry(edit->Item(i), kEditEntries[i]);
    EXPECT_EQ(dynamic_cast<const fw::QuitMenuItem*>(edit->Item(i)), nullptr);
    EXPECT_EQ(edit->Item(i)->Count(), 0);
  }
}

TEST(MenuBar, ReleasingTheMenuBarLetsTheNextCallBuildANewOne) {
  Harness h;
  std::weak_ptr<quarrix::MenuBar1> old = ::MenuBar1();
  quarrix::ReleaseMenuBar1();
  auto fresh = ::MenuBar1();
  EXPECT_NE(fresh, old.lock());
  EXPECT_EQ(fresh->Count(), 2);
  EXPECT_EQ(::MenuBar1(), fresh);
}

TEST(MenuBar, TheWindowsMenuItemMembersFindTheirEntries) {
  Harness h;
  auto& w = h.W();
  auto bar = ::MenuBar1();
  const fw::MenuItem* edit = bar->Item(1);
  EXPECT_EQ(w.FileMenu(), bar->Item(0));
  EXPECT_EQ(w.FileQuit(), bar->Item(0)->Item(0));
  EXPECT_EQ(w.EditMenu(), edit);
  EXPECT_EQ(w.EditUndo(), edit->Item(0));
  EXPECT_EQ(w.UntitledMenu1(), edit->Item(1));
  EXPECT_EQ(w.EditCut(), edit->Item(2));
  EXPECT_EQ(w.EditCopy(), edit->Item(3));
  EXPECT_EQ(w.EditPaste(), edit->Item(4));
  EXPECT_EQ(w.EditClear(), edit->Item(5));
  EXPECT_EQ(w.UntitledMenu0(), edit->Item(6));
  EXPECT_EQ(w.EditSelectAll(), edit->Item(7));
}

TEST(MenuBar, TheMenuItemMembersFailOnAWindowWithoutMenuBar) {
  Harness h;
  auto& w = h.W();
  auto kept = w.MenuBar;
  w.MenuBar = nullptr;
  EXPECT_THROW(w.FileQuit(), fw::NilObjectException);
  EXPECT_THROW(w.EditMenu(), fw::NilObjectException);
  EXPECT_THROW(w.EditSelectAll(), fw::NilObjectException);
  w.MenuBar = kept;
}

TEST(MenuBar, ChoosingBeendenOrPressingCmdQQuitsWithCodeZero) {
  for (bool by_key : {false, true}) {
    Harness h;
    if (by_key) {
      h.Key("q", true);
    } else {
      fw::InputEvent e;
      e.kind = fw::InputEvent::Kind::MenuChosen;
      e.menu = h.W().FileQuit();
      h.Runtime().Dispatch(e);
    }
    EXPECT_TRUE(h.Runtime().QuitRequested()) << (by_key ? "Cmd+Q" : "Beenden");
    EXPECT_EQ(h.Runtime().QuitCode(), 0);
  }
}

// What the game shows and holds, to compare before and after.
struct Snapshot {
  std::vector<std::int32_t> state;
  bool timer;
  std::vector<std::uint32_t> pixels;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Take(Harness& h) {
  h.Update();
  auto& w = h.W();
  Snapshot s;
  s.state = {w.mausx, w.ballzahl, w.w, w.s, w.ballx, w.bally, w.start, w.mausy, w.z, w.level, w.qq};
  for (const auto* row : {&w.rt, &w.gn, &w.bl, &w.ge, &w.li}) {
    s.state.insert(s.state.end(), row->begin(), row->end());
  }
  s.timer = w.FindAs<fw::Timer>("Timer1").Enabled();
  const auto& fb = w.FrameBuffer();
  s.pixels.assign(fb.Data(), fb.Data() + fb.Width() * fb.Height());
  return s;
}

TEST(MenuBar, EditEntriesAndTheirShortcutsChangeNothing) {
  Harness h;
  // A game under way, the ball on the paddle.
  h.ClickControl("neu");
  h.MoveTo(300, 500);
  const Snapshot before = Take(h);
  for (const char* key : {"z", "x", "c", "v", "a"}) {
    h.Key(key, true);
    EXPECT_TRUE(Take(h) == before) << "Cmd+" << key << " changed the game";
  }
  const fw::MenuItem* edit = ::MenuBar1()->Item(1);
  for (int i = 0; i < edit->Count(); ++i) {
    fw::InputEvent e;
    e.kind = fw::InputEvent::Kind::MenuChosen;
    e.menu = edit->Item(i);
    h.Runtime().Dispatch(e);
    EXPECT_TRUE(Take(h) == before) << edit->Item(i)->Name << " changed the game";
  }
  EXPECT_FALSE(h.Runtime().QuitRequested());
}

// Every title and item shows its text without the "&", exactly as the
// framework's own text drawing shows that text at the same place, font, size
// and colour, over the same ground; the strip adds only the mnemonic's
// underline (and an item's shortcut, drawn the same way).
TEST(MenuBar, TheStripShowsEveryTitleAndItemAsItsPlainTextWithTheMnemonicUnderlined) {
  // The strip's layout: text of 13 px, its baseline 15 px below a title's or
  // an item's top, a title's text 9 px in from its left, an item's 22 px in
  // from the drop-down's left, a shortcut 14 px in from its right.
  constexpr double kTextSize = 13;
  constexpr int kBaseline = 15, kTitlePad = 9, kItemLeft = 22, kItemRight = 14;
  constexpr fw::Color kStrip = 0xECECEC, kMenu = 0xF7F7F7, kHighlight = 0x3874D8;
  constexpr fw::Color kText = 0x000000, kLitText = 0xFFFFFF, kDisabledText = 0x9A9A9A;

  struct Shown {
    const char* name;
    const char* text;      // as shown
    const char* before;    // the text before the mnemonic letter
    const char* mnemonic;  // the underlined letter, "" for none
    const char* shortcut;  // as shown, "" for none
  };
  const Shown titles[] = {
      {"FileMenu", "Ablage", "", "A", ""},
      {"EditMenu", "Bearbeiten", "", "B", ""},
  };
  const Shown items[] = {
      {"FileQuit", "Beenden", "", "", "Ctrl+Q"},
      {"EditUndo", "Rückgängig", "", "R", "Ctrl+Z"},
      {"EditCut", "Ausschneiden", "", "A", "Ctrl+X"},
      {"EditCopy", "Kopieren", "", "K", "Ctrl+C"},
      {"EditPaste", "Einfügen", "", "E", "Ctrl+V"},
      {"EditClear", "Löschen", "", "L", ""},
      {"EditSelectAll", "Alles auswählen", "", "A", "Ctrl+A"},
  };

  Harness h;
  auto bar = ::MenuBar1();
  fw::MenuStrip strip(*bar, h.W().Width);
  auto open_menu = [&](int index) {
    const fw::Rect title = strip.TitleRect(index);
    strip.Press(title.x + title.w / 2, title.y + title.h / 2);
    strip.Release(title.x + title.w / 2, title.y + title.h / 2);
  };

  // `area` of `actual` against the same area of `plain`, where `text` was
  // drawn plainly at (x, baseline): the underline of the mnemonic (its row
  // two pixels under the baseline, a pixel of slack either side) is left out
  // of the comparison, but must be there.
  auto compare = [&](const Shown& s, const fw::PixelBuffer& actual, const fw::PixelBuffer& plain,
                     fw::Rect area, int x, int baseline, fw::Color ink) {
    fw::Rect underline{};
    if (*s.mnemonic) {
      fw::PixelBuffer scratch(1, 1);
      fw::Graphics measure(scratch, {0, 0}, scratch.Bounds());
      measure.TextSize = kTextSize;
      const int from = x + static_cast<int>(std::lround(measure.StringWidth(s.before)));
      const int to = x + static_cast<int>(
                             std::lround(measure.StringWidth(std::string(s.before) + s.mnemonic)));
      underline = {from - 1, baseline + 2, to - from + 2, 1};
      int inked = 0;
      for (int ux = underline.x; ux < underline.Right(); ++ux)
        inked += (actual.At(ux, underline.y) & 0xFFFFFFu) == ink;
      EXPECT_GE(inked, to - from - 1) << s.name << ": no underline under its mnemonic";
    }
    return quarrix::test::RegionMatches(
        s.name, area, [&](int px, int py) { return actual.At(px, py); },
        [&](int px, int py) {
          return underline.Contains(px, py) ? actual.At(px, py) : plain.At(px, py);
        });
  };

  // The titles, with no menu open and with theirs open.
  for (bool open : {false, true}) {
    for (int i = 0; i < static_cast<int>(std::size(titles)); ++i) {
      const Shown& s = titles[i];
      SCOPED_TRACE(testing::Message() << s.name << (open ? ", open" : ""));
      ASSERT_EQ(bar->Item(i)->Name, s.name);
      if (open) {
        open_menu(i);
        ASSERT_EQ(strip.OpenIndex(), i);
      }
      const fw::Rect r = strip.TitleRect(i);
      fw::PixelBuffer plain(strip.StripPixels().Width(), strip.StripPixels().Height());
      fw::Graphics g(plain, {0, 0}, plain.Bounds());
      g.ForeColor = open ? kHighlight : kStrip;
      g.FillRect(r.x, r.y, r.w, r.h);
      g.TextSize = kTextSize;
      const fw::Color ink = open ? kLitText : kText;
      g.ForeColor = ink;
      g.DrawString(s.text, r.x + kTitlePad, kBaseline);
      EXPECT_TRUE(compare(s, strip.StripPixels(), plain, r, r.x + kTitlePad, kBaseline, ink));
      if (open) strip.FocusLost();
    }
  }

  // The items of each drop-down, none under the pointer.
  for (const Shown& s : items) {
    SCOPED_TRACE(s.name);
    int menu = -1;
    const fw::MenuItem* item = nullptr;
    for (int m = 0; m < bar->Count() && !item; ++m) {
      for (int k = 0; k < bar->Item(m)->Count(); ++k) {
        if (bar->Item(m)->Item(k)->Name == s.name) {
          menu = m;
          item = bar->Item(m)->Item(k);
        }
      }
    }
    ASSERT_NE(item, nullptr);
    if (strip.OpenIndex() != menu) open_menu(menu);
    ASSERT_EQ(strip.OpenIndex(), menu);
    const fw::PixelBuffer& actual = *strip.DropDownPixels();
    const fw::Rect at = strip.DropDownRect();
    const fw::Rect row = strip.ItemRect(*item);
    // The row inside the drop-down's border, in drop-down coordinates.
    const fw::Rect area{1, row.y - at.y, at.w - 2, row.h};
    const int baseline = area.y + kBaseline;
    fw::PixelBuffer plain(actual.Width(), actual.Height());
    fw::Graphics g(plain, {0, 0}, plain.Bounds());
    g.ForeColor = kMenu;
    g.FillRect(area.x, area.y, area.w, area.h);
    g.TextSize = kTextSize;
    const fw::Color ink = item->Enabled ? kText : kDisabledText;
    g.ForeColor = ink;
    g.DrawString(s.text, kItemLeft, baseline);
    if (*s.shortcut) {
      const int w = static_cast<int>(std::ceil(g.StringWidth(s.shortcut)));
      g.DrawString(s.shortcut, at.w - kItemRight - w, baseline);
    }
    EXPECT_TRUE(compare(s, actual, plain, area, kItemLeft, baseline, ink));
  }
}

}  // namespace
