// Shapes, lines, clipping and text on a Graphics, checked pixel by pixel.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/graphics.h"
#include "framework/picture.h"
#include "picture_test_support.h"

namespace {

using quarrix_test::PixelIs;
using quarrix_test::SamePixels;

// A new canvas is white, so kWhite marks untouched pixels and kInk marks those a call drew.
constexpr fw::Color kWhite = 0xFFFFFF;
constexpr fw::Color kInk = 0x123456;

// A white picture with a ForeColor set, the usual drawing target here.
std::shared_ptr<fw::Picture> Canvas(int w, int h) {
  auto p = fw::NewPicture(w, h, 32);
  p->Graphics().ForeColor = kInk;
  return p;
}

// Counts only pixels exactly equal to kInk, so a blended edge pixel would be left out of the
// count.
int CountInk(const fw::Picture& p) {
  int n = 0;
  for (int y = 0; y < p.Height(); ++y) {
    for (int x = 0; x < p.Width(); ++x) n += p.PixelColor(x, y) == kInk;
  }
  return n;
}

// The cases cover a rect inside the canvas and one hanging off the top left, where x -3..2 and y
// -2..2 leave 3 by 3 pixels. Others hang off the bottom right, fill the whole canvas, or have zero
// and negative sizes. INT_MIN + INT_MAX is -1, so nothing is inside, and INT_MAX - 1 starts off
// the canvas.
TEST(GraphicsShapes, FillRectCoversExactlyTheRectangleAndStopsAtTheEdges) {
  struct Case {
    int x, y, w, h;
  } cases[] = {{2, 3, 4, 5},
               {-3, -2, 6, 5},
               {7, 8, 10, 10},
               {0, 0, 10, 12},
               {4, 4, 0, 3},
               {4, 4, 3, -1},
               {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
               {INT_MAX - 1, 0, 10, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "FillRect(" << c.x << ", " << c.y << ", " << c.w << ", " << c.h << ")");
    auto p = Canvas(10, 12);
    p->Graphics().FillRect(c.x, c.y, c.w, c.h);
    for (int y = 0; y < 12; ++y) {
      for (int x = 0; x < 10; ++x) {
        long long lx = x, ly = y;
        // The sums go through long long because x + w would overflow int for INT_MAX - 1 plus 10.
        bool inside = lx >= c.x && ly >= c.y && lx < static_cast<long long>(c.x) + c.w &&
                      ly < static_cast<long long>(c.y) + c.h;
        ASSERT_TRUE(PixelIs(p->Pixels(), x, y, inside ? kInk : kWhite));
      }
    }
  }
}

// The outline lies on the rectangle's own first and last rows and columns. So {3,3,1,1} is a
// single pixel and {2,2,2,5} is inked throughout, having no interior. In {-2,4,6,3} the left side
// falls off the canvas.
TEST(GraphicsShapes, DrawRectIsAOnePixelOutlineAlongTheInnerBorder) {
  struct Case {
    int x, y, w, h;
  } cases[] = {{1, 1, 8, 6}, {0, 0, 10, 10}, {3, 3, 1, 1}, {2, 2, 2, 5}, {-2, 4, 6, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "DrawRect(" << c.x << ", " << c.y << ", " << c.w << ", " << c.h << ")");
    auto p = Canvas(10, 10);
    p->Graphics().DrawRect(c.x, c.y, c.w, c.h);
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 10; ++x) {
        bool inside = x >= c.x && y >= c.y && x < c.x + c.w && y < c.y + c.h;
        bool border = inside && (x == c.x || y == c.y || x == c.x + c.w - 1 || y == c.y + c.h - 1);
        ASSERT_TRUE(PixelIs(p->Pixels(), x, y, border ? kInk : kWhite));
      }
    }
  }
}

