// The menu strip as a plain object: what opens, switches, highlights, chooses
// and closes a menu, which input goes on to the content, and what must be
// shown again.
#include "framework/menu_strip.h"

#include <vector>

#include "tests/framework/headless_fixture.h"

namespace fwtest {
namespace {

using fw::MenuStrip;

// Colours the strip draws with, checked pixel by pixel in the highlight test: the highlight for
// the open title and the lit row, the strip's own background, and the drop-down's background.
constexpr fw::Color kHighlight = 0x3874D8;
constexpr fw::Color kStripColor = 0xECECEC;
constexpr fw::Color kMenuColor = 0xF7F7F7;

// An item that counts how often it was chosen.
class CountingItem : public fw::MenuItem {
 public:
  // Counts instead of acting, so a test can tell which item the strip or the runtime chose and how
  // often.
  void Choose() override { ++chosen; }
  int chosen = 0;
};

// Every entry, menus included, is made a CountingItem, so the downcasts in the shortcut test match
// the objects. An empty shortcut is still passed to SetKeyboardShortcut.
std::shared_ptr<CountingItem> Entry(const char* name, const char* text, const char* shortcut = "") {
  auto item = std::make_shared<CountingItem>();
  item->Name = name;
  item->Text = text;
  item->SetKeyboardShortcut(shortcut);
  return item;
}

// File: one item. Edit: an item, a separator, an item, a disabled item.
std::shared_ptr<fw::MenuBar> TwoMenus() {
  // Edit's rows by index are 0 undo, 1 separator, 2 cut and 3 the disabled clear item, which is
  // what Item(1, 3) and the At values rely on.
  auto bar = std::make_shared<fw::MenuBar>();
  auto file = Entry("FileMenu", "&Ablage");
  file->Append(Entry("FileQuit", "Beenden", "Cmd+Q"));
  auto edit = Entry("EditMenu", "&Bearbeiten");
  edit->Append(Entry("EditUndo", "&Rückgängig", "Cmd+Z"));
  edit->Append(Entry("Separator", "-"));
  edit->Append(Entry("EditCut", "&Ausschneiden", "Cmd+X"));
  auto clear = Entry("EditClear", "&Löschen");
  clear->Enabled = false;
  edit->Append(clear);
  bar->Append(file);
  bar->Append(edit);
  return bar;
}

// Where an input happens, found on the strip as it stands at that moment.
enum class At { File, Edit, Gap, Content, Quit, Undo, Separator, Disabled };
// The order matters: Press, Release, Move and Key index the letters "prmk" in the first test, and
// FocusLost, as the fifth, is kept out of that lookup.
enum class Do { Press, Release, Move, Key, FocusLost };

// `at` defaults to Content, so a key or a focus loss still names a place, which Apply computes and
// then does not use.
struct Step {
  Do what;
  At at = At::Content;
  const char* text = "";  // a key's character
  bool alt = false;
  bool command = false;
};

// Short builders that keep the case tables readable; the members they leave out take their
// defaults.
Step P(At at) { return {Do::Press, at}; }
Step R(At at) { return {Do::Release, at}; }
Step M(At at) { return {Do::Move, at}; }
Step K(const char* text, bool alt = false, bool command = false) {
  return {Do::Key, At::Content, text, alt, command};
}
Step Lost() { return {Do::FocusLost}; }

// Integer halves, so a 5-pixel-wide rectangle at x 10 gives x 12.
fw::Point Middle(const fw::Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// A strip 400 pixels wide over TwoMenus, and the steps run on it.
class StripDriver {
 public:
  // The content point lies 20 pixels inside this width, at x 380.
  static constexpr int kWidth = 400;

  StripDriver() : bar(TwoMenus()), strip(*bar, kWidth) {}

  fw::MenuItem& Item(int menu, int index) { return *bar->Item(menu)->Item(index); }

  // Positions are read from the strip each time, so a title or row is found where the strip lays
  // it out now, after any earlier step.
  fw::Point Where(At at) {
    switch (at) {
      case At::File:
        return Middle(strip.TitleRect(0));
      case At::Edit:
        return Middle(strip.TitleRect(1));
      case At::Gap:
        // 20 pixels right of the Edit title, halfway down the strip: on the strip but on no title.
        return {strip.TitleRect(1).Right() + 20, MenuStrip::kHeight / 2};
      case At::Content:
        return {kWidth - 20, 200};
      case At::Quit:
        return InRow(Item(0, 0));
      case At::Undo:
        return InRow(Item(1, 0));
      // The separator has no point of its own here; this aims 4 pixels below the undo row, where
      // the separator row follows it.
      case At::Separator: {
        const fw::Rect undo = strip.ItemRect(Item(1, 0));
        return {undo.x + undo.w / 2, undo.Bottom() + 4};
      }
      case At::Disabled:
        return InRow(Item(1, 3));
    }
    return {};
  }

  // An item in a closed menu has an empty row; the expectation reports that by name instead of
  // letting a step land silently on the middle of an empty rectangle.
  fw::Point InRow(const fw::MenuItem& item) {
    const fw::Rect row = strip.ItemRect(item);
    EXPECT_FALSE(row.Empty()) << item.Name << " is not shown";
    return Middle(row);
  }

  // Where runs before the switch, so every step's point reflects the strip's state just before
  // that step.
  MenuStrip::Outcome Apply(const Step& step) {
    const fw::Point p = Where(step.at);
    switch (step.what) {
      case Do::Press:
        return strip.Press(p.x, p.y);
      case Do::Release:
        return strip.Release(p.x, p.y);
      case Do::Move:
        return strip.Move(p.x, p.y);
      case Do::Key:
        return strip.Key(step.text, step.alt, step.command);
      case Do::FocusLost:
        return strip.FocusLost();
    }
    return {};
  }

  // The strip is built from *bar, and bar is declared first, so the bar is made before the strip
  // that reads it.
  std::shared_ptr<fw::MenuBar> bar;
  MenuStrip strip;
};

// Protected inheritance gives each test body strip, Apply and Item directly, with a fresh strip
// for each test.
class MenuStripTest : public ::testing::Test, protected StripDriver {};

TEST(MenuStrip, InputOpensSwitchesChoosesAndClosesMenus) {
  struct Case {
    const char* what;
    std::vector<Step> steps;
    int open;            // the menu open at the end, -1 for none
    const char* chosen;  // the item chosen along the way, "" for none
    const char* passed;  // the input that went on to the content: p, r, m, k
  };
  const At File = At::File, Edit = At::Edit, Content = At::Content;
  const Case cases[] = {
      {"a click on a title opens its menu", {P(File), R(File)}, 0, "", ""},
      {"a click on the open menu's title closes it",
       {P(File), R(File), P(File), R(File)},
       -1,
       "",
       ""},
      {"moving onto another title switches menus", {P(File), R(File), M(Edit)}, 1, "", ""},
      {"and back", {P(File), R(File), M(Edit), M(File)}, 0, "", ""},
      {"moves go to the content while no menu is open", {M(File), M(Content)}, -1, "", "mm"},
      {"moves stay with an open menu", {P(File), R(File), M(Content)}, 0, "", ""},
      {"a drag from the title to an item chooses it",
       {P(File), M(At::Quit), R(At::Quit)},
       -1,
       "FileQuit",
       ""},
      {"a click on an item chooses it",
       {P(File), R(File), P(At::Quit), R(At::Quit)},
       -1,
       "FileQuit",
       ""},
      {"a press on an item released outside chooses nothing",
       {P(Edit), R(Edit), P(At::Undo), R(Content)},
       1,
       "",
       ""},
      {"a disabled item is not chosen",
       {P(Edit), R(Edit), P(At::Disabled), R(At::Disabled)},
       1,
       "",
       ""},
      {"a separator is not chosen",
       {P(Edit), R(Edit), P(At::Separator), R(At::Separator)},
       1,
       "",
       ""},
      {"a click outside closes the menu and is not the content's",
       {P(File), R(File), P(Content), R(Content)},
       -1,
       "",
       ""},
      {"the next click is the content's again",
       {P(File), R(File), P(Content), R(Content), P(Content), R(Content)},
       -1,
       "",
       "pr"},
      {"so is the click after a choice",
       {P(File), M(At::Quit), R(At::Quit), P(Content), R(Content)},
       -1,
       "FileQuit",
       "pr"},
      {"a click on the strip beside the titles is nobody's", {P(At::Gap), R(At::Gap)}, -1, "", ""},
      {"a click on the content is the content's", {P(Content), R(Content)}, -1, "", "pr"},
      {"a release without a press is the content's", {R(File)}, -1, "", "r"},
      {"Alt with a menu's mnemonic opens it", {K("a", true)}, 0, "", ""},
      {"in either case", {K("B", true)}, 1, "", ""},
      {"and switches from an open menu", {P(File), R(File), K("b", true)}, 1, "", ""},
      {"Alt with another letter goes on", {K("x", true)}, -1, "", "k"},
      {"Alt with the command key opens nothing", {K("a", true, true)}, -1, "", "k"},
      {"a command key goes on (the runtime finds its shortcut)",
       {K("z", false, true)},
       -1,
       "",
       "k"},
      {"and closes an open menu", {P(File), R(File), K("q", false, true)}, -1, "", "k"},
      {"any key closes an open menu and goes on", {P(Edit), R(Edit), K("x")}, -1, "", "k"},
      {"Escape closes it and goes no further", {P(File), R(File), K("\x1b")}, -1, "", ""},
      {"Escape without an open menu goes on", {K("\x1b")}, -1, "", "k"},
      {"a key without a character closes the menu", {P(File), R(File), K("")}, -1, "", ""},
      {"losing the focus closes the menu", {P(File), R(File), Lost()}, -1, "", ""},
  };
  // Each case gets its own StripDriver, so no menu stays open from one case to the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StripDriver rig;
    std::string chosen, passed;
    for (const Step& step : c.steps) {
      const MenuStrip::Outcome outcome = rig.Apply(step);
      // Names are appended, so two choices in one case would show up as both names run together.
      if (outcome.chosen) chosen += outcome.chosen->Name;
      // An input the strip did not take went on to the content. Its letter is recorded, so
      // {M(File), M(Content)} gives "mm".
      if (!outcome.taken && step.what != Do::FocusLost)
        passed += "prmk"[static_cast<int>(step.what)];
      // Choosing an item must close the menu in the same step.
      if (outcome.chosen) {
        EXPECT_FALSE(rig.strip.IsOpen()) << "chose and stayed open";
      }
    }
    // The open index, IsOpen and the existence of the drop-down's pixels must all agree with the
    // expected menu, or all say none.
    EXPECT_EQ(rig.strip.OpenIndex(), c.open);
    EXPECT_EQ(rig.strip.IsOpen(), c.open >= 0);
    EXPECT_EQ(rig.strip.DropDownPixels() != nullptr, c.open >= 0);
    EXPECT_EQ(chosen, c.chosen);
    EXPECT_EQ(passed, c.passed);
  }
}

TEST_F(MenuStripTest, EachInputTellsWhatMustBeShownAgain) {
  struct Case {
    Step step;
    bool redraw;
    bool uncovers;  // shows the content where the drop-down stood before the step
  };
  // The steps run in order on one strip, so each expectation depends on the ones before it. For
  // example, M(Edit) uncovers the File drop-down opened by the first press, while the later Lost()
  // with nothing open redraws nothing.
  const Case cases[] = {
      {P(At::File), true, false},    {R(At::File), false, false}, {M(At::Quit), true, false},
      {M(At::Quit), false, false},  // the same row again
      {M(At::Content), true, false}, {M(At::Edit), true, true},   {M(At::Separator), false, false},
      {K("\x1b"), true, true},       {Lost(), false, false},      {P(At::Content), false, false},
      {K("b", true), true, false},   {Lost(), true, true},
  };
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "step " << i++);
    // Taken before the step, because a step that closes or switches menus must report the area the
    // old drop-down covered.
    const fw::Rect before = strip.DropDownRect();
    const MenuStrip::Outcome outcome = Apply(c.step);
    EXPECT_EQ(outcome.redraw, c.redraw);
    // When nothing is uncovered the outcome must hold an empty Rect, not leftovers.
    EXPECT_EQ(outcome.uncovered, c.uncovers ? before : fw::Rect{});
    if (c.uncovers) {
      // A step that uncovers must have had a drop-down on screen to uncover.
      EXPECT_FALSE(before.Empty());
    }
  }
}

