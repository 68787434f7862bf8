// Rectangle, GroupBox and StaticText, probed on a white window.
#include "tests/framework/headless_fixture.h"

namespace fwtest {
namespace {

constexpr fw::Color kWhite = 0xFFFFFF;

// Show and Ink share `window` and `background`: Show opens the window and records its colour, and
// Ink compares every pixel against that colour, so each test calls Show before it reads Ink.
class SimpleControlsTest : public HeadlessTest {
 protected:
  // A 200x100 white window holding `control`.
  template <class T>
  T& Show(std::unique_ptr<T> control, fw::Color back = kWhite) {
    // The reference is taken before the pointer is moved into the window, so the caller still
    // reaches the control once the window owns it.
    T& ref = *control;
    background = back;
    auto w = std::make_unique<HookWindow>();
    w->on_layout = [back](HookWindow& self) {
      self.Width = 200;
      self.Height = 100;
      self.BackColor = back;
    };
    // The lambda holds `control` by reference, so it is valid only while Show is still running.
    w->on_create = [&control](HookWindow& self) { self.AddControl(std::move(control)); };
    window = &Open(std::move(w));
    // Pending updates are rendered here so the frame buffer already shows the control when a test
    // starts probing pixels.
    runtime().UpdateWindows(true);
    return ref;
  }

  // The bounding box of every pixel that is not the window's colour.
  fw::Rect Ink() const {
    // The box grows by union with a 1x1 rect for each differing pixel; if no pixel differs it
    // stays as constructed, which the StaticText test checks with Empty().
    fw::Rect ink;
    const fw::PixelBuffer& f = window->FrameBuffer();
    // Only the low 24 bits of each pixel are compared, so whatever sits in the top byte never
    // counts as ink.
    for (int y = 0; y < f.Height(); ++y)
      for (int x = 0; x < f.Width(); ++x)
        if ((f.At(x, y) & 0xFFFFFFu) != background) ink = ink.Union({x, y, 1, 1});
    return ink;
  }

  HookWindow* window = nullptr;
  fw::Color background = kWhite;
};

// With the rectangle at (10,10), 40x30 and a border of 3, the top and left bands cover 10..12 and
// the fill starts at 13. The right band covers 47..49 and the bottom band 37..39, and x 50 and y
// 40 are outside the rectangle.
TEST_F(SimpleControlsTest, ARectangleIsFilledWithABevelledBorder) {
  auto r = std::make_unique<fw::Rectangle>();
  r->Left = 10;
  r->Top = 10;
  r->Width = 40;
  r->Height = 30;
  r->FillColor = 0x432100;
  r->BorderWidth = 3;
  r->TopLeftColor = 0x663300;
  r->BottomRightColor = 0x996633;
  Show(std::move(r));
  const fw::PixelBuffer& f = window->FrameBuffer();
  struct Probe {
    int x, y;
    fw::Color color;
  };
  // Each band is probed at its outer and inner pixel and the fill just past it, e.g. x 10 and 12
  // give TopLeftColor, x 13 gives FillColor, x 9 gives the window's white.
  const Probe probes[] = {
      {9, 20, kWhite},    {10, 20, 0x663300}, {12, 20, 0x663300}, {13, 20, 0x432100},
      {30, 10, 0x663300}, {30, 12, 0x663300}, {30, 13, 0x432100}, {49, 20, 0x996633},
      {47, 20, 0x996633}, {46, 20, 0x432100}, {30, 39, 0x996633}, {30, 37, 0x996633},
      {30, 36, 0x432100}, {50, 20, kWhite},   {30, 40, kWhite},
  };
  for (const Probe& p : probes) EXPECT_TRUE(PixelIs(f, p.x, p.y, p.color));
}

// With BorderWidth 0 even the corner pixels (0,0) and (9,9) get the fill, and the TopLeftColor
// that is set never shows.
TEST_F(SimpleControlsTest, ARectangleWithoutBorderIsAllFill) {
  auto r = std::make_unique<fw::Rectangle>();
  r->Width = 10;
  r->Height = 10;
  r->FillColor = 0x123456;
  r->BorderWidth = 0;
  r->TopLeftColor = 0xFF0000;
  Show(std::move(r));
  EXPECT_TRUE(PixelIs(window->FrameBuffer(), 0, 0, 0x123456));
  EXPECT_TRUE(PixelIs(window->FrameBuffer(), 9, 9, 0x123456));
}

TEST_F(SimpleControlsTest, AGroupBoxDrawsAFrameAndLeavesItsInsideAlone) {
  auto g = std::make_unique<fw::GroupBox>();
  g->Left = 20;
  g->Top = 10;
  g->Width = 100;
  g->Height = 60;
  // A dark window colour makes the frame stand out as ink. An ink box equal to the control's
  // bounds means the frame reaches every edge, while the centre pixel (70,40) keeps the window's
  // colour.
  Show(std::move(g), 0x404040);
  EXPECT_EQ(Ink(), (fw::Rect{20, 10, 100, 60}));
  EXPECT_TRUE(PixelIs(window->FrameBuffer(), 70, 40, 0x404040));
}

TEST_F(SimpleControlsTest, AStaticTextAlignsItsTextAndSitsAtTheTop) {
  // Aligns 0, 1 and 2 put the ink's centre at its half width, at 100 (the middle of 200) and at
  // 200 minus its half width. For an ink 20 px wide at align 2, the expected centre is 190, within
  // 3 px.
  for (int align : {0, 1, 2}) {
    auto t = std::make_unique<fw::StaticText>();
    t->Left = 0;
    t->Top = 0;
    t->Width = 200;
    t->Height = 100;
    t->Text = "20";
    t->TextAlign = align;
    t->TextColor = 0x191919;
    t->TextSize = 20;
    Show(std::move(t));
    const fw::Rect ink = Ink();
    ASSERT_FALSE(ink.Empty()) << "align " << align;
    const int centre = ink.x + ink.w / 2;
    const int expected_centre[] = {ink.w / 2, 100, 200 - ink.w / 2};
    EXPECT_NEAR(centre, expected_centre[align], 3) << "align " << align;
    // For a size of 20, text that sits at the top starts above y 10 and ends above y 30, whatever
    // the alignment.
    EXPECT_LT(ink.y, 10) << "align " << align;
    EXPECT_LT(ink.Bottom(), 30) << "align " << align;
    // This runs before the next pass calls Show, which opens a new window and repoints `window`.
    runtime().ReleaseWindowLists();
  }
}

TEST_F(SimpleControlsTest, AStaticTextWithoutSizeUsesTheDefaultSize) {
  auto small = std::make_unique<fw::StaticText>();
  small->Width = 200;
  small->Height = 100;
  small->Text = "Punkte";
  Show(std::move(small));
  // The height is read before the windows are released, since Ink reads the current `window`.
  const int default_height = Ink().h;
  runtime().ReleaseWindowLists();
  auto large = std::make_unique<fw::StaticText>();
  large->Width = 200;
  large->Height = 100;
  large->Text = "Punkte";
  large->TextSize = 24;
  Show(std::move(large));
  EXPECT_GT(default_height, 4);
  // If the default text were 8 px high, the size-24 text would have to exceed 12 px.
  EXPECT_GT(Ink().h, default_height * 3 / 2);
}

}  // namespace
}  // namespace fwtest