// An arc of 0 or below gives the plain rectangle. DrawRoundRect gets 6 for the arc height, which
// shows that one zero or negative arc dimension is enough.
TEST(GraphicsShapes, RoundRectsWithArcZeroAreThePlainRectangles) {
  for (int arc : {0, -4}) {
    auto round = Canvas(20, 16);
    auto plain = Canvas(20, 16);
    round->Graphics().FillRoundRect(2, 3, 12, 9, arc, arc);
    plain->Graphics().FillRect(2, 3, 12, 9);
    EXPECT_TRUE(SamePixels(round->Pixels(), plain->Pixels())) << "FillRoundRect arc " << arc;

    round = Canvas(20, 16);
    plain = Canvas(20, 16);
    round->Graphics().DrawRoundRect(2, 3, 12, 9, arc, 6);
    plain->Graphics().DrawRect(2, 3, 12, 9);
    EXPECT_TRUE(SamePixels(round->Pixels(), plain->Pixels())) << "DrawRoundRect arc " << arc;
  }
}

// On a 40 by 30 shape with 10-pixel arcs, the four corner pixels stay white. Every pixel must be
// exactly ink or white, and every outline pixel must also be ink in the fill, so the outline never
// leaves the filled shape.
TEST(GraphicsShapes, RoundRectCornersAreCutAndEverythingIsDrawnWithoutAntialiasing) {
  auto fill = Canvas(40, 30);
  fill->Graphics().FillRoundRect(0, 0, 40, 30, 10, 10);
  auto outline = Canvas(40, 30);
  outline->Graphics().DrawRoundRect(0, 0, 40, 30, 10, 10);

  // Corners left out, edges and centre filled.
  for (auto [x, y] : {std::pair{0, 0}, {39, 0}, {0, 29}, {39, 29}}) {
    EXPECT_TRUE(PixelIs(fill->Pixels(), x, y, kWhite));
    EXPECT_TRUE(PixelIs(outline->Pixels(), x, y, kWhite));
  }
  for (auto [x, y] : {std::pair{20, 0}, {20, 29}, {0, 15}, {39, 15}, {20, 15}}) {
    EXPECT_TRUE(PixelIs(fill->Pixels(), x, y, kInk));
  }
  // The outline lies on the filled shape's border pixels, one pixel thick on
  // the straight sides.
  for (auto [x, y] : {std::pair{20, 0}, {20, 29}, {0, 15}, {39, 15}}) {
    EXPECT_TRUE(PixelIs(outline->Pixels(), x, y, kInk));
  }
  for (auto [x, y] : {std::pair{20, 1}, {20, 28}, {1, 15}, {38, 15}, {20, 15}}) {
    EXPECT_TRUE(PixelIs(outline->Pixels(), x, y, kWhite));
  }
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      fw::Color f = fill->PixelColor(x, y), o = outline->PixelColor(x, y);
      ASSERT_TRUE(f == kInk || f == kWhite) << "fill blends at (" << x << ", " << y << ")";
      ASSERT_TRUE(o == kInk || o == kWhite) << "outline blends at (" << x << ", " << y << ")";
      if (o == kInk) {
        ASSERT_EQ(f, kInk) << "outline outside the shape at (" << x << ", " << y << ")";
      }
    }
  }
}

// The shape is 40 wide on a 30-wide picture, so the surface edge cuts off its right corners.
// (28,0) is ink from the straight top edge, the line inks column 29, and the top-left corner stays
// white.
TEST(GraphicsShapes, RoundRectReachingPastTheSurfaceIsClipped) {
  // The drawn button's one-sided shape: a rectangle R pixels wider than the
  // picture, so its right corners fall outside.
  auto p = Canvas(30, 20);
  p->Graphics().FillRoundRect(0, 0, 40, 20, 10, 10);
  p->Graphics().DrawLine(29, 0, 29, 20);
  EXPECT_TRUE(PixelIs(p->Pixels(), 0, 0, kWhite));
  EXPECT_TRUE(PixelIs(p->Pixels(), 29, 0, kInk));
  EXPECT_TRUE(PixelIs(p->Pixels(), 29, 19, kInk));
  EXPECT_TRUE(PixelIs(p->Pixels(), 28, 0, kInk));
}

