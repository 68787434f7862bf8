// Pictures and DrawPicture: copies, keyed white, masks, scaling, clipping.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "framework/graphics.h"
#include "framework/picture.h"
#include "picture_test_support.h"

namespace {

using quarrix_test::PixelIs;
using quarrix_test::SamePixels;

// The target colour is one no test picture uses, so every untouched destination pixel can be told
// apart.
constexpr fw::Color kWhite = 0xFFFFFF;
constexpr fw::Color kTarget = 0x204060;

// A picture where every pixel has its own colour, white nowhere.
std::shared_ptr<fw::Picture> Pattern(int w, int h) {
  // The red and green channels step by 10 per column and row and blue stays at 99, so no pixel is
  // white, and the pixels differ at the small sizes used here. The top byte sets full alpha.
  auto p = fw::NewPicture(w, h, 32);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) p->Pixels().Set(x, y, 0xFF000000u | fw::RGB(10 * x, 10 * y, 99));
  }
  return p;
}

// Fills through Graphics, so the whole picture takes the colour as an opaque pixel.
std::shared_ptr<fw::Picture> Filled(int w, int h, fw::Color c) {
  auto p = fw::NewPicture(w, h, 32);
  p->Graphics().ForeColor = c;
  p->Graphics().FillRect(0, 0, w, h);
  return p;
}

TEST(Picture, ANewPictureIsOpaqueWhiteWithOneSurfaceAndNoMask) {
  auto p = fw::NewPicture(7, 5, 32);
  EXPECT_EQ(p->Width(), 7);
  EXPECT_EQ(p->Height(), 5);
  EXPECT_EQ(p->Depth(), 32);
  EXPECT_EQ(p->Transparent, 0);
  for (int y = 0; y < 5; ++y) {
    // A new picture is all 0xFFFFFFFF: full alpha over white.
    for (int x = 0; x < 7; ++x) ASSERT_EQ(p->Pixels().At(x, y), 0xFFFFFFFFu);
  }
  // Graphics gives back the same object each time, which is why a ForeColor setting holds until
  // changed.
  EXPECT_EQ(&p->Graphics(), &p->Graphics());
  p->Graphics().ForeColor = 0x663300;
  EXPECT_EQ(p->Graphics().ForeColor, 0x663300u) << "a setting holds for the next request";
  EXPECT_EQ(p->Mask(false), nullptr);
  // Mask's default argument does not create a mask.
  EXPECT_EQ(p->Mask(), nullptr);
}

TEST(Picture, MaskTrueMakesABlackMaskOfTheSameSizeOnce) {
  auto p = fw::NewPicture(6, 4, 32);
  fw::Picture* mask = p->Mask(true);
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->Width(), 6);
  EXPECT_EQ(mask->Height(), 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) ASSERT_TRUE(PixelIs(mask->Pixels(), x, y, 0x000000));
  }
  // Later requests, with true or false, give back the first mask, not a new one.
  EXPECT_EQ(p->Mask(true), mask);
  EXPECT_EQ(p->Mask(false), mask);
}

TEST(Picture, DrawingIntoAPictureOrItsMaskChangesItsVersion) {
  auto p = fw::NewPicture(6, 4, 32);
  auto v0 = p->Version();
  p->Graphics().FillRect(0, 0, 2, 2);
  auto v1 = p->Version();
  EXPECT_GT(v1, v0);
  // At (50, 50) the fill lies wholly outside the 6x4 picture, so no pixel changes and the version
  // stays.
  p->Graphics().FillRect(50, 50, 2, 2);  // lands nowhere
  EXPECT_EQ(p->Version(), v1);
  // Drawing into the mask counts as a change to the picture that owns it.
  p->Mask(true)->Graphics().FillRect(0, 0, 1, 1);
  EXPECT_GT(p->Version(), v1);
}

