// The full edition's menu-item members of the main window: each finds the
// entry of its own name on the window's menu bar, in the menus too.
#include <string>

#include "game/fenster1.h"

namespace quarrix {

namespace {

fw::MenuItem* FindEntry(const fw::MenuItem& menu, const std::string& name) {
  if (fw::MenuItem* entry = menu.Child(name)) return entry;
  for (int i = 0; i < menu.Count(); ++i) {
    if (fw::MenuItem* entry = FindEntry(*menu.Item(i), name)) return entry;
  }
  return nullptr;
}

fw::MenuItem* Entry(const Fenster1& w, const std::string& name) {
  return FindEntry(fw::NotNil(w.MenuBar, "menu bar of Fenster1"), name);
}

}  // namespace

fw::MenuItem* Fenster1::EditMenu() { return Entry(*this, "EditMenu"); }
fw::MenuItem* Fenster1::EditSelectAll() { return Entry(*this, "EditSelectAll"); }
fw::MenuItem* Fenster1::UntitledMenu0() { return Entry(*this, "UntitledMenu0"); }
fw::MenuItem* Fenster1::EditClear() { return Entry(*this, "EditClear"); }
fw::MenuItem* Fenster1::EditPaste() { return Entry(*this, "EditPaste"); }
fw::MenuItem* Fenster1::EditCopy() { return Entry(*this, "EditCopy"); }
fw::MenuItem* Fenster1::EditCut() { return Entry(*this, "EditCut"); }
fw::MenuItem* Fenster1::UntitledMenu1() { return Entry(*this, "UntitledMenu1"); }
fw::MenuItem* Fenster1::EditUndo() { return Entry(*this, "EditUndo"); }
fw::MenuItem* Fenster1::FileMenu() { return Entry(*this, "FileMenu"); }
fw::QuitMenuItem* Fenster1::FileQuit() {
  return dynamic_cast<fw::QuitMenuItem*>(Entry(*this, "FileQuit"));
}

}  // namespace quarrix
