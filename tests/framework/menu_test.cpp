// Menus: lookup, texts, shortcuts and the quit item.
#include "tests/framework/headless_fixture.h"

namespace fwtest {
namespace {

using Kind = fw::InputEvent::Kind;

// An item that counts how often it was chosen.
class CountingItem : public fw::MenuItem {
 public:
  // Counts choices, so a test can tell whether a shortcut or a menu choice reached this item.
  void Choose() override { ++chosen; }
  int chosen = 0;
};

// Every item gets AutoEnable. A null shortcut skips SetKeyboardShortcut, while the menus pass ""
// and so still call it with an empty text.
template <class T = fw::MenuItem>
std::shared_ptr<T> Item(const std::string& name, const std::string& text,
                        const char* shortcut = nullptr) {
  auto item = std::make_shared<T>();
  item->Name = name;
  item->AutoEnable = true;
  item->Text = text;
  if (shortcut) item->SetKeyboardShortcut(shortcut);
  return item;
}

// The game's menu bar: File with the quit item, Edit with standard items.
class MenuTest : public HeadlessTest {
 protected:
  // Entries are reached through Child by Name, which looks only at direct entries, so items are
  // appended to each menu after that menu is in the bar.
  MenuTest() : bar(std::make_shared<fw::MenuBar>()) {
    bar->Append(Item("FileMenu", "&Ablage", ""));
    bar->Child("FileMenu")->Append(Item<fw::QuitMenuItem>("FileQuit", "Beenden", "Cmd+Q"));
    bar->Append(Item("EditMenu", "&Bearbeiten", ""));
    auto* edit = bar->Child("EditMenu");
    // Kept as a member so tests can count how often undo was chosen.
    undo = Item<CountingItem>("EditUndo", "&Rückgängig", "Cmd+Z");
    edit->Append(undo);
    edit->Append(Item("UntitledMenu1", "-"));
    edit->Append(Item("EditCut", "&Ausschneiden", "Cmd+X"));
    edit->Append(Item("EditClear", "&Löschen", ""));
  }

  HookWindow& OpenWithBar() {
    auto w = std::make_unique<HookWindow>();
    w->MenuBar = bar;
    // Every key that reaches the window is recorded and reported as handled, so a shortcut that
    // wrongly gets through shows up in `keys`.
    w->on_key = [this](HookWindow&, const std::string& key) {
      keys += key;
      return true;
    };
    return Open(std::move(w));
  }

  void Key(HookWindow& window, const std::string& text, bool command) {
    fw::InputEvent e{Kind::Key};
    e.window = &window;
    e.text = text;
    e.command = command;
    backend().Queue(e);
    // Runs the loop until 1 ms past the current virtual time, for example from 2500 µs to a target
    // of 3 ms, so the queued key is handled before the call returns.
    RunUntilMs(backend().NowMicros() / 1000 + 1);
  }

