// The main window's layout in both editions: its settings, the controls in
// their creation order with every place, parent and setting, the event
// bindings, and the legend tiles' frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/menubar1.h"
#include "framework/framework.h"
#include "game/edition_numbers.h"
#include "game/fenster1_zahl.h"
#include "game/pixel_match.h"
#include "game/rules.h"
#include "harness/harness.h"
#include "resources/pictures.h"
#include "widgets/knopf.h"

namespace {

using quarrix::Knopf;
using quarrix::test::BundleOptions;
using quarrix::test::Harness;
using quarrix::test::kThisEdition;
using quarrix::test::TestBundle;

// kNone is the index of a control that stands outside any control array; Label and the Row tables
// use it to tell single controls from array members.
constexpr int kNone = fw::Control::kNoIndex;
// One brown serves three checks: Rectangle1's top-left border, the 1-px frame that ExpectFrame
// looks for on each legend tile, and the fill of the neu and zahl buttons.
constexpr fw::Color kFrameBrown = 0x663300;

// Masks the colour to its low 24 bits and prints six upper-case hex digits after "&h", so 0x663300
// prints as &h663300; it is used only in failure messages.
std::string Hex(fw::Color c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "&h%06X", static_cast<unsigned>(c & 0xFFFFFF));
  return buf;
}

// An array member prints as "noch(2)" and a single control as its bare name, so traces and
// messages show exactly which control failed.
std::string Label(const fw::Control& c) {
  return c.Index == kNone ? c.Name : c.Name + "(" + std::to_string(c.Index) + ")";
}

// One expected control. The type is compared with the typeid of the control's dynamic type, so a
// subclass of the expected class does not match. A width of 0 means the control must not be a
// RectControl at all.
struct Row {
  const char* name;
  int index;
  const std::type_info& type;
  int left, top, width, height;  // width 0: not placed
  const char* parent;
  int tab_index;
};

// The full edition's creation order; the compact edition's is a reordering
// of these rows with the close button after them.
std::vector<Row> FullRows() {
  // The order of these rows is the creation order that the index-by-index test checks. Only the
  // frame height, the field size and neu's top come from kThisEdition; every other number is fixed
  // here.
  return {
      {"Rectangle1", kNone, typeid(fw::Rectangle), 10, 10, 620, kThisEdition.field_frame_height, "",
       0},
      {"feld", kNone, typeid(fw::Canvas), 20, 20, kThisEdition.field_width,
       kThisEdition.field_height, "Rectangle1", 0},
      {"GroupBox3", kNone, typeid(fw::GroupBox), 676, 449, 173, 67, "", 0},
      {"noch", 0, typeid(quarrix::Fenster1_noch), 687, 469, 30, 30, "GroupBox3", 0},
      {"noch", 1, typeid(quarrix::Fenster1_noch), 727, 469, 30, 30, "GroupBox3", 1},
      {"noch", 2, typeid(quarrix::Fenster1_noch), 768, 469, 30, 30, "GroupBox3", 2},
      {"noch", 3, typeid(quarrix::Fenster1_noch), 807, 469, 30, 30, "GroupBox3", 3},
      {"neu", kNone, typeid(Knopf), 761, kThisEdition.neu_top, 100, 40, "", 2},
      {"GroupBox2", kNone, typeid(fw::GroupBox), 672, 320, 179, 100, "", 1},
      {"zahl", 0, typeid(quarrix::Fenster1_zahl), 701, 340, 30, 60, "GroupBox2", 0},
      {"zahl", 1, typeid(quarrix::Fenster1_zahl), 731, 340, 30, 60, "GroupBox2", 1},
      {"zahl", 2, typeid(quarrix::Fenster1_zahl), 761, 340, 30, 60, "GroupBox2", 2},
      {"zahl", 3, typeid(quarrix::Fenster1_zahl), 791, 340, 30, 60, "GroupBox2", 3},
      {"GroupBox1", kNone, typeid(fw::GroupBox), 669, 35, 182, 254, "", 2},
      {"st", 0, typeid(quarrix::Fenster1_st), 684, 71, 100, 30, "GroupBox1", 0},
      {"st", 1, typeid(quarrix::Fenster1_st), 685, 113, 100, 30, "GroupBox1", 1},
      {"st", 2, typeid(quarrix::Fenster1_st), 685, 155, 100, 30, "GroupBox1", 2},
      {"st", 3, typeid(quarrix::Fenster1_st), 685, 200, 100, 30, "GroupBox1", 3},
      {"st", 4, typeid(quarrix::Fenster1_st), 685, 243, 100, 30, "GroupBox1", 4},
      {"StaticText1", 0, typeid(quarrix::Fenster1_StaticText1), 795, 72, 40, 30, "GroupBox1", 5},
      {"StaticText1", 1, typeid(quarrix::Fenster1_StaticText1), 795, 113, 40, 30, "GroupBox1", 6},
      {"StaticText1", 2, typeid(quarrix::Fenster1_StaticText1), 795, 155, 40, 30, "GroupBox1", 7},
      {"StaticText1", 3, typeid(quarrix::Fenster1_StaticText1), 795, 197, 40, 30, "GroupBox1", 8},
      {"StaticText1", 4, typeid(quarrix::Fenster1_StaticText1), 795, 243, 40, 30, "GroupBox1", 9},
      {"StaticText2", kNone, typeid(fw::StaticText), 684, 46, 100, 20, "GroupBox1", 10},
      {"Timer1", kNone, typeid(quarrix::Fenster1_Timer1), 0, 0, 0, 0, "", 0},
      {"NotePlayer1", kNone, typeid(fw::NotePlayer), 0, 0, 0, 0, "", 0},
  };
}