TEST(DrawPicture, AtAPointCopiesTheWholePicturePixelForPixel) {
  auto src = Pattern(5, 4);
  auto dst = Filled(12, 10, kTarget);
  dst->Graphics().DrawPicture(src, 3, 2);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 12; ++x) {
      // The 5x4 picture at (3, 2) covers columns 3 to 7 and rows 2 to 5.
      bool inside = x >= 3 && x < 8 && y >= 2 && y < 6;
      ASSERT_TRUE(PixelIs(dst->Pixels(), x, y, inside ? src->PixelColor(x - 3, y - 2) : kTarget));
      ASSERT_EQ(dst->Pixels().At(x, y) >> 24, 0xFFu)
          << "stays opaque at (" << x << ", " << y << ")";
    }
  }
}

// The unscaled copy against a plain reference: destination (x, y) takes
// source (sx + (x - dx), sy + (y - dy)) where that lies inside both the source
// rectangle and the picture, and the destination lies on the surface.
TEST(DrawPicture, SameSizeCopiesClipAtSurfaceEdgesAndAtThePictureEdges) {
  // Each case gives the destination point, the size and the source corner; source and destination
  // sizes are equal, so there is no scaling.
  struct Case {
    const char* what;
    int dx, dy, w, h, sx, sy;
  } cases[] = {
      {"inner part of the picture", 2, 3, 3, 2, 1, 1},
      {"past the left and top of the surface", -3, -2, 6, 5, 0, 0},
      {"past the right and bottom of the surface", 9, 8, 6, 5, 0, 0},
      {"source rect starting before the picture", 4, 4, 8, 8, -2, -3},
      {"source rect running past the picture", 1, 1, 9, 9, 3, 2},
      {"source rect wholly outside the picture", 1, 1, 4, 4, 20, 20},
      {"far away", INT_MAX - 2, INT_MIN + 1, 6, 5, 0, 0},
      {"huge source rect", 0, 0, INT_MAX, INT_MAX, INT_MIN, INT_MIN},
  };
  auto src = Pattern(6, 5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto dst = Filled(12, 10, kTarget);
    dst->Graphics().DrawPicture(src, c.dx, c.dy, c.w, c.h, c.sx, c.sy, c.w, c.h);
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 12; ++x) {
        // Kept in long long, because x - dx and sx + ox overflow int in the far-away and huge
        // cases.
        long long ox = static_cast<long long>(x) - c.dx, oy = static_cast<long long>(y) - c.dy;
        long long px = c.sx + ox, py = c.sy + oy;
        bool copied =
            ox >= 0 && oy >= 0 && ox < c.w && oy < c.h && px >= 0 && py >= 0 && px < 6 && py < 5;
        fw::Color want =
            copied ? src->PixelColor(static_cast<int>(px), static_cast<int>(py)) : kTarget;
        ASSERT_TRUE(PixelIs(dst->Pixels(), x, y, want));
      }
    }
  }
}

TEST(DrawPicture, ANilPictureOrAnEmptyRectangleDrawsNothing) {
  auto dst = Filled(8, 8, kTarget);
  auto before = Filled(8, 8, kTarget);
  auto version = dst->Version();
  std::shared_ptr<fw::Picture> none;
  dst->Graphics().DrawPicture(none, 0, 0);
  dst->Graphics().DrawPicture(none, 0, 0, 8, 8, 0, 0, 8, 8);
  dst->Graphics().DrawPicture(static_cast<const fw::Picture*>(nullptr), 1, 1);
  auto src = Pattern(4, 4);
  // Zero destination width, then negative source width, then a 0x0 picture: none of them may touch
  // a pixel or the version.
  dst->Graphics().DrawPicture(src, 0, 0, 0, 4, 0, 0, 4, 4);
  dst->Graphics().DrawPicture(src, 0, 0, 4, 4, 0, 0, -4, 4);
  dst->Graphics().DrawPicture(fw::NewPicture(0, 0, 32), 0, 0);
  EXPECT_TRUE(SamePixels(dst->Pixels(), before->Pixels()));
  EXPECT_EQ(dst->Version(), version);
}