TEST_F(MenuStripTest, TheOpenTitleAndTheItemUnderThePointerAreHighlighted) {
  // Samples x 2, one pixel into the item's row. The row is in strip coordinates, so the
  // drop-down's own top is subtracted to address its pixel picture.
  auto lit = [&](const fw::MenuItem& item, fw::Color expected) {
    const fw::Rect row = strip.ItemRect(item);
    return PixelIs(*strip.DropDownPixels(), 2, row.y - strip.DropDownRect().y + 1, expected);
  };
  // One pixel in from the title's top-left corner, in the strip's own pixels.
  auto title = [&](int index, fw::Color expected) {
    const fw::Rect r = strip.TitleRect(index);
    return PixelIs(strip.StripPixels(), r.x + 1, r.y + 1, expected);
  };

  EXPECT_TRUE(title(0, kStripColor));
  Apply(P(At::File));
  EXPECT_TRUE(title(0, kHighlight));
  EXPECT_TRUE(title(1, kStripColor));
  // Opening a menu lights its title but no row until the pointer moves onto one.
  EXPECT_TRUE(lit(Item(0, 0), kMenuColor)) << "nothing lit before the pointer comes";
  Apply(M(At::Quit));
  EXPECT_TRUE(lit(Item(0, 0), kHighlight));

  // Moving onto the other title switches the highlight between titles.
  Apply(M(At::Edit));
  EXPECT_TRUE(title(0, kStripColor));
  EXPECT_TRUE(title(1, kHighlight));
  Apply(M(At::Undo));
  EXPECT_TRUE(lit(Item(1, 0), kHighlight));
  Apply(M(At::Separator));
  EXPECT_TRUE(lit(Item(1, 0), kMenuColor)) << "a separator takes the highlight away";
  Apply(M(At::Disabled));
  EXPECT_TRUE(lit(Item(1, 3), kMenuColor)) << "a disabled item is never lit";
  // Undo is lit again so that the move back to the title must take the highlight away.
  Apply(M(At::Undo));
  Apply(M(At::Edit));
  EXPECT_TRUE(lit(Item(1, 0), kMenuColor)) << "back on the title, no item is lit";

  Apply(Lost());
  EXPECT_TRUE(title(1, kStripColor));
}