// The full edition gets FullRows unchanged. The compact edition picks its rows out of FullRows by
// name and index, so each place and setting is written only once.
std::vector<Row> ExpectedRows() {
  std::vector<Row> full = FullRows();
  if constexpr (!kThisEdition.close_button) {
    return full;
  } else {
    // Linear search that returns a copy of the row. A name and index pair that FullRows lacks
    // throws logic_error, so the test fails instead of quietly losing a row.
    auto take = [&](const char* name, int index) {
      for (const Row& r : full)
        if (std::string(r.name) == name && r.index == index) return r;
      throw std::logic_error(name);
    };
    // In the compact order neu follows GroupBox3 directly and comes before the noch tiles, and
    // zahl(3) is split from the other zahl tiles by Timer1.
    std::vector<Row> rows = {take("Rectangle1", kNone), take("feld", kNone),
                             take("GroupBox3", kNone), take("neu", kNone)};
    for (int i = 0; i < 4; ++i) rows.push_back(take("noch", i));
    rows.push_back(take("GroupBox2", kNone));
    rows.push_back(take("GroupBox1", kNone));
    for (int i = 0; i < 5; ++i) rows.push_back(take("st", i));
    for (int i = 0; i < 5; ++i) rows.push_back(take("StaticText1", i));
    for (int i = 0; i < 3; ++i) rows.push_back(take("zahl", i));
    rows.push_back(take("Timer1", kNone));
    rows.push_back(take("zahl", 3));
    rows.push_back(take("NotePlayer1", kNone));
    rows.push_back(take("StaticText2", kNone));
    // Knopf1 exists only in the compact edition, so its row is written out here rather than taken
    // from FullRows.
    rows.push_back({"Knopf1", kNone, typeid(Knopf), 868, 7, 20, 20, "", 0});
    return rows;
  }
}

// Each test builds its own Harness, so every test sees a freshly opened window.
class Layout : public ::testing::Test {
 protected:
  Harness h;
  quarrix::Fenster1& W() { return h.W(); }
};