TEST(DrawPicture, ATransparentPictureLeavesOutExactlyItsWhitePixels) {
  auto sprite = fw::NewPicture(4, 1, 32);
  // Only exact white is keyed; the two near-whites, one channel off by one, must be drawn.
  const fw::Color colours[] = {kWhite, 0xFEFFFF, 0xFFFFFE, 0x000000};
  for (int x = 0; x < 4; ++x) sprite->Pixels().Set(x, 0, 0xFF000000u | colours[x]);
  sprite->Transparent = 1;
  auto dst = Filled(4, 1, kTarget);
  dst->Graphics().DrawPicture(sprite, 0, 0);
  EXPECT_TRUE(PixelIs(dst->Pixels(), 0, 0, kTarget));
  for (int x = 1; x < 4; ++x) EXPECT_TRUE(PixelIs(dst->Pixels(), x, 0, colours[x]));

  sprite->Transparent = 0;
  // Reuses the destination from the keyed draw, where pixel 0 still holds the target, so white now
  // appearing there proves it was copied.
  dst->Graphics().DrawPicture(sprite, 0, 0);
  EXPECT_TRUE(PixelIs(dst->Pixels(), 0, 0, kWhite)) << "without Transparent white is copied";
}

// Mask convention: black lets the pixel through, white leaves it out, grey
// mixes with coverage 255 - mean(r, g, b).
TEST(DrawPicture, AMaskMixesEachPixelByItsGrey) {
  struct Case {
    fw::Color mask;
    // Coverage is 255 minus the grey's mean, and the source and target shares are rounded with
    // +127 before /255. For 0x808080 the mean is 128, so coverage is 127, giving red
    // (200*127+127)/255 and blue from the remaining 128.
    fw::Color expected;  // source &hC80000 over target &h0000C8
  } cases[] = {
      {0x000000, 0xC80000},
      {0xFFFFFF, 0x0000C8},
      {0x808080, fw::RGB((200 * 127 + 127) / 255, 0, (200 * 128 + 127) / 255)},
      {0x3F3F3F, fw::RGB((200 * 192 + 127) / 255, 0, (200 * 63 + 127) / 255)},
      {0xFF0000, fw::RGB((200 * 170 + 127) / 255, 0, (200 * 85 + 127) / 255)},  // mean 85
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(quarrix_test::ColorName(c.mask));
    auto src = Filled(3, 2, 0xC80000);
    fw::Graphics& mg = src->Mask(true)->Graphics();
    mg.ForeColor = c.mask;
    mg.FillRect(0, 0, 3, 2);
    auto dst = Filled(5, 4, 0x0000C8);
    dst->Graphics().DrawPicture(src, 1, 1);
    EXPECT_TRUE(PixelIs(dst->Pixels(), 1, 1, c.expected));
    // (1, 1) and (3, 2) are the first and last pixels of the 3x2 picture drawn at (1, 1); (0, 0)
    // and (4, 3) lie just outside it.
    EXPECT_TRUE(PixelIs(dst->Pixels(), 3, 2, c.expected));
    EXPECT_TRUE(PixelIs(dst->Pixels(), 0, 0, 0x0000C8));
    EXPECT_TRUE(PixelIs(dst->Pixels(), 4, 3, 0x0000C8));
  }
}

TEST(DrawPicture, TransparentWhiteAndAMaskCombine) {
  auto src = fw::NewPicture(2, 1, 32);
  // Pixel (0, 0) keeps the new picture's white, which the key removes.
  src->Pixels().Set(1, 0, 0xFF000000u);  // (0,0) white, (1,0) black
  src->Transparent = 1;
  fw::Graphics& mg = src->Mask(true)->Graphics();
  mg.ForeColor = 0x808080;
  mg.FillRect(0, 0, 2, 1);
  auto dst = Filled(2, 1, 0xC8C8C8);
  dst->Graphics().DrawPicture(src, 0, 0);
  EXPECT_TRUE(PixelIs(dst->Pixels(), 0, 0, 0xC8C8C8)) << "keyed white stays out under any mask";
  // The black pixel gets 127 of 255 coverage, so the 200 grey target keeps its 128 share:
  // (200*128+127)/255 on each channel.
  const int mixed = (200 * 128 + 127) / 255;
  EXPECT_TRUE(PixelIs(dst->Pixels(), 1, 0, fw::RGB(mixed, mixed, mixed)));
}