  std::shared_ptr<fw::MenuBar> bar;
  std::shared_ptr<CountingItem> undo;
  std::string keys;
};

TEST_F(MenuTest, EntriesAreFoundByNameAndPosition) {
  ASSERT_EQ(bar->Count(), 2);
  EXPECT_EQ(bar->Item(0)->Name, "FileMenu");
  EXPECT_EQ(bar->Child("EditMenu")->Count(), 4);
  EXPECT_TRUE(bar->Child("EditMenu")->Item(1)->IsSeparator());
  // Out-of-range positions on either side give nullptr.
  EXPECT_EQ(bar->Item(2), nullptr);
  EXPECT_EQ(bar->Item(-1), nullptr);
  EXPECT_EQ(bar->Child("FileQuit"), nullptr) << "Child looks at direct entries only";
  EXPECT_EQ(bar->Child("Nothing"), nullptr);
}

TEST_F(MenuTest, ShortcutsAreFoundThroughEveryMenu) {
  struct Case {
    const char* key;
    const char* expected;  // nullptr: no item
  };
  const Case cases[] = {
      {"q", "FileQuit"}, {"Q", "FileQuit"}, {"z", "EditUndo"}, {"x", "EditCut"},
      {"c", nullptr},    {"", nullptr},     {"-", nullptr},
  };
  for (const Case& c : cases) {
    fw::MenuItem* found = bar->FindShortcut(c.key);
    if (!c.expected) {
      EXPECT_EQ(found, nullptr) << "key '" << c.key << "'";
    } else {
      ASSERT_NE(found, nullptr) << "key '" << c.key << "'";
      EXPECT_EQ(found->Name, c.expected);
    }
  }
}

TEST_F(MenuTest, ShortcutTextsNeedTheCommandKey) {
  struct Case {
    const char* shortcut;
    const char* key;  // what finds it; nullptr: nothing does
  };
  const Case cases[] = {
      {"Cmd+W", "w"}, {"Ctrl+W", "w"}, {"Cmd+Shift+W", "w"}, {"W", nullptr}, {"Cmd+", nullptr},
  };
  // Each case builds a fresh bar with one item and always searches for "w". Only whether the key
  // field is null matters: the shortcut needs Cmd or Ctrl and a key after the plus.
  for (const Case& c : cases) {
    fw::MenuBar menu_bar;
    menu_bar.Append(Item("M", "M"));
    menu_bar.Child("M")->Append(Item("I", "I", c.shortcut));
    fw::MenuItem* found = menu_bar.FindShortcut("w");
    EXPECT_EQ(found != nullptr, c.key != nullptr) << c.shortcut;
  }
}

TEST_F(MenuTest, DisplayTextDropsTheAmpersandThatMarksTheMnemonic) {
  struct Case {
    const char* text;
    const char* shown;
    char mnemonic;
  };
  const Case cases[] = {
      {"&Ablage", "Ablage", 'A'},
      {"Beenden", "Beenden", 0},
      {"&Alles auswählen", "Alles auswählen", 'A'},
      {"Fish && Chips", "Fish & Chips", 0},
      {"-", "-", 0},
  };
  for (const Case& c : cases) {
    fw::MenuItem item;
    item.Text = c.text;
    EXPECT_EQ(item.DisplayText(), c.shown);
    // The mnemonic is the character after a single ampersand, and 0 when there is none.
    EXPECT_EQ(item.Mnemonic(), c.mnemonic) << c.text;
  }
}

TEST_F(MenuTest, CommandQQuitsThroughTheQuitItem) {
  HookWindow& window = OpenWithBar();
  Key(window, "q", true);
  EXPECT_TRUE(runtime().QuitRequested());
  // Quitting through the item ends the run with status 0.
  EXPECT_EQ(runtime().End(), 0);
  EXPECT_EQ(keys, "") << "a shortcut does not reach KeyDown";
}

TEST_F(MenuTest, ChoosingTheQuitItemFromTheMenuQuits) {
  OpenWithBar();
  fw::InputEvent e{Kind::MenuChosen};
  // The menu choice goes through the event queue and loop instead of calling Choose directly.
  e.menu = bar->Child("FileMenu")->Child("FileQuit");
  backend().Queue(e);
  runtime().RunEventLoop();
  EXPECT_EQ(runtime().End(), 0);
}

TEST_F(MenuTest, AShortcutChoosesItsItemAndOtherKeysGoToTheWindow) {
  HookWindow& window = OpenWithBar();
  // Only command-z is undo's shortcut. Plain z, command-c, which no item has, and space all reach
  // on_key, giving "zc ".
  Key(window, "z", true);
  EXPECT_EQ(undo->chosen, 1);
  Key(window, "z", false);
  Key(window, "c", true);  // no item has it
  Key(window, " ", false);
  EXPECT_EQ(undo->chosen, 1);
  EXPECT_EQ(keys, "zc ");
  EXPECT_FALSE(runtime().QuitRequested());
}

TEST_F(MenuTest, WithoutAWindowMenuBarTheApplicationsServesShortcuts) {
  auto app = std::make_unique<fw::Application>();
  // The window opened below has no MenuBar, so Cmd+Q can only be found through the application's
  // bar.
  app->MenuBar = bar;
  runtime().RegisterApplication(std::move(app));
  HookWindow& window = Open(std::make_unique<HookWindow>());
  Key(window, "q", true);
  EXPECT_TRUE(runtime().QuitRequested());
}

}  // namespace
}  // namespace fwtest