TEST_F(Layout, TheWindowHasItsSettingsBackdropAndMenuBar) {
  auto& w = W();
  // Equality alone would pass if both sides were null, so the next line also requires a backdrop
  // to exist.
  EXPECT_EQ(w.Backdrop(), Hintergrund2());
  EXPECT_NE(w.Backdrop(), nullptr);
  EXPECT_EQ(w.Placement, 2);
  EXPECT_EQ(w.Width, kThisEdition.window_width);
  EXPECT_EQ(w.Height, kThisEdition.window_height);
  EXPECT_EQ(w.MinWidth, kThisEdition.min_width);
  EXPECT_EQ(w.MinHeight, kThisEdition.min_height);
  EXPECT_EQ(w.MaxWidth, kThisEdition.max_width);
  EXPECT_EQ(w.MaxHeight, kThisEdition.max_height);
  EXPECT_EQ(w.Frame, kThisEdition.frame);
  EXPECT_TRUE(w.Composite);
  EXPECT_FALSE(w.HasBackColor);
  EXPECT_EQ(w.BackColor, kThisEdition.back_color);
  EXPECT_EQ(w.Title, "Quarrix          2008 http://quarrix.example/");
  EXPECT_TRUE(w.Visible);
  EXPECT_FALSE(w.FullScreen);
  EXPECT_TRUE(w.MenuBarVisible);
  EXPECT_TRUE(w.CloseButton);
  EXPECT_FALSE(w.Resizeable);
  EXPECT_FALSE(w.LiveResize);
  EXPECT_FALSE(w.MaximizeButton);
  EXPECT_TRUE(w.MinimizeButton);
  EXPECT_EQ(w.MacProcID, 0);
  // The frame buffer must have the window's own size, not just a size large enough to hold it.
  EXPECT_EQ(w.FrameBuffer().Width(), kThisEdition.window_width);
  EXPECT_EQ(w.FrameBuffer().Height(), kThisEdition.window_height);
  // Where the edition has a menu bar, the window's bar must be the very object held by the
  // application and the one returned by MenuBar1(); otherwise the window has none.
  if constexpr (kThisEdition.menu_bar) {
    ASSERT_NE(w.MenuBar, nullptr);
    EXPECT_EQ(w.MenuBar, fw::App()->MenuBar);
    EXPECT_EQ(w.MenuBar, ::MenuBar1());
  } else {
    EXPECT_EQ(w.MenuBar, nullptr);
  }
}

TEST_F(Layout, TheControlsStandInCreationOrderWithTheirPlacesParentsAndIndexes) {
  const std::vector<Row> rows = ExpectedRows();
  const auto& controls = W().Controls();
  // Checking the table against the edition's control count first catches a wrong ExpectedRows
  // before the controls are compared with it.
  ASSERT_EQ(static_cast<int>(rows.size()), kThisEdition.control_count);
  ASSERT_EQ(controls.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& want = rows[i];
    const fw::Control& c = *controls[i];
    // Controls are numbered from 1 in the trace, while i counts from 0.
    SCOPED_TRACE("control #" + std::to_string(i + 1) + " " + Label(c));
    EXPECT_EQ(c.Name, want.name);
    EXPECT_EQ(c.Index, want.index);
    EXPECT_EQ(typeid(c), want.type) << "class " << typeid(c).name();
    EXPECT_EQ(c.TabPanelIndex, 0);
    EXPECT_EQ(c.Window(), &W());
    // Found again by its name and index.
    EXPECT_EQ(W().FindControl(want.name, want.index), &c);
    // Whether the control has a place on the window is decided by this cast. Rows with width 0,
    // which are Timer1 and NotePlayer1, must fail the cast, and they skip the place checks.
    auto* rc = dynamic_cast<const fw::RectControl*>(&c);
    if (want.width == 0) {
      EXPECT_EQ(rc, nullptr) << "has a place on the window";
      continue;
    }
    // Fatal, so the dereferences below never run on a null pointer.
    ASSERT_NE(rc, nullptr);
    EXPECT_EQ(rc->Left, want.left);
    EXPECT_EQ(rc->Top, want.top);
    EXPECT_EQ(rc->Width, want.width);
    EXPECT_EQ(rc->Height, want.height);
    EXPECT_EQ(rc->InitialParent, want.parent);
    EXPECT_EQ(rc->TabIndex, want.tab_index);
  }
}

// Checks every placed control that names an InitialParent: some earlier control must carry that
// name. For example, noch(0) at position 4 in the full order needs GroupBox3 at position 3.
TEST_F(Layout, ParentsAreCreatedBeforeTheControlsInsideThem) {
  const auto& controls = W().Controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    auto* rc = dynamic_cast<const fw::RectControl*>(controls[i].get());
    if (!rc || rc->InitialParent.empty()) continue;
    bool before = false;
    // Only names are compared, so a parent's array index plays no part. The loop scans all earlier
    // controls instead of stopping at the first match.
    for (std::size_t j = 0; j < i; ++j) before |= controls[j]->Name == rc->InitialParent;
    EXPECT_TRUE(before) << Label(*rc) << " comes before its parent " << rc->InitialParent;
  }
}

