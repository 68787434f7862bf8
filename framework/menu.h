#pragma once
// Menus: a MenuBar holds menus, a menu holds items; all are MenuItems.
// Text may hold "&" before a mnemonic letter; KeyboardShortcut is a text such
// as "Cmd+Q" (Cmd means Ctrl, or the Super key, on this platform).
#include <memory>
#include <string>
#include <vector>

namespace fw {

class MenuItem {
 public:
  MenuItem() = default;
  virtual ~MenuItem() = default;
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  std::string Name;
  std::string Text;
  std::string KeyboardShortcut;
  bool KeyboardShortcutSet = false;  // false until KeyboardShortcut is assigned
  bool AutoEnable = false;
  bool Enabled = true;

  void SetKeyboardShortcut(const std::string& shortcut) {
    KeyboardShortcut = shortcut;
    KeyboardShortcutSet = true;
  }

  // Adds the item at the end of this menu (or menu bar).
  void Append(std::shared_ptr<MenuItem> item);
  // The direct entry of that name, or nullptr.
  MenuItem* Child(const std::string& name) const;
  int Count() const { return static_cast<int>(items_.size()); }
  MenuItem* Item(int i) const;
  bool IsSeparator() const { return Text == "-"; }

  // Choosing the item. The default does nothing; QuitMenuItem quits.
  virtual void Choose() {}

  // "&Ablage" -> "Ablage"; the letter after '&' is the mnemonic.
  std::string DisplayText() const;
  char Mnemonic() const;  // 0 when none

 private:
  std::vector<std::shared_ptr<MenuItem>> items_;
};

class MenuBar : public MenuItem {
 public:
  // The item whose shortcut matches `key` (one character, lower case) with the
  // command modifier held, searched through every menu; nullptr when none.
  MenuItem* FindShortcut(const std::string& key) const;
};

class QuitMenuItem : public MenuItem {
 public:
  // Quits the application with code 0.
  void Choose() override;
};

}  // namespace fw
