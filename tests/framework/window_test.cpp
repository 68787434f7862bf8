// The window: repaint of marked areas, presents, position, lookup, cursor.
#include "tests/framework/headless_fixture.h"

namespace fwtest {
namespace {

using Kind = fw::InputEvent::Kind;

constexpr fw::Color kBlue = 0x0000FF, kRed = 0xFF0000, kGreen = 0x00FF00;

// A 60x40 blue window holding a 30x20 canvas at (10, 10) with a red backdrop.
class RepaintTest : public HeadlessTest {
 protected:
  // The window is opened and painted once here, so every test starts after a full first present.
  RepaintTest() {
    auto w = std::make_unique<HookWindow>();
    w->on_layout = [](HookWindow& self) {
      self.Width = 60;
      self.Height = 40;
      self.BackColor = kBlue;
    };
    w->on_create = [](HookWindow& self) {
      auto c = std::make_unique<fw::Canvas>();
      c->Name = "feld";
      c->Left = 10;
      c->Top = 10;
      c->Width = 30;
      c->Height = 20;
      // The backdrop is the canvas's own size, so the red covers window pixels 10..39 across and
      // 10..29 down.
      c->SetBackdrop(Solid(30, 20, kRed));
      self.AddControl(std::move(c));
    };
    window = &Open(std::move(w));
    canvas = static_cast<fw::Canvas*>(window->FindControl("feld"));
    runtime().UpdateWindows(true);
  }

  const fw::PixelBuffer& Frame() { return window->FrameBuffer(); }