TEST_F(Layout, NoControlStandsBeyondTheArrays) {
  struct Beyond {
    const char* name;
    int index;
  };
  // Each array's first missing index: noch and zahl hold 0 to 3, st and StaticText1 hold 0 to 4,
  // and -1 lies below every array.
  for (const Beyond& b : {Beyond{"noch", 4}, Beyond{"zahl", 4}, Beyond{"st", 5},
                          Beyond{"StaticText1", 5}, Beyond{"noch", -1}}) {
    // The same lookups must give null from FindControl and throw NilObjectException from Find.
    EXPECT_EQ(W().FindControl(b.name, b.index), nullptr) << b.name << "(" << b.index << ")";
    EXPECT_THROW(W().Find(b.name, b.index), fw::NilObjectException);
  }
  EXPECT_EQ(W().FindControl("noch"), nullptr) << "an array is found only with an index";
  // Knopf2 names no control in either edition.
  EXPECT_THROW(W().Find("Knopf2"), fw::NilObjectException);
}

// The field is inset 10 px on every side. With Rectangle1 at (10, 10) and 620 wide, and feld at
// (20, 20), the right edge gives 630 - (20 + field_width) = 10, so field_width must be 600. In the
// same way, field_frame_height must equal field_height + 20.
TEST_F(Layout, TheFieldLiesTenPixelsInsideItsFrame) {
  const auto& frame = W().FindAs<fw::RectControl>("Rectangle1");
  const auto& feld = W().FindAs<fw::RectControl>("feld");
  EXPECT_EQ(feld.Left - frame.Left, 10);
  EXPECT_EQ(feld.Top - frame.Top, 10);
  EXPECT_EQ((frame.Left + frame.Width) - (feld.Left + feld.Width), 10);
  EXPECT_EQ((frame.Top + frame.Height) - (feld.Top + feld.Height), 10);
}

TEST_F(Layout, EveryPlacedControlIsShownEnabledAndLockedOnlyByTheEditionsLocks) {
  // When the edition has no locks, every lock below is expected to be false.
  const bool lock = kThisEdition.control_locks;
  for (const auto& c : W().Controls()) {
    auto* rc = dynamic_cast<const fw::RectControl*>(c.get());
    if (!rc) continue;
    SCOPED_TRACE(Label(*rc));
    EXPECT_TRUE(rc->Visible());
    EXPECT_TRUE(rc->Enabled);
    EXPECT_TRUE(rc->AutoDeactivate);
    EXPECT_EQ(rc->HelpTag, "");
    // Rectangle1 and feld lock all four sides. neu locks left, right and bottom but not top. Every
    // other control locks nothing.
    const bool whole = rc->Name == "Rectangle1" || rc->Name == "feld";
    const bool neu = rc->Name == "neu";
    EXPECT_EQ(rc->LockLeft, (whole || neu) && lock);
    EXPECT_EQ(rc->LockTop, whole && lock);
    EXPECT_EQ(rc->LockRight, (whole || neu) && lock);
    EXPECT_EQ(rc->LockBottom, (whole || neu) && lock);
  }
}

// Every control whose type derives from fw::Canvas is checked, and all other controls are skipped.
// Knopf1 is exempt only from the TabStop and DoubleBuffer checks.
TEST_F(Layout, CanvasesAndButtonsTakeNoFocus) {
  for (const auto& c : W().Controls()) {
    auto* canvas = dynamic_cast<const fw::Canvas*>(c.get());
    if (!canvas) continue;
    SCOPED_TRACE(Label(*canvas));
    EXPECT_TRUE(canvas->UseFocusRing);
    EXPECT_FALSE(canvas->AcceptFocus);
    EXPECT_FALSE(canvas->AcceptTabs);
    EXPECT_TRUE(canvas->EraseBackground);
    if (canvas->Name != "Knopf1") {
      EXPECT_TRUE(canvas->TabStop);
      EXPECT_FALSE(canvas->DoubleBuffer);
    }
  }
}

TEST_F(Layout, TheFrameHasItsColoursAndBorder) {
  const auto& r = W().FindAs<fw::Rectangle>("Rectangle1");
  // Only the top-left border colour is shared with kFrameBrown; the fill and the bottom-right
  // colour are literals of their own.
  EXPECT_EQ(r.FillColor, 0x432100u);
  EXPECT_EQ(r.BorderWidth, 7);
  EXPECT_EQ(r.TopLeftColor, kFrameBrown);
  EXPECT_EQ(r.BottomRightColor, 0x996633u);
}

