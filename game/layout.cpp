// The main window's layout: its window settings, its controls with every
// setting, the bindings of the control events to the window's methods, and
// the legend tiles' frame.
#include <array>
#include <iterator>
#include <memory>
#include <string>

#include "app/menubar1.h"
#include "editions/edition.h"
#include "game/fenster1.h"
#include "game/fenster1_zahl.h"
#include "game/rules.h"
#include "resources/pictures.h"
#include "widgets/knopf.h"

namespace quarrix {

namespace {

// --- Creation: make the control, name it and hand it to the window. ----------

template <class T, class... Args>
void Create(Fenster1& w, const char* name, Args... args) {
  // Arguments are forwarded by value to the constructor; the indexed classes (Fenster1_noch,
  // Fenster1_st, Fenster1_StaticText1, Fenster1_zahl) take their index here and set Index, so name
  // and index are both in place before AddControl hands the control to the window, as it requires.
  auto control = std::make_unique<T>(args...);
  control->Name = name;
  w.AddControl(std::move(control));
}

// --- Settings that several controls share. ----------------------------------

void Place(fw::RectControl& c, int left, int top, int width, int height) {
  // Settings only. Nothing here is validated, so a width or height of zero or below is stored as
  // given.
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
}

void Locks(fw::RectControl& c, bool left, bool top, bool right, bool bottom) {
  c.LockLeft = left;
  c.LockTop = top;
  c.LockRight = right;
  c.LockBottom = bottom;
}

// Every control passed here becomes visible and enabled, with an empty help tag and tab panel 0.
void Shown(fw::RectControl& c) {
  c.SetVisible(true);
  c.Enabled = true;
  c.AutoDeactivate = true;
  c.HelpTag = "";
  c.TabPanelIndex = 0;
}

void CanvasSettings(fw::Canvas& c) {
  c.TabStop = true;
  c.UseFocusRing = true;
  c.AcceptFocus = false;
  c.AcceptTabs = false;
  c.DoubleBuffer = false;
  c.EraseBackground = true;
}

template <class T>
void TextStyle(T& c) {
  c.TextFont = "System";
  c.Bold = false;
  c.Italic = false;
  c.Underline = false;
}

void LabelSettings(fw::StaticText& c) {
  c.Multiline = false;
  c.DataSource = "";
  c.DataField = "";
}

// The Knopf settings that differ between NEU, the score digits and Knopf1. The field order is the
// brace order the callers use, e.g. {kFrameBrown, 10, "NEU", 0xFFFFFF, true, 24} gives radius 10,
// white bold text of size 24.
struct ButtonLook {
  fw::Color farbe;
  std::int32_t radius;
  const char* text;
  fw::Color textfarbe;
  bool bold;
  std::int32_t size;
};

// links, rechts and Italic are forced off and Textschatten on for each button, whatever the look
// says.
void Look(Knopf& k, const ButtonLook& look) {
  k.Farbe = look.farbe;
  k.Radius = look.radius;
  k.links = false;
  k.rechts = false;
  k.Text = look.text;
  k.Textfarbe = look.textfarbe;
  k.Italic = false;
  k.Bold = look.bold;
  k.Textschatten = true;
  k.Size = look.size;
}

// --- The controls, each completely before the next. -------------------------

void MakeRectangle1(Fenster1& w) {
  // Created first, so in creation order, which is the window's paint order, the frame comes before
  // feld and lies beneath it.
  Create<fw::Rectangle>(w, "Rectangle1");
  auto& c = w.FindAs<fw::Rectangle>("Rectangle1");
  // Repeats the name Create already set; the lookup above depends on that first assignment, not
  // this one.
  c.Name = "Rectangle1";
  c.Index = fw::Control::kNoIndex;
  Place(c, 10, 10, 620, Edition.kFieldFrameHeight);
  const bool lock = Edition.kControlLocks;
  // One edition switch sets all four locks together.
  Locks(c, lock, lock, lock, lock);
  Shown(c);
  c.InitialParent = "";
  c.FillColor = 0x432100;
  c.BorderWidth = 7;
  c.TopLeftColor = kFrameBrown;
  c.BottomRightColor = 0x996633;
}

void MakeFeld(Fenster1& w) {
  Create<fw::Canvas>(w, "feld");
  // The plain background serves until steine draws the working image p and zeigen installs it in
  // its place.
  w.FindAs<fw::Canvas>("feld").SetBackdrop(::hintergrund());
  auto& c = w.FindAs<fw::Canvas>("feld");
  c.Name = "feld";
  c.Index = fw::Control::kNoIndex;
  Place(c, kFieldLeft, kFieldTop, Edition.kFieldWidth, Edition.kFieldHeight);
  const bool lock = Edition.kControlLocks;
  Locks(c, lock, lock, lock, lock);
  c.TabIndex = 0;
  Shown(c);
  CanvasSettings(c);
  // The parent is given by control name, so it must match the name Rectangle1 was created with.
  c.InitialParent = "Rectangle1";
  // The window owns its controls, so the captured window pointer outlives the handlers stored on
  // feld. The MouseDown handler passes on feld_MouseDown's result, which is false in every branch.
  Fenster1* win = &w;
  auto& f = w.FindAs<fw::Canvas>("feld");
  f.AddHandler(fw::MouseEnter, [win] { win->feld_MouseEnter(); });
  f.AddHandler(fw::MouseExit, [win] { win->feld_MouseExit(); });
  f.AddHandler(fw::MouseMove, [win](int x, int y) { win->feld_MouseMove(x, y); });
  f.AddHandler(fw::MouseDown, [win](int x, int y) { return win->feld_MouseDown(x, y); });
}

// The flag is true only for GroupBox1. TextSize is set before the reference c is taken, but both
// refer to the same control.
void MakeGroupBox(Fenster1& w, const char* name, int left, int top, int width, int height,
                  int tab_index, bool text_size_20) {
  Create<fw::GroupBox>(w, name);
  if (text_size_20) w.FindAs<fw::GroupBox>(name).TextSize = 20;
  w.FindAs<fw::GroupBox>(name).TextUnit = 0;
  auto& c = w.FindAs<fw::GroupBox>(name);
  c.Name = name;
  c.Index = fw::Control::kNoIndex;
  Place(c, left, top, width, height);
  Locks(c, false, false, false, false);
  c.TabIndex = tab_index;
  Shown(c);
  c.InitialParent = "";
  c.Caption = "";
  TextStyle(c);
}

// Tab indices follow the creation order of the boxes: GroupBox3 gets 0, GroupBox2 1, GroupBox1 2.
void MakeGroupBox3(Fenster1& w) { MakeGroupBox(w, "GroupBox3", 676, 449, 173, 67, 0, false); }
void MakeGroupBox2(Fenster1& w) { MakeGroupBox(w, "GroupBox2", 672, 320, 179, 100, 1, false); }
void MakeGroupBox1(Fenster1& w) { MakeGroupBox(w, "GroupBox1", 669, 35, 182, 254, 2, true); }

void MakeNoch(Fenster1& w, int i) {
  // One left edge per reserve ball; i indexes this array, so it must lie in 0..3.
  static constexpr std::array<int, 4> kLeft = {687, 727, 768, 807};
  // The constructor sets Index to i, so FindAs("noch", i) finds the new control on the very next
  // line.
  Create<Fenster1_noch>(w, "noch", i);
  w.FindAs<fw::Canvas>("noch", i).SetBackdrop(::ball2());
  auto& c = w.FindAs<fw::Canvas>("noch", i);
  c.Name = "noch";
  c.Index = i;
  Place(c, kLeft[i], 469, 30, 30);
  Locks(c, false, false, false, false);
  c.TabIndex = i;
  Shown(c);
  CanvasSettings(c);
  c.InitialParent = "GroupBox3";
}

void MakeNeu(Fenster1& w) {
  Create<Knopf>(w, "neu");
  auto& c = w.FindAs<Knopf>("neu");
  c.Name = "neu";
  c.Index = fw::Control::kNoIndex;
  Place(c, 761, Edition.kNeuTop, 100, 40);
  const bool lock = Edition.kControlLocks;
  // The top is never locked, whatever the edition flag says.
  Locks(c, lock, false, lock, lock);
  c.TabIndex = 2;
  Shown(c);
  CanvasSettings(c);
  c.InitialParent = "";
  Look(c, {kFrameBrown, 10, "NEU", 0xFFFFFF, true, 24});
  Fenster1* win = &w;
  w.FindAs<Knopf>("neu").AddHandler(Knopf::Action, [win](fw::Control&) { win->neu_Action(); });
}

void MakeZahl(Fenster1& w, int i) {
  // Four digit places, 30 pixels apart and each 30 wide, so the digits sit edge to edge.
  static constexpr std::array<int, 4> kLeft = {701, 731, 761, 791};
  Create<Fenster1_zahl>(w, "zahl", i);
  auto& c = w.FindAs<Knopf>("zahl", i);
  c.Name = "zahl";
  c.Index = i;
  Place(c, kLeft[i], 340, 30, 60);
  Locks(c, false, false, false, false);
  c.TabIndex = i;
  Shown(c);
  CanvasSettings(c);
  c.InitialParent = "GroupBox2";
  Look(c, {kFrameBrown, 0, "0", 0xFFFFFF, true, 24});
}

// The legend: for each brick row, from the top, a tile st(i) showing its
// brick and a label StaticText1(i) with its points, placed as this table says.
struct LegendLine {
  // label_top differs from tile_top only on the first and fourth lines (72 against 71, 197 against
  // 200).
  int tile_left, tile_top;
  int label_top;
};
constexpr LegendLine kLegend[] = {
    {684, 71, 72}, {685, 113, 113}, {685, 155, 155}, {685, 200, 197}, {685, 243, 243},
};
// Adding a brick row without a legend line fails to compile instead of reading past kLegend.
static_assert(std::size(kLegend) == std::size(kBrickRows), "a legend line for each brick row");
constexpr int kLegendLines = static_cast<int>(std::size(kLegend));

void MakeSt(Fenster1& w, int i) {
  Create<Fenster1_st>(w, "st", i);
  // The tile shows the brick of the row with the same index, counted from the top as kBrickRows
  // lists them.
  w.FindAs<fw::Canvas>("st", i).SetBackdrop(kBrickRows[i].brick());
  auto& c = w.FindAs<fw::Canvas>("st", i);
  c.Name = "st";
  c.Index = i;
  Place(c, kLegend[i].tile_left, kLegend[i].tile_top, 100, 30);
  Locks(c, false, false, false, false);
  c.TabIndex = i;
  Shown(c);
  CanvasSettings(c);
  c.InitialParent = "GroupBox1";
  Fenster1* win = &w;
  w.FindAs<fw::Canvas>("st", i).AddHandler(fw::Paint, [win](fw::Graphics& g) { win->st_Paint(g); });
}

void MakeStaticText1(Fenster1& w, int i) {
  Create<Fenster1_StaticText1>(w, "StaticText1", i);
  w.FindAs<fw::StaticText>("StaticText1", i).TextSize = 20;
  w.FindAs<fw::StaticText>("StaticText1", i).TextUnit = 0;
  auto& c = w.FindAs<fw::StaticText>("StaticText1", i);
  c.Name = "StaticText1";
  c.Index = i;
  Place(c, 795, kLegend[i].label_top, 40, 30);
  Locks(c, false, false, false, false);
  // Labels take tab indices after the five tiles: with five lines they get 5..9, which leaves 10
  // for StaticText2.
  c.TabIndex = kLegendLines + i;
  Shown(c);
  c.InitialParent = "GroupBox1";
  // The label shows the row's point value as a decimal number, so legend and scoring read the same
  // table.
  c.Text = std::to_string(kBrickRows[i].points);
  c.TextAlign = 1;
  c.TextColor = 0x191919;
  TextStyle(c);
  LabelSettings(c);
}

void MakeStaticText2(Fenster1& w) {
  Create<fw::StaticText>(w, "StaticText2");
  w.FindAs<fw::StaticText>("StaticText2").TextUnit = 0;
  auto& c = w.FindAs<fw::StaticText>("StaticText2");
  c.Name = "StaticText2";
  c.Index = fw::Control::kNoIndex;
  Place(c, 684, 46, 100, 20);
  Locks(c, false, false, false, false);
  c.TabIndex = 10;
  Shown(c);
  c.InitialParent = "GroupBox1";
  c.Text = "Punkte";
  c.TextAlign = 0;
  c.TextColor = kFrameBrown;
  TextStyle(c);
  LabelSettings(c);
}

void MakeTimer1(Fenster1& w) {
  Create<Fenster1_Timer1>(w, "Timer1");
  auto& c = w.FindAs<Fenster1_Timer1>("Timer1");
  c.Name = "Timer1";
  c.Mode = 2;
  c.Period = Edition.kTimerPeriod;
  // Besides the handler's captured pointer, the timer also keeps its owning window in ownerWindow.
  c.ownerWindow = &w;
  Fenster1* win = &w;
  w.FindAs<Fenster1_Timer1>("Timer1").AddHandler(fw::Action, [win] { win->Timer1_Action(); });
}

void MakeNotePlayer1(Fenster1& w) {
  Create<fw::NotePlayer>(w, "NotePlayer1");
  auto& c = w.FindAs<fw::NotePlayer>("NotePlayer1");
  c.Name = "NotePlayer1";
  c.Index = fw::Control::kNoIndex;
  c.TabPanelIndex = 0;
  c.Instrument = 1;
}

#if QUARRIX_COMPACT
// Compact edition only. Unlike the other buttons, it gets no Index, TabIndex or DoubleBuffer
// setting.
void MakeKnopf1(Fenster1& w) {
  Create<Knopf>(w, "Knopf1");
  auto& c = w.FindAs<Knopf>("Knopf1");
  c.Name = "Knopf1";
  Place(c, 868, 7, 20, 20);
  Locks(c, false, false, false, false);
  Shown(c);
  c.UseFocusRing = true;
  c.AcceptFocus = false;
  c.AcceptTabs = false;
  c.EraseBackground = true;
  c.InitialParent = "";
  Look(c, {0xFF3300, 0, "X", 0x993300, false, 0});
  Fenster1* win = &w;
  w.FindAs<Knopf>("Knopf1").AddHandler(Knopf::Action,
                                       [win](fw::Control&) { win->Knopf1_Action(); });
}
#endif

}  // namespace

void Fenster1::Layout() {
  SetBackdrop(::Hintergrund2());
  // With no menu bar in the edition, MenuBar keeps its empty default.
  if constexpr (Edition.kMenuBar) MenuBar = ::MenuBar1();
  Placement = 2;
  Width = Edition.kWindowWidth;
  Height = Edition.kWindowHeight;
  MinWidth = Edition.kMinWidth;
  MinHeight = Edition.kMinHeight;
  MaxWidth = Edition.kMaxWidth;
  MaxHeight = Edition.kMaxHeight;
  Frame = Edition.kFrame;
  Composite = true;
  HasBackColor = false;
  BackColor = Edition.kBackColor;
  // Ten spaces separate the game's name from the rest of the title.
  Title = std::string("Quarrix") + std::string(10, ' ') + "2008" + " " + "http://quarrix.example/";
  Visible = true;
  FullScreen = false;
  MenuBarVisible = true;
  CloseButton = true;
  Resizeable = false;
  LiveResize = false;
  MaximizeButton = false;
  MinimizeButton = true;
  MacProcID = 0;
}

// Forwards to the virtual _CreateControls0, so a subclass can replace the control set without
// overriding CreateControls.
void Fenster1::CreateControls() { _CreateControls0(); }

void Fenster1::_CreateControls0() {
  Fenster1& w = *this;
#if QUARRIX_COMPACT
  MakeRectangle1(w);
  MakeFeld(w);
  MakeGroupBox3(w);
  MakeNeu(w);
  for (int i = 0; i < 4; ++i) MakeNoch(w, i);
  MakeGroupBox2(w);
  MakeGroupBox1(w);
  for (int i = 0; i < kLegendLines; ++i) MakeSt(w, i);
  for (int i = 0; i < kLegendLines; ++i) MakeStaticText1(w, i);
  for (int i = 0; i < 3; ++i) MakeZahl(w, i);
  MakeTimer1(w);
  MakeZahl(w, 3);
  MakeNotePlayer1(w);
  MakeStaticText2(w);
  MakeKnopf1(w);
#else
  MakeRectangle1(w);
  MakeFeld(w);
  MakeGroupBox3(w);
  for (int i = 0; i < 4; ++i) MakeNoch(w, i);
  MakeNeu(w);
  MakeGroupBox2(w);
  for (int i = 0; i < 4; ++i) MakeZahl(w, i);
  MakeGroupBox1(w);
  for (int i = 0; i < kLegendLines; ++i) MakeSt(w, i);
  for (int i = 0; i < kLegendLines; ++i) MakeStaticText1(w, i);
  MakeStaticText2(w);
  MakeTimer1(w);
  MakeNotePlayer1(w);
#endif
}

void Fenster1::st_Paint(fw::Graphics& g) {
  // The outline is 100 by 30, the size Place gives each st tile, so it traces the tile's edge.
  g.ForeColor = kFrameBrown;
  g.DrawRect(0, 0, 100, 30);
}

}  // namespace quarrix