  HookWindow* window = nullptr;
  fw::Canvas* canvas = nullptr;
};

// The first present covers the whole 60x40 window. (39,29) is the canvas's last pixel and (40,30)
// is just past it.
TEST_F(RepaintTest, TheFirstPresentShowsTheWholeWindowWithItsControls) {
  EXPECT_EQ(backend().LastPresented(), (std::vector<fw::Rect>{{0, 0, 60, 40}}));
  EXPECT_TRUE(PixelIs(Frame(), 5, 5, kBlue));
  EXPECT_TRUE(PixelIs(Frame(), 10, 10, kRed));
  EXPECT_TRUE(PixelIs(Frame(), 39, 29, kRed));
  EXPECT_TRUE(PixelIs(Frame(), 40, 30, kBlue));
}

// Graphics() hands back the same object on each call. Its drawing reaches the frame buffer before
// any update, but it is presented only at the next update, and only as the canvas's rect.
TEST_F(RepaintTest, DrawingOnTheCanvasShowsAtOnceAndIsPresented) {
  fw::Graphics& g = canvas->Graphics();
  EXPECT_EQ(&g, &canvas->Graphics());
  g.ForeColor = kGreen;
  g.FillRect(-5, -5, 100, 100);  // clipped to the canvas
  EXPECT_TRUE(PixelIs(Frame(), 10, 10, kGreen));
  EXPECT_TRUE(PixelIs(Frame(), 9, 10, kBlue));
  EXPECT_TRUE(PixelIs(Frame(), 40, 30, kBlue));
  runtime().UpdateWindows(true);
  EXPECT_EQ(backend().LastPresented(), (std::vector<fw::Rect>{{10, 10, 30, 20}}));
}

// The canvas's surface follows the canvas: after a move or a resize it covers
// the canvas where it stands now, and it is still the same surface with the
// same settings.
TEST_F(RepaintTest, ACanvasMovedOrResizedDrawsAtItsNewPlaceAndSize) {
  struct Case {
    const char* what;
    fw::Rect place;
  };
  // Each case moves and/or resizes the canvas and then checks the whole frame, ending back at the
  // fixture's place so the return trip is covered too.
  const Case cases[] = {
      {"moved", {25, 15, 30, 20}},
      {"grown", {10, 10, 45, 25}},
      {"shrunk", {10, 10, 12, 8}},
      {"moved and resized", {30, 5, 20, 30}},
      {"back where it was", {10, 10, 30, 20}},
  };
  fw::Graphics& g = canvas->Graphics();
  g.ForeColor = kGreen;
  g.FillRect(0, 0, 1, 1);  // the surface has drawn at the first place
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // With the backdrop gone and the window refreshed, any green found after the move can only
    // come from the fill below.
    canvas->SetBackdrop(nullptr);
    window->Refresh();
    runtime().UpdateWindows(true);  // all blue

    canvas->Left = c.place.x;
    canvas->Top = c.place.y;
    canvas->Width = c.place.w;
    canvas->Height = c.place.h;
    fw::Graphics& now = canvas->Graphics();
    EXPECT_EQ(&now, &g) << "a new surface in place of the canvas's own";
    // The same surface reports the new size, so its clip follows the canvas.
    EXPECT_EQ(now.Width(), c.place.w);
    EXPECT_EQ(now.Height(), c.place.h);
    now.FillRect(-5, -5, 100, 100);  // the colour set before the move

    // Every mismatch is counted, but only the first three are reported, so a wholly misplaced fill
    // does not flood the output.
    int wrong = 0;
    for (int y = 0; y < Frame().Height(); ++y) {
      for (int x = 0; x < Frame().Width(); ++x) {
        const fw::Color want = c.place.Contains(x, y) ? kGreen : kBlue;
        if (!PixelIs(Frame(), x, y, want) && wrong++ < 3) {
          ADD_FAILURE() << PixelIs(Frame(), x, y, want).message();
        }
      }
    }
    EXPECT_EQ(wrong, 0) << "pixels off the canvas's place";
    runtime().UpdateWindows(true);
    // Only the canvas's new rect is presented, not its old place.
    EXPECT_EQ(backend().LastPresented(), (std::vector<fw::Rect>{c.place}));
  }
}

TEST_F(RepaintTest, ARefreshedRectangleShowsTheBackdropAgainAndOnlyItIsPresented) {
  canvas->Graphics().ForeColor = kGreen;
  canvas->Graphics().FillRect(0, 0, 30, 20);
  runtime().UpdateWindows(true);
  const int presents = backend().PresentCount();

  // The canvas rect (5,5) 4x3 lies at window (15,15). Only those pixels return to the red
  // backdrop, while columns 14 and 19 and row 18 stay green.
  canvas->RefreshRect(5, 5, 4, 3);
  runtime().UpdateWindows(true);

  EXPECT_EQ(backend().PresentCount(), presents + 1);
  EXPECT_EQ(backend().LastPresented(), (std::vector<fw::Rect>{{15, 15, 4, 3}}));
  EXPECT_TRUE(PixelIs(Frame(), 15, 15, kRed));
  EXPECT_TRUE(PixelIs(Frame(), 18, 17, kRed));
  EXPECT_TRUE(PixelIs(Frame(), 14, 15, kGreen));
  EXPECT_TRUE(PixelIs(Frame(), 19, 15, kGreen));
  EXPECT_TRUE(PixelIs(Frame(), 15, 18, kGreen));
}

TEST_F(RepaintTest, ARefreshReachingPastTheCanvasStaysInsideIt) {
  // The canvas rect (25,15) maps to window (35,25), and clipping to the canvas's right and bottom
  // edges at 40 and 30 leaves 5x5.
  canvas->RefreshRect(25, 15, 50, 50);
  runtime().UpdateWindows(true);
  EXPECT_EQ(backend().LastPresented(), (std::vector<fw::Rect>{{35, 25, 5, 5}}));
}

TEST_F(RepaintTest, NothingMarkedMeansNothingPresented) {
  const int presents = backend().PresentCount();
  runtime().UpdateWindows(true);
  EXPECT_EQ(backend().PresentCount(), presents);
}

// Drawing into the backdrop picture marks nothing for repaint. Setting the same picture again
// does, and then its 2x2 green corner shows while (12,12) stays red.
TEST_F(RepaintTest, SettingTheSameBackdropAgainShowsWhatWasDrawnIntoIt) {
  auto picture = canvas->Backdrop();
  picture->Graphics().ForeColor = kGreen;
  picture->Graphics().FillRect(0, 0, 2, 2);
  runtime().UpdateWindows(true);
  EXPECT_TRUE(PixelIs(Frame(), 10, 10, kRed)) << "no repaint was asked for yet";
  canvas->SetBackdrop(picture);
  runtime().UpdateWindows(true);
  EXPECT_TRUE(PixelIs(Frame(), 10, 10, kGreen));
  EXPECT_TRUE(PixelIs(Frame(), 12, 12, kRed));
}

TEST_F(RepaintTest, AHiddenControlShowsTheWindowBehindIt) {
  canvas->SetVisible(false);
  runtime().UpdateWindows(true);
  EXPECT_TRUE(PixelIs(Frame(), 20, 20, kBlue));
  canvas->SetVisible(true);
  runtime().UpdateWindows(true);
  EXPECT_TRUE(PixelIs(Frame(), 20, 20, kRed));
}

TEST_F(RepaintTest, PaintRaisesTheCanvasHandlerOverTheBackdrop) {
  canvas->AddHandler(fw::Paint, [](fw::Graphics& g) {
    g.ForeColor = kGreen;
    g.DrawRect(0, 0, g.Width(), g.Height());
  });
  canvas->Refresh();
  runtime().UpdateWindows(true);
  EXPECT_TRUE(PixelIs(Frame(), 10, 10, kGreen));
  EXPECT_TRUE(PixelIs(Frame(), 39, 29, kGreen));
  EXPECT_TRUE(PixelIs(Frame(), 11, 11, kRed));
}

// The 20x20 backdrop sits at the window's origin. Its white 5x5 corner is skipped because
// Transparent is 1, so (2,2) shows the blue window colour, and (25,5) lies beyond the backdrop.
TEST_F(RepaintTest, TheWindowBackdropLiesOverTheWindowColour) {
  auto backdrop = Solid(20, 20, kGreen);
  backdrop->Transparent = 1;
  backdrop->Graphics().ForeColor = 0xFFFFFF;
  backdrop->Graphics().FillRect(0, 0, 5, 5);
  window->SetBackdrop(backdrop);
  runtime().UpdateWindows(true);
  EXPECT_TRUE(PixelIs(Frame(), 7, 7, kGreen));
  EXPECT_TRUE(PixelIs(Frame(), 2, 2, kBlue)) << "white is left out of a transparent backdrop";
  EXPECT_TRUE(PixelIs(Frame(), 25, 5, kBlue));
  EXPECT_TRUE(PixelIs(Frame(), 15, 15, kRed)) << "controls lie over the backdrop";
}

// A canvas refresh does not raise the window's paint event, and two window refreshes before one
// update give a single paint.
TEST_F(RepaintTest, TheWindowsPaintEventComesWithAFullRepaintOnly) {
  int paints = 0;
  window->on_paint = [&](HookWindow&, fw::Graphics&) { ++paints; };
  canvas->Refresh();
  runtime().UpdateWindows(true);
  EXPECT_EQ(paints, 0);
  window->Refresh();
  window->Refresh();
  runtime().UpdateWindows(true);
  EXPECT_EQ(paints, 1);
}

// The canvas at (10,10) is placed inside GroupBox3 through InitialParent, so hiding the group box
// also hides the canvas's pixel at (20,20).
TEST_F(HeadlessTest, HidingAParentHidesTheControlsInsideIt) {
  auto w = std::make_unique<HookWindow>();
  w->on_layout = [](HookWindow& self) { self.BackColor = kBlue; };
  w->on_create = [](HookWindow& self) {
    auto frame = std::make_unique<fw::GroupBox>();
    frame->Name = "GroupBox3";
    frame->Width = frame->Height = 50;
    self.AddControl(std::move(frame));
    auto ball = std::make_unique<fw::Canvas>();
    ball->Name = "noch";
    ball->Index = 0;
    ball->InitialParent = "GroupBox3";
    ball->Left = ball->Top = 10;
    ball->Width = ball->Height = 20;
    ball->SetBackdrop(Solid(20, 20, kRed));
    self.AddControl(std::move(ball));
  };
  HookWindow& window = Open(std::move(w));
  runtime().UpdateWindows(true);
  EXPECT_TRUE(PixelIs(window.FrameBuffer(), 20, 20, kRed));
  static_cast<fw::RectControl*>(window.FindControl("GroupBox3"))->SetVisible(false);
  runtime().UpdateWindows(true);
  EXPECT_TRUE(PixelIs(window.FrameBuffer(), 20, 20, kBlue));
}

// A canvas with no window throws on Graphics(), and the exception's text names the canvas.
TEST_F(HeadlessTest, ACanvasOutsideAWindowHasNoSurface) {
  fw::Canvas loose;
  loose.Name = "feld";
  try {
    loose.Graphics();
    FAIL() << "no exception";
  } catch (const fw::NilObjectException& e) {
    EXPECT_NE(e.WhatWasNil().find("feld"), std::string::npos) << e.WhatWasNil();
  }
}

// The window opens at (100,50). Setting those same values queues nothing, and the paint's
// SetTop(20) moves the window only the first time, since the second paint sets a Top it already
// has.
TEST_F(HeadlessTest, SettingLeftOrTopToTheCurrentValueDoesNothing) {
  int paints = 0;
  auto w = std::make_unique<HookWindow>();
  // Like a window that keeps itself at screen y 20 whenever it paints.
  w->on_paint = [&](HookWindow& self, fw::Graphics&) {
    ++paints;
    self.SetTop(20);
  };
  HookWindow& window = Open(std::move(w));
  EXPECT_EQ(window.Left(), 100);
  EXPECT_EQ(window.Top(), 50);

  window.SetTop(50);
  window.SetLeft(100);
  EXPECT_FALSE(backend().HasQueued()) << "an unchanged position moved the window";

  RunUntilMs(1);  // first paint: moves once
  EXPECT_EQ(backend().Position(), (fw::Point{100, 20}));
  EXPECT_EQ(window.Top(), 20);
  EXPECT_EQ(window.Left(), 100);
  Queue(Kind::Expose, &window);
  RunUntilMs(2);
  EXPECT_EQ(paints, 2);
  EXPECT_FALSE(backend().HasQueued());

  window.SetLeft(300);
  EXPECT_EQ(backend().Position(), (fw::Point{300, 20}));
}

// Members of a control array are found only with their index. A plain control is not found with an
// index, and an index past the array or a name in different case finds nothing.
TEST_F(HeadlessTest, ControlsAreFoundByNameAndByNameAndIndex) {
  auto w = std::make_unique<HookWindow>();
  w->on_create = [](HookWindow& self) {
    auto feld = std::make_unique<fw::Canvas>();
    feld->Name = "feld";
    self.AddControl(std::move(feld));
    for (int i = 0; i < 4; ++i) {
      auto ball = std::make_unique<fw::Canvas>();
      ball->Name = "noch";
      ball->Index = i;
      self.AddControl(std::move(ball));
    }
  };
  HookWindow& window = Open(std::move(w));
  ASSERT_NE(window.FindControl("feld"), nullptr);
  EXPECT_EQ(window.FindControl("feld")->Window(), &window);
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(window.FindControl("noch", i), nullptr);
    EXPECT_EQ(window.FindControl("noch", i)->Index, i);
  }
  EXPECT_EQ(window.FindControl("noch", 4), nullptr);
  EXPECT_EQ(window.FindControl("noch"), nullptr) << "an array member needs its index";
  EXPECT_EQ(window.FindControl("feld", 0), nullptr);
  EXPECT_EQ(window.FindControl("Feld"), nullptr);
}