// Labels show Ctrl where the shortcut says Cmd; text already using Ctrl, and an empty shortcut,
// pass through unchanged.
TEST(MenuStrip, ShortcutsReadWithCtrlForCmd) {
  EXPECT_EQ(MenuStrip::ShortcutLabel("Cmd+Q"), "Ctrl+Q");
  EXPECT_EQ(MenuStrip::ShortcutLabel("Cmd+Shift+Z"), "Ctrl+Shift+Z");
  EXPECT_EQ(MenuStrip::ShortcutLabel("Ctrl+X"), "Ctrl+X");
  EXPECT_EQ(MenuStrip::ShortcutLabel(""), "");
}

// The strip passes a command key on, and the backend hands it to the runtime,
// which finds the item by its shortcut and chooses it unless it is disabled.
class MenuStripShortcutTest : public HeadlessTest {};

// The strip and the runtime are separate objects that share the same bar; the strip only passes
// the key on, and the runtime, through the window's MenuBar, finds and chooses the item.
TEST_F(MenuStripShortcutTest, ACommandKeyChoosesItsEnabledItemWithoutOpeningAMenu) {
  auto bar = TwoMenus();
  MenuStrip strip(*bar, 400);
  auto window = std::make_unique<HookWindow>();
  window->MenuBar = bar;
  std::string keys;
  window->on_key = [&](HookWindow&, const std::string& key) {
    keys += key;
    return true;
  };
  HookWindow& w = Open(std::move(window));
  auto& undo = static_cast<CountingItem&>(*bar->Item(1)->Item(0));
  auto& clear = static_cast<CountingItem&>(*bar->Item(1)->Item(3));
  // Clear stays disabled as TwoMenus made it; it is given a shortcut here so that its key is found
  // but must not be chosen.
  clear.SetKeyboardShortcut("Cmd+L");

  // The order z, l, z checks that the disabled item's key in between neither chooses it nor stops
  // the later undo.
  for (const char* key : {"z", "l", "z"}) {
    const MenuStrip::Outcome outcome = strip.Key(key, false, true);
    ASSERT_FALSE(outcome.taken) << key;
    EXPECT_FALSE(strip.IsOpen());
    fw::InputEvent e{fw::InputEvent::Kind::Key};
    e.window = &w;
    e.text = key;
    e.command = true;
    // Dispatched at once instead of queued, so no event loop has to run.
    runtime().Dispatch(e);
  }
  EXPECT_EQ(undo.chosen, 2);
  EXPECT_EQ(clear.chosen, 0) << "a disabled item's shortcut chooses nothing";
  // Even the disabled item's key is kept from on_key.
  EXPECT_EQ(keys, "") << "a shortcut's key does not reach the window";
}

}  // namespace
}  // namespace fwtest