TEST(DrawPicture, DrawingIntoTheMaskChangesTheNextDraw) {
  auto layer = Filled(4, 4, 0x663300);
  auto dst = Filled(4, 4, kWhite);
  // The mask lives in the picture, so changing it affects every later draw of that picture.
  fw::Picture* mask = layer->Mask(true);
  mask->Graphics().ForeColor = kWhite;
  mask->Graphics().FillRect(0, 0, 4, 2);  // top half left out
  dst->Graphics().DrawPicture(layer, 0, 0);
  EXPECT_TRUE(PixelIs(dst->Pixels(), 2, 0, kWhite));
  EXPECT_TRUE(PixelIs(dst->Pixels(), 2, 3, 0x663300));
  mask->Graphics().ForeColor = 0x000000;
  mask->Graphics().FillRect(0, 0, 4, 4);
  dst->Graphics().DrawPicture(layer, 0, 0);
  EXPECT_TRUE(PixelIs(dst->Pixels(), 2, 0, 0x663300));
}

TEST(DrawPicture, ScalingFillsTheDestinationRectangleExactly) {
  auto src = Filled(3, 3, 0xAA3311);
  auto dst = Filled(16, 12, kTarget);
  // The 3x3 picture stretched to 10x7 at (2, 1) must fill columns 2 to 11 and rows 1 to 7, no more
  // and no less. Its single colour means only coverage is tested.
  dst->Graphics().DrawPicture(src, 2, 1, 10, 7, 0, 0, 3, 3);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 16; ++x) {
      bool inside = x >= 2 && x < 12 && y >= 1 && y < 8;
      ASSERT_TRUE(PixelIs(dst->Pixels(), x, y, inside ? 0xAA3311 : kTarget));
    }
  }
}

TEST(DrawPicture, ScalingBlendsSmoothlyBetweenSourcePixels) {
  // A black-to-white ramp of two pixels stretched over 20 columns: the ends
  // keep the source colours, the middle runs through greys, never backwards.
  auto src = fw::NewPicture(2, 1, 32);
  // Only pixel 0 is set black; pixel 1 keeps the new picture's white.
  src->Pixels().Set(0, 0, 0xFF000000u);
  auto dst = Filled(20, 2, kTarget);
  dst->Graphics().DrawPicture(src, 0, 0, 20, 2, 0, 0, 2, 1);
  EXPECT_TRUE(PixelIs(dst->Pixels(), 0, 0, 0x000000));
  EXPECT_TRUE(PixelIs(dst->Pixels(), 19, 1, kWhite));
  int previous = -1, greys = 0;
  for (int x = 0; x < 20; ++x) {
    fw::Color c = dst->PixelColor(x, 0);
    // Red equal to blue is checked as a sign of grey, and red never falls from one column to the
    // next.
    ASSERT_EQ(fw::Red(c), fw::Blue(c)) << "column " << x;
    ASSERT_GE(fw::Red(c), previous) << "column " << x;
    previous = fw::Red(c);
    greys += fw::Red(c) > 0 && fw::Red(c) < 255;
  }
  // At least 8 of the 20 columns must lie strictly between black and white, so the result is a
  // blend and not a hard step.
  EXPECT_GE(greys, 8);
}

