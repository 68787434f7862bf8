// The drawn button: its face, its caption's place and its mouse looks, on
// buttons of the test's own added to the running game's window, and on the
// game's score digits.
#include "widgets/knopf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "framework/framework.h"
#include "game/edition_numbers.h"
#include "game/fenster1.h"
#include "game/fenster1_zahl.h"
#include "harness/harness.h"
#include "resources/pictures.h"

namespace {

using quarrix::Knopf;

constexpr fw::Color kBlack = 0x000000;
constexpr fw::Color kGreen = 0x00FF00;
constexpr fw::Color kRed = 0xFF0000;
constexpr fw::Color kFaceColour = 0x3366CC;
constexpr fw::Color kCaptionColour = 0x0000FF;
// The window colour, which fills the corners outside a rounded face.
constexpr fw::Color kWindowColour = quarrix::test::kThisEdition.back_color;

std::string Hex(fw::Color c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "&h%06X", static_cast<unsigned>(c & 0xFFFFFF));
  return buf;
}

// The button's events hand the control to their handler; a handler without it
// (a timer's) does not bind.
static_assert(fw::CanBind<Knopf, Knopf::Action, void (*)(fw::Control&)>);
static_assert(!fw::CanBind<Knopf, Knopf::Action, void (*)()>);
static_assert(!fw::CanBind<Knopf, Knopf::enter, void (*)(int, int)>);
// A key binds only on a class that raises its event: the timer's Action does
// not bind on a button, the button's on no other canvas; the canvas's own
// events do not bind on the button, which handles them itself.
static_assert(!fw::CanBind<Knopf, fw::Action, void (*)()>);
static_assert(!fw::CanBind<fw::Timer, Knopf::Action, void (*)(fw::Control&)>);
static_assert(!fw::CanBind<fw::Canvas, Knopf::ex, void (*)(fw::Control&)>);
static_assert(!fw::CanBind<Knopf, fw::Paint, void (*)(fw::Graphics&)>);
static_assert(!fw::CanBind<Knopf, fw::MouseDown, bool (*)(int, int)>);
// The game's own classes bind what their bases raise.
static_assert(fw::CanBind<quarrix::Fenster1_zahl, Knopf::Action, void (*)(fw::Control&)>);
static_assert(fw::CanBind<quarrix::Fenster1_Timer1, fw::Action, void (*)()>);
static_assert(fw::CanBind<quarrix::Fenster1_st, fw::Paint, void (*)(fw::Graphics&)>);
static_assert(fw::CanBind<quarrix::Fenster1_noch, fw::MouseDown, bool (*)(int, int)>);

// Counts the events a button raises.
struct Raised {
  int action = 0;
  int enter = 0;
  int ex = 0;
};

class KnopfTest : public ::testing::Test {
 protected:
  // A button of the test's own, on the side panel, over whatever lies there;
  // `look` runs before its first paint.
  Knopf& Add(const std::string& name, int left, int top, int width = 100, int height = 40,
             const std::function<void(Knopf&)>& look = {}) {
    auto knopf = std::make_unique<Knopf>();
    knopf->Name = name;
    knopf->Left = left;
    knopf->Top = top;
    knopf->Width = width;
    knopf->Height = height;
    knopf->Farbe = kFaceColour;
    knopf->Textfarbe = kCaptionColour;
    if (look) look(*knopf);
    Knopf& added = h.W().AddControl(std::move(knopf));
    h.Update();
    return added;
  }

  void Listen(Knopf& k, Raised& raised, std::function<void()> on_action = {}) {
    k.AddHandler(Knopf::Action, [&raised, on_action](fw::Control&) {
      ++raised.action;
      if (on_action) on_action();
    });
    k.AddHandler(Knopf::enter, [&raised](fw::Control&) { ++raised.enter; });
    k.AddHandler(Knopf::ex, [&raised](fw::Control&) { ++raised.ex; });
  }