TEST_F(Layout, GroupBoxesAndLabelsHaveTheirTextsAndTextSettings) {
  // Default-constructed controls supply the framework's default text size. Only GroupBox1 and the
  // StaticText1 labels are pinned to 20; the rest must keep the default.
  const fw::GroupBox plain_box;
  const fw::StaticText plain_label;
  struct Box {
    const char* name;
    bool size_20;
  };
  for (const Box& b : {Box{"GroupBox1", true}, Box{"GroupBox2", false}, Box{"GroupBox3", false}}) {
    const auto& g = W().FindAs<fw::GroupBox>(b.name);
    SCOPED_TRACE(b.name);
    EXPECT_EQ(g.Caption, "");
    EXPECT_EQ(g.TextFont, "System");
    EXPECT_FALSE(g.Bold);
    EXPECT_FALSE(g.Italic);
    EXPECT_FALSE(g.Underline);
    EXPECT_EQ(g.TextUnit, 0);
    EXPECT_EQ(g.TextSize, b.size_20 ? 20.0f : plain_box.TextSize);
  }
  struct Text {
    const char* name;
    int index;
    const char* text;
    int align;
    fw::Color color;
    bool size_20;
  };
  // The labels read 20, 15, 10, 5 and 1 by index. The legend test later requires each label to
  // equal its brick row's points, so those rows must hold the same values in the same order.
  const Text texts[] = {
      {"StaticText1", 0, "20", 1, 0x191919, true},
      {"StaticText1", 1, "15", 1, 0x191919, true},
      {"StaticText1", 2, "10", 1, 0x191919, true},
      {"StaticText1", 3, "5", 1, 0x191919, true},
      {"StaticText1", 4, "1", 1, 0x191919, true},
      {"StaticText2", kNone, "Punkte", 0, 0x663300, false},
  };
  for (const Text& t : texts) {
    const auto& s = W().FindAs<fw::StaticText>(t.name, t.index);
    SCOPED_TRACE(Label(s));
    EXPECT_EQ(s.Text, t.text);
    EXPECT_EQ(s.TextAlign, t.align);
    EXPECT_EQ(s.TextColor, t.color);
    EXPECT_EQ(s.TextSize, t.size_20 ? 20.0f : plain_label.TextSize);
    EXPECT_EQ(s.TextUnit, 0);
    EXPECT_EQ(s.TextFont, "System");
    EXPECT_FALSE(s.Bold);
    EXPECT_FALSE(s.Italic);
    EXPECT_FALSE(s.Underline);
    EXPECT_FALSE(s.Multiline);
    EXPECT_EQ(s.DataSource, "");
    EXPECT_EQ(s.DataField, "");
  }
}

TEST_F(Layout, TheDrawnButtonsHaveTheirLooks) {
  struct Look {
    const char* name;
    int index;
    fw::Color farbe;
    int radius;
    const char* text;
    fw::Color textfarbe;
    bool bold;
    int size;
  };
  // neu is the only drawn button with rounded corners (radius 10); the zahl buttons, all showing
  // "0", are square.
  std::vector<Look> looks = {{"neu", kNone, kFrameBrown, 10, "NEU", 0xFFFFFF, true, 24}};
  // Knopf1 joins the list only in the compact edition, where it is the only button with a non-bold
  // label and size 0.
  for (int i = 0; i < 4; ++i) looks.push_back({"zahl", i, kFrameBrown, 0, "0", 0xFFFFFF, true, 24});
  if constexpr (kThisEdition.close_button) {
    looks.push_back({"Knopf1", kNone, 0xFF3300, 0, "X", 0x993300, false, 0});
  }
  for (const Look& l : looks) {
    const auto& k = W().FindAs<Knopf>(l.name, l.index);
    SCOPED_TRACE(Label(k));
    EXPECT_EQ(k.Farbe, l.farbe);
    EXPECT_EQ(k.Radius, l.radius);
    EXPECT_FALSE(k.links);
    EXPECT_FALSE(k.rechts);
    EXPECT_EQ(k.Text, l.text);
    EXPECT_EQ(k.Textfarbe, l.textfarbe);
    EXPECT_FALSE(k.Italic);
    EXPECT_EQ(k.Bold, l.bold);
    EXPECT_TRUE(k.Textschatten);
    EXPECT_EQ(k.Size, l.size);
  }
}