// StandardPointer and nullptr both leave the backend with a set cursor of null. StandardPointer
// returns the same object on every call.
TEST_F(HeadlessTest, TheStandardPointerAndNoCursorBothShowThePlatformPointer) {
  HookWindow& window = Open(std::make_unique<HookWindow>());
  auto blank = std::make_shared<fw::MouseCursor>(2, 2, 0, 0, std::vector<std::uint32_t>(4, 0));
  window.SetMouseCursor(blank);
  EXPECT_EQ(backend().CurrentCursor(), blank.get());
  window.SetMouseCursor(fw::System::Cursors::StandardPointer());
  EXPECT_TRUE(backend().CursorSet());
  EXPECT_EQ(backend().CurrentCursor(), nullptr);
  window.SetMouseCursor(blank);
  window.SetMouseCursor(nullptr);
  EXPECT_EQ(backend().CurrentCursor(), nullptr);
  EXPECT_EQ(fw::System::Cursors::StandardPointer(), fw::System::Cursors::StandardPointer());
}

// The window's content starts at screen (100,50), so a move to (7,9) puts the global pointer at
// (107,59), and ContentPoint maps it back.
TEST_F(HeadlessTest, TheGlobalPointerFollowsInjectedPointerEvents) {
  HookWindow& window = Open(std::make_unique<HookWindow>());
  Queue(Kind::MouseMove, &window, 7, 9);
  RunUntilMs(1);
  EXPECT_EQ(fw::System::MouseX(), 107);
  EXPECT_EQ(fw::System::MouseY(), 59);
  EXPECT_EQ(backend().ContentPoint({107, 59}), (fw::Point{7, 9}));
}

// Each note is recorded with the Instrument set when it was played, so changing the instrument
// later does not alter the first note.
TEST_F(HeadlessTest, TheNotePlayerPlaysOnItsInstrument) {
  fw::NotePlayer player;
  player.Instrument = 14;
  player.PlayNote(60, 127);
  player.Instrument = 128;
  player.PlayNote(62, 0);
  EXPECT_EQ(backend().Notes(),
            (std::vector<fw::HeadlessBackend::Note>{{14, 60, 127}, {128, 62, 0}}));
}

}  // namespace
}  // namespace fwtest