  // The frame buffer straight away, also from inside an event handler.
  fw::Color At(const Knopf& k, int x, int y) {
    return h.W().FrameBuffer().At(k.Left + x, k.Top + y) & 0xFFFFFFu;
  }

  ::testing::AssertionResult PixelIs(const Knopf& k, int x, int y, fw::Color want) {
    const fw::Color got = At(k, x, y);
    if (got == want) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << k.Name << " at (" << x << ", " << y << "): expected "
                                         << Hex(want) << ", got " << Hex(got);
  }

  int Count(const Knopf& k, fw::Color c) {
    int n = 0;
    for (int y = 0; y < k.Height; ++y)
      for (int x = 0; x < k.Width; ++x) n += At(k, x, y) == c ? 1 : 0;
    return n;
  }

  // Pixel for pixel the same on both buttons; else the first difference.
  ::testing::AssertionResult SameLook(const Knopf& a, const Knopf& b) {
    if (a.Width != b.Width || a.Height != b.Height) {
      return ::testing::AssertionFailure() << "the buttons differ in size";
    }
    for (int y = 0; y < a.Height; ++y) {
      for (int x = 0; x < a.Width; ++x) {
        if (At(a, x, y) == At(b, x, y)) continue;
        return ::testing::AssertionFailure()
               << "at (" << x << ", " << y << "): " << a.Name << " " << Hex(At(a, x, y)) << ", "
               << b.Name << " " << Hex(At(b, x, y));
      }
    }
    return ::testing::AssertionSuccess();
  }

  void Caption(Knopf& k, const std::string& text) {
    k.Text = text;
    k.Size = 24;
    k.Bold = true;
    k.Refresh(true);
    h.Update();
  }

  quarrix::test::Harness h;
};

// --- Where the caption goes --------------------------------------------------

TEST(KnopfCaption, IsCentredWithOneTruncationTowardZeroOfEachSum) {
  struct Case {
    int w, h, text_height;
    double text_width;
    int x, y;
  };
  const Case cases[] = {
      {100, 40, 29, 47.5, 26, 29},             // 26.25 and 20 + 9.67
      {100, 41, 29, 47.5, 26, 30},             // 20.5 + 9.67 = 30.17: one truncation, not 20 + 9
      {101, 40, 28, 48.0, 26, 29},             // 26.5
      {100, 40, 0, 0.0, 50, 20},               // empty caption
      {100, 40, 29, 105.0, -2, 29},            // wider than the button: -2.5 goes toward zero
      {100, 40, 29, 1e12, INT32_MIN + 1, 29},  // held inside Int32, with room for the outline
  };
  for (const Case& c : cases) {
    const fw::Point at = quarrix::CaptionPosition(c.w, c.h, c.text_height, c.text_width);
    EXPECT_EQ(at.x, c.x) << "W " << c.w << ", text width " << c.text_width;
    EXPECT_EQ(at.y, c.y) << "H " << c.h << ", text height " << c.text_height;
  }
}

// --- A button with no window -------------------------------------------------

TEST(KnopfWithoutWindow, RaisesNilObjectForEveryLookItDraws) {
  Knopf k;
  k.Name = "alone";
  k.Width = 100;
  k.Height = 40;
  fw::Picture surface(100, 40, 32);
  EXPECT_THROW(k.Event_Paint(surface.Graphics()), fw::NilObjectException);
  EXPECT_THROW(k.Event_MouseEnter(), fw::NilObjectException);
  EXPECT_THROW(k.Event_MouseDown(5, 5), fw::NilObjectException);
  EXPECT_THROW(k.Event_MouseUp(5, 5), fw::NilObjectException);
  EXPECT_FALSE(k.Event_KeyDown(" "));
}

// --- The face and the pressed shape ----------------------------------------------

struct ShapeCase {
  const char* name;
  bool links, rechts;
  int radius;
  // Top-left, top-right, bottom-left, bottom-right: rounded off (outside the
  // shape) or square (inside it).
  bool rounded[4];
};

