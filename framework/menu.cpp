// Menus, menu items and the keyboard shortcuts of a menu bar.
#include "framework/menu.h"

#include <cctype>

#include "framework/application.h"

namespace fw {

namespace {

// The cast to unsigned char keeps bytes above 0x7F from reaching tolower as negative values.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// "Cmd+Q" -> "q"; "" when the text names no command key. Modifiers are the
// words before the last '+'; one of them must be the command key.
std::string CommandKey(const std::string& shortcut) {
  // Splitting at the last '+' makes the key whatever follows it: "Ctrl+Shift+S" gives key "s" and
  // modifiers "ctrl+shift". No '+' at all, or a trailing one as in "Cmd+", yields "".
  const auto plus = shortcut.rfind('+');
  if (plus == std::string::npos || plus + 1 >= shortcut.size()) return {};
  const std::string key = Lower(shortcut.substr(plus + 1));
  const std::string modifiers = Lower(shortcut.substr(0, plus));
  bool command = false;
  std::size_t start = 0;
  // The loop runs while start <= size so the word after the last inner '+' is checked too. For
  // "ctrl+shift" it tests "ctrl", then "shift", and then start passes the size and the loop ends.
  while (start <= modifiers.size()) {
    auto end = modifiers.find('+', start);
    if (end == std::string::npos) end = modifiers.size();
    const std::string word = modifiers.substr(start, end - start);
    // One command word is enough, and other modifiers don't prevent a match, so "Cmd+Shift+Q"
    // still answers to key "q".
    if (word == "cmd" || word == "ctrl" || word == "control" || word == "command") command = true;
    start = end + 1;
  }
  return command ? key : std::string{};
}

// The search is depth-first: each item is tested before its own children, so the first match in
// menu order wins and nested menus are searched too.
MenuItem* FindIn(const MenuItem& menu, const std::string& key) {
  for (int i = 0; i < menu.Count(); ++i) {
    MenuItem* item = menu.Item(i);
    if (!item->IsSeparator() && !item->KeyboardShortcut.empty() &&
        CommandKey(item->KeyboardShortcut) == key)
      return item;
    // Separators and items without a shortcut still have their children searched.
    if (MenuItem* found = FindIn(*item, key)) return found;
  }
  return nullptr;
}

}  // namespace

void MenuItem::Append(std::shared_ptr<MenuItem> item) {
  if (item) items_.push_back(std::move(item));
}

MenuItem* MenuItem::Child(const std::string& name) const {
  for (const auto& item : items_)
    if (item->Name == name) return item.get();
  return nullptr;
}

MenuItem* MenuItem::Item(int i) const {
  if (i < 0 || i >= Count()) return nullptr;
  return items_[static_cast<std::size_t>(i)].get();
}

std::string MenuItem::DisplayText() const {
  std::string out;
  // A single '&' is dropped, and "&&" becomes one '&'. For example, "Save && &Quit" becomes "Save
  // & Quit". A lone '&' at the end is dropped too.
  for (std::size_t i = 0; i < Text.size(); ++i) {
    if (Text[i] == '&') {
      if (i + 1 < Text.size() && Text[i + 1] == '&') {
        out += '&';  // "&&" shows one ampersand
        ++i;
      }
      continue;
    }
    out += Text[i];
  }
  return out;
}

// "&&" pairs are skipped, so "A&&B" has no mnemonic. The byte after the first single '&' is
// returned in its written case.
char MenuItem::Mnemonic() const {
  for (std::size_t i = 0; i + 1 < Text.size(); ++i) {
    if (Text[i] != '&') continue;
    if (Text[i + 1] == '&') {
      ++i;
      continue;
    }
    return Text[i + 1];
  }
  return 0;
}

MenuItem* MenuBar::FindShortcut(const std::string& key) const {
  // The key is lowercased to match CommandKey's lowercased result, so "Q" finds "Cmd+Q". Because
  // the key is non-empty here, items whose shortcut names no command key, and so yield "", can
  // never match.
  if (key.empty()) return nullptr;
  return FindIn(*this, Lower(key));
}

void QuitMenuItem::Choose() { fw::Quit(0); }

}  // namespace fw