TEST_F(Layout, TheTimerRepeatsAtTheEditionsPeriodAndKnowsItsWindow) {
  const auto& t = W().FindAs<quarrix::Fenster1_Timer1>("Timer1");
  EXPECT_EQ(t.Mode, 2);
  EXPECT_EQ(t.Period, kThisEdition.timer_period);
  // The timer must point back to this window, the one its handler runs against.
  EXPECT_EQ(t.ownerWindow, &W());
  EXPECT_EQ(t.TimerIndex, 0);
  // The NotePlayer's instrument is checked here too, since it has no placed-control test of its
  // own.
  EXPECT_EQ(W().FindAs<fw::NotePlayer>("NotePlayer1").Instrument, 1);
}

TEST_F(Layout, CanvasesShowTheirPicturesAsBackdrops) {
  EXPECT_EQ(W().FindAs<fw::Canvas>("feld").Backdrop(), hintergrund());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(W().FindAs<fw::Canvas>("noch", i).Backdrop(), ball2());
  // The st tiles take the bricks in the order r1, g1, b1, e1, l1. The non-null check keeps two
  // null pointers from counting as a match.
  const std::shared_ptr<fw::Picture> bricks[] = {r1(), g1(), b1(), e1(), l1()};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NE(bricks[i], nullptr);
    EXPECT_EQ(W().FindAs<fw::Canvas>("st", i).Backdrop(), bricks[i]) << "st(" << i << ")";
  }
}

// Each control in the table is asked about all ten names in kEvents, and HasHandler must be true
// for exactly the listed ones. GroupBox2, GroupBox3 and the StaticText1 labels are not in the
// table, so their bindings go unchecked.
TEST_F(Layout, OnlyTheTabledEventsAreBound) {
  struct Binding {
    const char* name;
    int index;
    std::vector<const char*> bound;
  };
  const char* const kEvents[] = {"MouseEnter", "MouseExit", "MouseMove", "MouseDown", "MouseUp",
                                 "MouseDrag",  "Paint",     "Action",    "enter",     "ex"};
  std::vector<Binding> table = {
      {"feld", kNone, {"MouseEnter", "MouseExit", "MouseMove", "MouseDown"}},
      {"neu", kNone, {"Action"}},
      {"Timer1", kNone, {"Action"}},
      {"Rectangle1", kNone, {}},
      {"NotePlayer1", kNone, {}},
      {"StaticText2", kNone, {}},
      {"GroupBox1", kNone, {}},
  };
  for (int i = 0; i < 4; ++i) table.push_back({"noch", i, {}});
  for (int i = 0; i < 4; ++i) table.push_back({"zahl", i, {}});
  for (int i = 0; i < 5; ++i) table.push_back({"st", i, {"Paint"}});
  if constexpr (kThisEdition.close_button) table.push_back({"Knopf1", kNone, {"Action"}});
  for (const Binding& b : table) {
    const fw::Control& c = W().Find(b.name, b.index);
    for (const char* e : kEvents) {
      bool want = false;
      // Strings are compared by content, since the const char* pointers in bound and kEvents need
      // not be the same.
      for (const char* x : b.bound) want |= std::string(x) == e;
      EXPECT_EQ(c.HasHandler(e), want) << Label(c) << " event " << e;
    }
  }
}

// The tile's 1-px frame in frame brown, checked along all four edges.
void ExpectFrame(Harness& h, const fw::RectControl& tile) {
  // Checks eight points on a 100 x 30 tile: the four corners, the midpoints of the top and bottom
  // edges, and the left and right edges at y 15. Offsets are added to the tile's Left and Top, so
  // the pixels are read in window coordinates.
  const int l = tile.Left, t = tile.Top;
  const struct {
    int x, y;
  } edge[] = {{0, 0}, {50, 0}, {99, 0}, {0, 15}, {99, 15}, {0, 29}, {50, 29}, {99, 29}};
  for (auto p : edge) {
    const fw::Color got = h.Pixel(l + p.x, t + p.y);
    EXPECT_EQ(got, kFrameBrown) << Label(tile) << " frame at window (" << l + p.x << "," << t + p.y
                                << "): expected " << Hex(kFrameBrown) << " got " << Hex(got);
  }
}