constexpr ShapeCase kShapes[] = {
    {"plain rectangle", false, false, 0, {false, false, false, false}},
    {"all rounded", false, false, 20, {true, true, true, true}},
    {"both sides set", true, true, 20, {true, true, true, true}},
    {"only links", true, false, 20, {true, false, true, false}},
    {"only rechts", false, true, 20, {false, true, false, true}},
};

TEST_F(KnopfTest, FaceAndPressedLookFollowTheShapeRule) {
  constexpr int kW = 100, kH = 40;
  int top = 60;
  for (const ShapeCase& c : kShapes) {
    SCOPED_TRACE(c.name);
    Knopf& k = Add(c.name, 680, top, kW, kH);
    top += 50;
    k.links = c.links;
    k.rechts = c.rechts;
    k.Radius = c.radius;
    k.Refresh(true);
    h.Update();
    const fw::Point corners[4] = {{0, 0}, {kW - 1, 0}, {0, kH - 1}, {kW - 1, kH - 1}};
    // Normal face: the window's colour outside the shape, the black outline on
    // every side, also the straight line on a one-sided shape's square side.
    for (int i = 0; i < 4; ++i) {
      EXPECT_TRUE(PixelIs(k, corners[i].x, corners[i].y, c.rounded[i] ? kWindowColour : kBlack));
    }
    EXPECT_TRUE(PixelIs(k, 0, kH / 2, kBlack));
    EXPECT_TRUE(PixelIs(k, kW - 1, kH / 2, kBlack));
    EXPECT_TRUE(PixelIs(k, kW / 2, 0, kBlack));
    EXPECT_NE(At(k, kW / 2, kH / 2), kBlack) << "the face inside the outline";

    // Pressed: the whole shape black, the corners outside it untouched.
    h.MoveTo(k.Left + kW / 2, k.Top + kH / 2);
    h.Press();
    for (int i = 0; i < 4; ++i) {
      EXPECT_TRUE(PixelIs(k, corners[i].x, corners[i].y, c.rounded[i] ? kWindowColour : kBlack));
    }
    for (const fw::Point p : {fw::Point{kW / 2, kH / 2}, fw::Point{3, kH / 2},
                              fw::Point{kW - 4, kH / 2}, fw::Point{kW / 2, 1}}) {
      EXPECT_TRUE(PixelIs(k, p.x, p.y, kBlack));
    }
    h.Release();
  }
}

TEST_F(KnopfTest, BothSidesSetDrawsTheSameFaceAsNeither) {
  Knopf& neither = Add("neither", 680, 60);
  Knopf& both = Add("both", 680, 120);
  for (Knopf* k : {&neither, &both}) {
    k->Radius = 16;
    Caption(*k, "Go");
  }
  both.links = both.rechts = true;
  both.Refresh(true);
  h.Update();
  EXPECT_TRUE(SameLook(neither, both));
}