TEST(DrawPicture, ScalingAMaskPictureIntoAMaskShadesTheFaceLayer) {
  // The drawn button's recipe: a grey ramp stretched into the colour layer's
  // mask, then the layer drawn over white.
  auto ramp = fw::NewPicture(1, 2, 32);
  ramp->Pixels().Set(0, 0, 0xFFE0E0E0u);  // light: mostly white shows
  ramp->Pixels().Set(0, 1, 0xFF202020u);  // dark: mostly the colour shows
  auto layer = Filled(10, 20, 0x663300);
  // The 1x2 ramp stretched to 10x20 becomes a vertical grey ramp in the layer's mask.
  layer->Mask(true)->Graphics().DrawPicture(ramp, 0, 0, 10, 20, 0, 0, 1, 2);
  auto face = Filled(10, 20, kWhite);
  face->Graphics().DrawPicture(layer, 0, 0);
  fw::Color top = face->PixelColor(5, 0), bottom = face->PixelColor(5, 19);
  // Near the light top, mostly the white behind shows, so blue stays high. Near the dark bottom
  // the layer's colour shows, so blue is low and red exceeds green, as in the layer's colour.
  EXPECT_GT(fw::Blue(top), 180) << quarrix_test::ColorName(top);
  EXPECT_LT(fw::Blue(bottom), 60) << quarrix_test::ColorName(bottom);
  EXPECT_GT(fw::Red(bottom), fw::Green(bottom));
}

TEST(DrawPicture, ScalingOnlyTheSourcePartInsideThePicture) {
  auto src = Filled(4, 4, 0x00AA00);
  auto dst = Filled(20, 20, kTarget);
  // Source (-4, 0, 8, 4) doubled: only its right half exists, landing at x 8..15.
  dst->Graphics().DrawPicture(src, 0, 0, 16, 8, -4, 0, 8, 4);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      bool inside = x >= 8 && x < 16 && y < 8;
      ASSERT_TRUE(PixelIs(dst->Pixels(), x, y, inside ? 0x00AA00 : kTarget));
    }
  }
}