// A line covers steps + 1 pixels, where steps is the larger of |dx| and |dy|; {0,0,19,5} gives 20
// pixels. The distance check divides the cross product by the larger axis length, so it measures
// the offset along the minor axis, which must stay within half a pixel. A one-point line skips
// this check.
TEST(GraphicsLines, LinesIncludeBothEndPointsAndOnePixelPerStep) {
  struct Case {
    int x1, y1, x2, y2;
  } cases[] = {{2, 3, 17, 3}, {5, 1, 5, 14}, {1, 1, 14, 14}, {18, 2, 3, 9},
               {4, 15, 9, 0}, {7, 7, 7, 7},  {0, 0, 19, 5},  {19, 15, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "DrawLine(" << c.x1 << ", " << c.y1 << ", " << c.x2 << ", " << c.y2 << ")");
    auto p = Canvas(20, 16);
    p->Graphics().DrawLine(c.x1, c.y1, c.x2, c.y2);
    EXPECT_TRUE(PixelIs(p->Pixels(), c.x1, c.y1, kInk));
    EXPECT_TRUE(PixelIs(p->Pixels(), c.x2, c.y2, kInk));
    int steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
    EXPECT_EQ(CountInk(*p), steps + 1);
    // Every pixel lies within half a pixel of the ideal line.
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 20; ++x) {
        if (p->PixelColor(x, y) != kInk || steps == 0) continue;
        double dx = c.x2 - c.x1, dy = c.y2 - c.y1;
        double distance =
            std::abs(dy * (x - c.x1) - dx * (y - c.y1)) / std::max(std::abs(dx), std::abs(dy));
        EXPECT_LE(distance, 0.5 + 1e-9) << "stray pixel (" << x << ", " << y << ")";
      }
    }
  }
}

// Walking any of these lines pixel by pixel would take billions of steps, so they must be clipped
// to the 20 by 16 surface first. The first line runs along x = y, which is why it passes (5,5).
TEST(GraphicsLines, LinesFarOutsideTheSurfaceAreClippedNotWalked) {
  auto p = Canvas(20, 16);
  p->Graphics().DrawLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  p->Graphics().DrawLine(-1000000000, 8, 1000000000, 8);
  p->Graphics().DrawLine(INT_MIN, 5, INT_MAX, -7);
  EXPECT_TRUE(PixelIs(p->Pixels(), 0, 8, kInk));
  EXPECT_TRUE(PixelIs(p->Pixels(), 19, 8, kInk));
  EXPECT_TRUE(PixelIs(p->Pixels(), 5, 5, kInk));  // on the diagonal through the origin
}

// The Graphics covers frame pixels x 10..17 and y 5..10, with its origin at (10,5). Drawing is
// confined there, and each change is reported as a rect: here exactly the surface bounds, once.
TEST(GraphicsClip, ASurfaceOverPartOfABufferDrawsOnlyInsideItsBounds) {
  fw::PixelBuffer frame(30, 20, 0xFFFFFFFFu);
  std::vector<fw::Rect> changes;
  fw::Graphics g(frame, {10, 5}, {10, 5, 8, 6}, [&](const fw::Rect& r) { changes.push_back(r); });
  EXPECT_EQ(g.Width(), 8);
  EXPECT_EQ(g.Height(), 6);
  g.ForeColor = kInk;
  g.FillRect(-5, -5, 100, 100);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 30; ++x) {
      bool inside = x >= 10 && x < 18 && y >= 5 && y < 11;
      ASSERT_TRUE(PixelIs(frame, x, y, inside ? kInk : kWhite));
    }
  }
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], (fw::Rect{10, 5, 8, 6}));

  // SetClip narrows further, in surface coordinates; ResetClip lifts it.
  g.ForeColor = 0x00FF00;
  // The clip {2,1,3,2} is in surface coordinates, so only frame x 12..14, y 6..7 turn green. The
  // pixels checked just outside it keep the ink drawn before.
  g.SetClip({2, 1, 3, 2});
  g.FillRect(0, 0, 8, 6);
  g.DrawLine(0, 0, 7, 5);
  EXPECT_TRUE(PixelIs(frame, 12, 6, 0x00FF00));
  EXPECT_TRUE(PixelIs(frame, 14, 7, 0x00FF00));
  EXPECT_TRUE(PixelIs(frame, 11, 6, kInk));
  EXPECT_TRUE(PixelIs(frame, 15, 6, kInk));
  EXPECT_TRUE(PixelIs(frame, 12, 8, kInk));
  g.ResetClip();
  g.FillRect(0, 0, 1, 1);
  EXPECT_TRUE(PixelIs(frame, 10, 5, 0x00FF00));

  // Nothing drawn outside the clip: nothing reported.
  changes.clear();
  // Drawing wholly off the surface changes nothing, so the callback receives no rect.
  g.FillRect(50, 50, 5, 5);
  EXPECT_TRUE(changes.empty());
}

