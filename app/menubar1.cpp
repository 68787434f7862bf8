// The full edition's menu bar: "Ablage" with the quit item and "Bearbeiten"
// with the standard editing items. No entry has a handler of the program's.
#include "app/menubar1.h"

#include <memory>
#include <string>

#include "framework/exceptions.h"

namespace {

// The one menu bar of the process; empty until the accessor's first call.
std::shared_ptr<quarrix::MenuBar1> menu_bar_slot;

// Names an entry and gives it its text; a null shortcut leaves the shortcut
// unset (separators).
void Label(fw::MenuItem& entry, const char* name, const char* text, const char* shortcut) {
  entry.Name = name;
  entry.AutoEnable = true;
  entry.Text = text;
  if (shortcut) entry.SetKeyboardShortcut(shortcut);
}

}  // namespace

namespace quarrix {

MenuBar1::MenuBar1() {
  Untitled0();
  Untitled1();
}

void MenuBar1::Untitled0() {
  auto menu = std::make_shared<fw::MenuItem>();
  Label(*menu, "FileMenu", "&Ablage", "");
  Append(menu);

  auto quit = std::make_shared<fw::QuitMenuItem>();
  Label(*quit, "FileQuit", "Beenden", "Cmd+Q");
  fw::NotNil(Child("FileMenu"), "menu FileMenu").Append(quit);
}

void MenuBar1::Untitled1() {
  auto menu = std::make_shared<fw::MenuItem>();
  Label(*menu, "EditMenu", "&Bearbeiten", "");
  Append(menu);

  struct Entry {
    const char* name;
    const char* text;
    const char* shortcut;
  };
  static constexpr Entry kEntries[] = {
      {"EditUndo", "&Rückgängig", "Cmd+Z"},  {"UntitledMenu1", "-", nullptr},
      {"EditCut", "&Ausschneiden", "Cmd+X"}, {"EditCopy", "&Kopieren", "Cmd+C"},
      {"EditPaste", "&Einfügen", "Cmd+V"},   {"EditClear", "&Löschen", ""},
      {"UntitledMenu0", "-", nullptr},       {"EditSelectAll", "&Alles auswählen", "Cmd+A"},
  };
  for (const Entry& e : kEntries) {
    auto item = std::make_shared<fw::MenuItem>();
    Label(*item, e.name, e.text, e.shortcut);
    fw::NotNil(Child("EditMenu"), "menu EditMenu").Append(item);
  }
}

void ReleaseMenuBar1() { menu_bar_slot.reset(); }

}  // namespace quarrix

std::shared_ptr<quarrix::MenuBar1> MenuBar1() {
  if (menu_bar_slot) return menu_bar_slot;
  auto bar = std::make_shared<quarrix::MenuBar1>();
  // Kept only once the menus stand complete.
  menu_bar_slot = bar;
  return bar;
}