TEST(DrawPicture, ScalingWeighsEachSourcePixelByHowMuchOfItComesThrough) {
  // Two source pixels, red and a right one that is keyed out or masked,
  // doubled over green: the right pixel's colour comes in only as far as its
  // coverage lets it, and the target shows through the rest.
  struct Case {
    // right is the second source pixel's colour, transparent the key flag, right_mask its mask
    // grey, and expected the four destination columns after doubling.
    const char* what;
    fw::Color right;
    int transparent;
    fw::Color right_mask;
    // Columns 1 and 2 mix the two source pixels 3:1 and 1:3. With the grey mask the right pixel's
    // blue of 200 comes through at about half, so column 1 has 150 red, and the right pixel's
    // quarter splits into 25 blue and 25 green: 0x961919.
    fw::Color expected[4];
  } cases[] = {
      {"keyed white", kWhite, 1, 0x000000, {0xC80000, 0x963200, 0x329600, 0x00C800}},
      {"white mask", 0x0000C8, 0, kWhite, {0xC80000, 0x963200, 0x329600, 0x00C800}},
      {"grey mask", 0x0000C8, 0, 0x808080, {0xC80000, 0x961919, 0x324B4B, 0x006464}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto src = fw::NewPicture(2, 1, 32);
    src->Pixels().Set(0, 0, 0xFFC80000u);
    src->Pixels().Set(1, 0, 0xFF000000u | c.right);
    src->Transparent = c.transparent;
    // The mask's left pixel stays black, so the red pixel always comes through fully.
    src->Mask(true)->Pixels().Set(1, 0, 0xFF000000u | c.right_mask);
    auto dst = Filled(4, 1, 0x00C800);
    dst->Graphics().DrawPicture(src, 0, 0, 4, 1, 0, 0, 2, 1);
    for (int x = 0; x < 4; ++x) EXPECT_TRUE(PixelIs(dst->Pixels(), x, 0, c.expected[x]));
  }
}

// Clipping decides which pixels are drawn, never what they become: through a
// canvas surface narrowed by SetClip, every pixel inside the clip matches the
// same draw on the whole buffer, and every pixel outside is left alone.
TEST(DrawPicture, ClippingKeepsThePixelsOfTheUnclippedDraw) {
  struct Case {
    const char* what;
    // Destination rectangle, then source rectangle; the cases cover same-size, enlarged and
    // reduced draws, some reaching past the surface.
    int x, y, w, h, sx, sy, sw, sh;
  } cases[] = {
      {"same size", -2, -1, 6, 5, 0, 0, 6, 5},
      {"same size, part of the picture", 3, 1, 4, 4, 2, 1, 4, 4},
      {"enlarged", -3, 1, 13, 9, 0, 0, 6, 5},
      {"reduced", -1, 6, 4, 3, 0, 0, 6, 5},
      {"enlarged part of the picture", 0, -2, 11, 12, 1, 1, 3, 4},
  };
  // Keyed white in one corner, a mask running from black to light grey.
  auto src = Pattern(6, 5);
  // Two corners become exact white, which the key leaves out, so keyed pixels also cross the clip.
  src->Pixels().Set(0, 0, 0xFFFFFFFFu);
  src->Pixels().Set(5, 4, 0xFFFFFFFFu);
  src->Transparent = 1;
  fw::Picture* mask = src->Mask(true);
  for (int y = 0; y < 5; ++y) {
    // Red stays 0 while green and blue rise with x and y, so the mask's grey and the coverage
    // differ from pixel to pixel.
    for (int x = 0; x < 6; ++x) mask->Pixels().Set(x, y, 0xFF000000u | fw::RGB(0, 40 * x, 50 * y));
  }
  // A background with a different colour in every pixel, so a stray write anywhere shows up.
  auto background = [] {
    fw::PixelBuffer frame(30, 24, 0);
    for (int y = 0; y < 24; ++y) {
      for (int x = 0; x < 30; ++x) frame.Set(x, y, 0xFF000000u | fw::RGB(8 * x, 9 * y, 150));
    }
    return frame;
  };
  const fw::Point origin{6, 5};
  const fw::Rect clip{1, 2, 9, 6};  // surface coordinates
  // The clip is given in surface coordinates; shifting it by the origin (6, 5) gives buffer
  // rectangle {7, 7, 9, 6}.
  const fw::Rect on_buffer{origin.x + clip.x, origin.y + clip.y, clip.w, clip.h};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fw::PixelBuffer whole = background();
    // The reference draw is on a surface at the buffer's own origin with no clip, shifted by the
    // origin by hand so both draws land in the same buffer pixels.
    fw::Graphics(whole, {0, 0}, whole.Bounds())
        .DrawPicture(src.get(), c.x + origin.x, c.y + origin.y, c.w, c.h, c.sx, c.sy, c.sw, c.sh);
    fw::PixelBuffer clipped = background();
    fw::Graphics g(clipped, origin, {origin.x, origin.y, 14, 11});
    g.SetClip(clip);
    g.DrawPicture(src.get(), c.x, c.y, c.w, c.h, c.sx, c.sy, c.sw, c.sh);
    fw::PixelBuffer expected = background();
    for (int y = on_buffer.y; y < on_buffer.Bottom(); ++y) {
      for (int x = on_buffer.x; x < on_buffer.Right(); ++x) expected.Set(x, y, whole.At(x, y));
    }
    // Each case must reach beyond the clip, or matching the expected pixels would prove nothing
    // about clipping.
    EXPECT_FALSE(SamePixels(whole, expected)) << "the clip cuts the draw";
    EXPECT_TRUE(SamePixels(clipped, expected));
  }
}

TEST(DrawPicture, APictureDrawnIntoACanvasSurfaceStaysInsideTheCanvas) {
  fw::PixelBuffer frame(40, 30, 0xFF000000u);
  // A surface at origin (10, 10), 15x12 pixels: buffer columns 10 to 24 and rows 10 to 21.
  fw::Graphics canvas(frame, {10, 10}, {10, 10, 15, 12});
  auto src = Filled(30, 30, 0xABCDEF);
  // At -5, -5 the 30x30 picture would cover buffer 5 to 34 on both axes; only the part inside the
  // canvas may change.
  canvas.DrawPicture(src, -5, -5);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      bool inside = x >= 10 && x < 25 && y >= 10 && y < 22;
      ASSERT_TRUE(PixelIs(frame, x, y, inside ? 0xABCDEF : 0x000000));
    }
  }
}

}  // namespace