TEST_F(Layout, EveryLegendTileShowsItsBrickWithTheFrameOverIt) {
  const std::shared_ptr<fw::Picture> bricks[] = {r1(), g1(), b1(), e1(), l1()};
  // The frame and brick checks run twice, once for each way of repainting, and pixels are read
  // only after h.Update() has followed the refresh.
  for (int repaint = 0; repaint < 2; ++repaint) {
    for (int i = 0; i < 5; ++i) {
      auto& tile = W().FindAs<fw::Canvas>("st", i);
      // Repainted for any reason: the whole window, or the tile alone.
      if (repaint == 0)
        W().Refresh();
      else
        tile.Refresh();
      h.Update();
      ExpectFrame(h, tile);
      // These points lie inside the frame. Each is compared with the brick picture at the same
      // offset, so the brick must be drawn at the tile's origin; tile pixel (10, 10) must equal
      // brick pixel (10, 10).
      const struct { int x, y; } inside[] = {{1, 1}, {10, 10}, {50, 15}, {98, 28}};
      for (auto p : inside) {
        const fw::Color want = bricks[i]->PixelColor(p.x, p.y);
        const fw::Color got = h.Pixel(tile.Left + p.x, tile.Top + p.y);
        EXPECT_EQ(got, want) << Label(tile) << " at window (" << tile.Left + p.x << ","
                             << tile.Top + p.y << "): expected " << Hex(want) << " got "
                             << Hex(got);
      }
    }
  }
}

// The legend reads the brick rows: line i, from the top, gives row i's points
// and shows row i's brick as the field does, frame included. A row whose
// points or picture change without the legend fails here.
TEST_F(Layout, TheLegendShowsEachBrickRowsPointsAndBrickInTheRowsOrder) {
  // Fatal, so the loop below never indexes past the rows.
  ASSERT_EQ(std::size(quarrix::kBrickRows), 5u) << "five legend lines";
  W().Refresh();
  h.Update();
  for (int i = 0; i < 5; ++i) {
    const quarrix::BrickRow& row = quarrix::kBrickRows[i];
    SCOPED_TRACE("brick row " + std::to_string(i));
    // The label must read the row's points written in decimal.
    EXPECT_EQ(W().FindAs<fw::StaticText>("StaticText1", i).Text, std::to_string(row.points));
    const auto& tile = W().FindAs<fw::Canvas>("st", i);
    EXPECT_EQ(tile.Backdrop(), row.brick());
    // row.tile is a pointer to a member of the window that picks the field's framed tile for this
    // row. The whole legend tile, frame included, must match that picture over its full width and
    // height.
    const fw::Picture& field_tile = *(W().*row.tile);
    EXPECT_TRUE(quarrix::test::RegionMatches(
        "legend tile against the row's bricks", {0, 0, tile.Width, tile.Height},
        [&](int x, int y) { return h.Pixel(tile.Left + x, tile.Top + y); },
        quarrix::test::PictureAt(field_tile)));
  }
}

TEST(LayoutWithoutPicture, ALegendTileWithoutItsPictureShowsTheFrameAlone) {
  BundleOptions o;
  // The resource-file edition leaves out picture 178, which pictures_test lists as r1's number.
  // The folder edition instead overwrites r1.bmp with text, below.
  if constexpr (kThisEdition.pictures_from_resource_file) o.omit_pictures = {178};
  TestBundle bundle(o);
  if constexpr (!kThisEdition.pictures_from_resource_file) {
    // A file that does not open as a picture.
    std::ofstream(bundle.Resources() / "r1.bmp", std::ios::trunc) << "not a picture";
  }
  // The Harness is built only after the bundle is spoiled, so the window opens with r1 already
  // unreadable.
  Harness h(bundle);
  auto& tile = h.W().FindAs<fw::Canvas>("st", 0);
  EXPECT_EQ(tile.Backdrop(), nullptr);
  h.W().Refresh();
  h.Update();
  ExpectFrame(h, tile);
  // Inside the frame the tile leaves what lies behind it.
  const int x = tile.Left + 50, y = tile.Top + 15;
  // The same window pixel is read with the tile shown and then hidden. Equal colours mean the tile
  // paints nothing inside its frame.
  const fw::Color with_tile = h.Pixel(x, y);
  tile.SetVisible(false);
  const fw::Color behind = h.Pixel(x, y);
  EXPECT_EQ(with_tile, behind) << "inside the tile at window (" << x << "," << y << "): expected "
                               << Hex(behind) << " got " << Hex(with_tile);
  // Once the tile is hidden the corner must lose its brown, so the frame came from the tile and
  // not from what lies behind it.
  EXPECT_NE(h.Pixel(tile.Left, tile.Top), kFrameBrown) << "the hidden tile still shows its frame";
}

}  // namespace