// A button keeps the face it built while nothing it is built from changes;
// after any change it must show what a button that never showed the old look
// shows.
TEST_F(KnopfTest, AFaceRepaintedAfterAChangeOfAnyOfItsInputsIsTheFreshOne) {
  struct Change {
    const char* what;
    bool of_the_button;  // otherwise it holds for the fresh button too
    std::function<void(Knopf&)> apply;
  };
  const Change changes[] = {
      {"Farbe", true, [](Knopf& k) { k.Farbe = 0xCC3333; }},
      {"Radius", true, [](Knopf& k) { k.Radius = 4; }},
      {"links", true, [](Knopf& k) { k.links = true; }},
      {"rechts", true, [](Knopf& k) { k.rechts = true; }},
      {"Width", true, [](Knopf& k) { k.Width = 70; }},
      {"Height", true, [](Knopf& k) { k.Height = 30; }},
      {"the window's colour", false, [](Knopf& k) { k.Window()->BackColor = 0x336699; }},
      {"m1 drawn into", false,
       [](Knopf&) {
         fw::Graphics& g = fw::NotNil(m1(), "m1").Graphics();
         g.ForeColor = 0x808080;
         g.FillRect(0, 0, 40, 40);
       }},
  };
  const auto look = [](Knopf& k) {
    k.Radius = 10;  // the window's colour shows at the corners
    k.Text = "7";
    k.Size = 24;
  };
  int i = 0;
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    // Two columns of four pairs, clear of the score digits.
    static constexpr int kTops[] = {60, 155, 250, 430};
    const int left = 660 + 120 * (i % 2), top = kTops[i / 2];
    ++i;
    Knopf& shown = Add(std::string("shown ") + c.what, left, top, 100, 40, look);
    c.apply(shown);
    shown.Refresh(true);
    h.Update();
    Knopf& fresh = Add(std::string("fresh ") + c.what, left, top + 45, 100, 40, [&](Knopf& k) {
      look(k);
      if (c.of_the_button) c.apply(k);
    });
    EXPECT_TRUE(SameLook(shown, fresh));
  }
}

// --- The looks and the events ---------------------------------------------------

TEST_F(KnopfTest, LooksAndEventsFollowTheMouseThroughAClick) {
  Knopf& k = Add("looks", 680, 60);
  k.Radius = 10;
  Caption(k, "88");
  Raised raised;
  Listen(k, raised);
  ASSERT_GT(Count(k, kCaptionColour), 0) << "normal caption in Textfarbe";
  ASSERT_EQ(Count(k, kGreen), 0);

  h.MoveTo(k.Left + 50, k.Top + 20);
  EXPECT_GT(Count(k, kGreen), 0) << "hover caption";
  EXPECT_EQ(raised.enter, 1);

  h.Press();
  EXPECT_GT(Count(k, kRed), 0) << "pressed caption";
  EXPECT_EQ(Count(k, kGreen), 0);
  EXPECT_TRUE(PixelIs(k, 50, 2, kBlack));
  EXPECT_TRUE(PixelIs(k, 0, 0, kWindowColour));
  EXPECT_EQ(raised.action, 0) << "a press raises nothing";

  h.Release();
  EXPECT_EQ(raised.action, 1);
  EXPECT_GT(Count(k, kGreen), 0) << "release caption";
  EXPECT_EQ(Count(k, kRed), 0) << "the face is drawn anew under the release caption";
  EXPECT_EQ(Count(k, kCaptionColour), 0);

  h.MoveTo(k.Left - 30, k.Top + 20);
  EXPECT_EQ(raised.ex, 1);
  EXPECT_GT(Count(k, kCaptionColour), 0) << "normal look back after leaving";
  EXPECT_EQ(Count(k, kGreen), 0);
  EXPECT_EQ(raised.action, 1);
}

TEST_F(KnopfTest, ReleaseOffTheButtonStillDrawsTheReleaseLookAndRaisesAction) {
  Knopf& k = Add("dragged", 680, 60);
  Caption(k, "88");
  int green_at_action = -1, red_at_action = -1;
  Raised raised;
  Listen(k, raised, [&] {
    green_at_action = Count(k, kGreen);
    red_at_action = Count(k, kRed);
  });
  h.MoveTo(k.Left + 50, k.Top + 20);
  h.Press();
  h.MoveTo(k.Left + 50, k.Top + 200);
  EXPECT_EQ(raised.action, 0);
  h.Release();
  EXPECT_EQ(raised.action, 1);
  EXPECT_GT(green_at_action, 0) << "release caption drawn before Action";
  EXPECT_EQ(red_at_action, 0);
}