// TextSize 0 measures the same as 12, and the font name never changes the widths. The 12-point
// height must fall between 11 and 19, and 24 point must be more than half as tall again.
TEST(GraphicsText, EveryFontNameIsDejaVuSansAndSizeZeroMeansTwelve) {
  auto p = Canvas(200, 50);
  fw::Graphics& g = p->Graphics();
  g.TextSize = 0;
  const double w0 = g.StringWidth("Punkte 20");
  const int h0 = g.TextHeight();
  g.TextSize = 12;
  EXPECT_DOUBLE_EQ(g.StringWidth("Punkte 20"), w0);
  EXPECT_EQ(g.TextHeight(), h0);
  for (const char* font : {"System", "Helvetica", "no such font"}) {
    g.TextFont = font;
    EXPECT_DOUBLE_EQ(g.StringWidth("Punkte 20"), w0) << font;
  }
  EXPECT_GT(h0, 10);
  EXPECT_LT(h0, 20);
  EXPECT_EQ(g.StringWidth(""), 0.0);

  g.TextSize = 24;
  EXPECT_GT(g.TextHeight(), h0 * 3 / 2);
  const double regular = g.StringWidth("NEU");
  g.Bold = true;
  EXPECT_GT(g.StringWidth("NEU"), regular);
}

// The text is drawn at x 10 on baseline 30, so the capitals' lowest row is 29. Ink must stay
// within one pixel of 10 on the left and of the measured width on the right. Over 20 pixels must
// be pure red, since edge blending can tint the rest.
TEST(GraphicsText, DrawStringPutsTheTextOnItsBaselineInTheForeColor) {
  auto p = Canvas(120, 40);
  fw::Graphics& g = p->Graphics();
  g.TextSize = 20;
  g.Bold = true;
  g.ForeColor = 0xFF0000;
  g.DrawString("NEU", 10, 30);
  int left = 1000, right = -1, top = 1000, bottom = -1, pure = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 120; ++x) {
      fw::Color c = p->PixelColor(x, y);
      if (c == kWhite) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
      pure += c == 0xFF0000;
    }
  }
  EXPECT_GT(pure, 20) << "the strokes are drawn in ForeColor";
  EXPECT_GE(left, 9);
  EXPECT_LE(right, 10 + static_cast<int>(g.StringWidth("NEU")) + 1);
  EXPECT_EQ(bottom, 29) << "capitals sit on the baseline";
  EXPECT_GE(top, 30 - g.TextHeight());
}

// Invalid UTF-8, an embedded NUL, a cut multibyte sequence and a TextSize of 1e300 are passed in
// turn. A FillRect and a DrawRoundRect afterwards must still draw, so none of these inputs may
// leave the Graphics unusable.
TEST(GraphicsText, BrokenTextDoesNotStopLaterDrawing) {
  auto p = Canvas(100, 30);
  fw::Graphics& g = p->Graphics();
  g.DrawString(std::string("a\xff\xc3(b\0c", 7), 5, 20);
  EXPECT_GT(g.StringWidth("\xe2\x82"), 0.0);
  g.TextSize = 1e300;
  g.DrawString("x", 0, 0);
  g.TextSize = 0;
  g.FillRect(0, 0, 3, 3);
  EXPECT_TRUE(PixelIs(p->Pixels(), 1, 1, kInk));
  g.ForeColor = 0x0000FF;
  g.DrawRoundRect(0, 0, 100, 30, 8, 8);
  EXPECT_TRUE(PixelIs(p->Pixels(), 50, 0, 0x0000FF));
}

}  // namespace
