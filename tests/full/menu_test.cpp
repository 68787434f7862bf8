// The full edition's menu bar: one object for the application and the window,
// the menus with their German texts and shortcuts, the window's menu-item
// members, and what choosing an entry does.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/menubar1.h"
#include "framework/framework.h"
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

}  // namespace