TEST_F(KnopfTest, HoverRedrawsOnlyTheCaptionOverWhatShows) {
  Knopf& k = Add("hover", 680, 60);
  Caption(k, "88");
  // Something drawn on the button stays under the hover caption.
  fw::Graphics& g = k.Graphics();
  g.ForeColor = 0xFF00FF;
  g.FillRect(0, 0, 6, 6);
  h.Update();
  h.MoveTo(k.Left + 50, k.Top + 20);
  EXPECT_TRUE(PixelIs(k, 2, 2, 0xFF00FF));
  EXPECT_GT(Count(k, kGreen), 0);
}

TEST_F(KnopfTest, PaintDrawsOnTheButtonItselfNotOnTheSurfacePassedIn) {
  Knopf& k = Add("painted", 680, 60);
  Caption(k, "88");
  k.Graphics().ForeColor = 0xFF00FF;
  k.Graphics().FillRect(0, 0, 100, 40);
  fw::Picture elsewhere(100, 40, 32);
  k.Event_Paint(elsewhere.Graphics());
  EXPECT_EQ(elsewhere.PixelColor(50, 20), 0xFFFFFFu) << "the passed surface is left alone";
  EXPECT_EQ(Count(k, 0xFF00FF), 0) << "the normal look covers the whole button";
  EXPECT_GT(Count(k, kCaptionColour), 0);
}

TEST_F(KnopfTest, BackdropIsTheCentredIconOfTheNormalLookOnly) {
  Knopf& k = Add("icon", 680, 60);
  auto picture = fw::NewPicture(10, 10, 32);
  picture->Graphics().ForeColor = 0xFF00FF;
  picture->Graphics().FillRect(0, 0, 10, 10);
  k.SetBackdrop(picture);
  h.Update();
  EXPECT_EQ(k.icon, picture);
  EXPECT_TRUE(PixelIs(k, 45, 15, 0xFF00FF));
  EXPECT_TRUE(PixelIs(k, 54, 24, 0xFF00FF));
  EXPECT_NE(At(k, 44, 15), 0xFF00FFu);
  EXPECT_NE(At(k, 2, 2), 0xFF00FFu) << "the face covers the backdrop at (0, 0)";
  h.MoveTo(k.Left + 50, k.Top + 20);
  h.Press();
  h.Release();
  EXPECT_NE(At(k, 50, 20), 0xFF00FFu) << "no icon in the release look";
}

TEST_F(KnopfTest, TextOutlineIsDrawnOnlyWhenAsked) {
  Knopf& plain = Add("plain", 680, 60);
  Knopf& outlined = Add("outlined", 680, 120);
  outlined.Textschatten = true;
  Caption(plain, "HH");
  Caption(outlined, "HH");
  EXPECT_EQ(Count(plain, 0x4C4C4C), 0);
  EXPECT_GT(Count(outlined, 0x4C4C4C), 0);
  EXPECT_GT(Count(outlined, kCaptionColour), 0) << "the caption lies over its outline";
}

// --- The game's score digits -----------------------------------------------------

TEST_F(KnopfTest, ScoreDigitsShowTheLooksAndTheirActionDoesNothing) {
  for (int i = 0; i <= 3; ++i) {
    SCOPED_TRACE("zahl(" + std::to_string(i) + ")");
    auto* digit = dynamic_cast<Knopf*>(h.W().FindControl("zahl", i));
    ASSERT_NE(digit, nullptr);
    EXPECT_FALSE(digit->HasHandler(Knopf::Action));
    digit->Text = "8";
    digit->Refresh(true);
    h.Update();
    const auto state_before = h.W().start;
    h.MoveTo(digit->Left + digit->Width / 2, digit->Top + digit->Height / 2);
    EXPECT_GT(Count(*digit, kGreen), 0) << "hover";
    h.Press();
    EXPECT_GT(Count(*digit, kRed), 0) << "pressed";
    h.Release();
    EXPECT_GT(Count(*digit, kGreen), 0) << "release";
    EXPECT_EQ(Count(*digit, kRed), 0);
    EXPECT_EQ(h.W().start, state_before);
    h.MoveTo(digit->Left - 20, digit->Top - 20);
  }
}

}  // namespace
