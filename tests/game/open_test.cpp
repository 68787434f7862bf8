// The window as it opens: the opening values of the game state, the two field
// images, the framed brick tiles and the sprites, and a field that shows only
// its background.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "editions/edition.h"
#include "game/pixel_match.h"
#include "game/play_support.h"
#include "harness/harness.h"
#include "resources/pictures.h"

namespace quarrix::test {
namespace {

// The same frame brown that the layout tests check on the legend tiles.
constexpr fw::Color kFrameBrown = 0x663300;

// The area in which `source`, drawn at (0, 0), covers a picture of w x h.
fw::Rect Covered(const fw::Picture& source, int w, int h) {
  // Clips to the smaller picture on each axis. A 640-wide source checked against a 600-wide target
  // gives a width of 600, while a smaller source leaves the rest of the target unchecked.
  return {0, 0, std::min(source.Width(), w), std::min(source.Height(), h)};
}

// s starts at -1 and mausy at the edition's paddle line; every other listed value starts at 0,
// except mausx at 200.
TEST(OpenTest, TheWindowOpensWithNoGameAndTheOpeningValues) {
  Harness h;
  auto& w = h.W();
  const struct {
    const char* name;
    std::int32_t actual, expected;
  } values[] = {
      {"start", w.start, 0},
      {"mausx", w.mausx, 200},
      {"mausy", w.mausy, Edition.kPaddleLine},
      {"ballx", w.ballx, 0},
      {"bally", w.bally, 0},
      {"s", w.s, -1},
      {"w", w.w, 0},
      {"ballzahl", w.ballzahl, 0},
      {"z", w.z, 0},
      {"level", w.level, 0},
      {"qq", w.qq, 0},
  };
  for (const auto& v : values) EXPECT_EQ(v.actual, v.expected) << v.name;
  EXPECT_FALSE(TimerOn(h));
  // Each of the five brick rows starts as six zeros.
  for (const auto* row : {&w.rt, &w.gn, &w.bl, &w.ge, &w.li}) {
    EXPECT_EQ(*row, std::vector<std::int32_t>(6, 0));
  }
}

TEST(OpenTest, PaddleLineIsTheEditionsLine) {
  Harness h;
  // In an edition that derives the paddle line from the window height, mausy must also equal
  // Height - 75. In every edition it must equal kPaddleLine.
  if constexpr (Edition.kPaddleLineFromWindowHeight) {
    EXPECT_EQ(h.W().mausy, h.W().Height - 75);
  }
  EXPECT_EQ(h.W().mausy, Edition.kPaddleLine);
}

TEST(OpenTest, BothFieldImagesHoldTheBackgroundAndAreSeparatePictures) {
  Harness h;
  auto& w = h.W();
  ASSERT_TRUE(w.p && w.p1);
  // p and p1 must be distinct objects, not two handles to one picture.
  EXPECT_NE(w.p.get(), w.p1.get());
  for (const auto* pic : {w.p.get(), w.p1.get()}) {
    EXPECT_EQ(pic->Width(), Edition.kFieldWidth);
    EXPECT_EQ(pic->Height(), Edition.kFieldHeight);
  }
  const fw::Rect field{0, 0, Edition.kFieldWidth, Edition.kFieldHeight};
  EXPECT_TRUE(RegionMatches("p against p1", field, PictureAt(*w.p), PictureAt(*w.p1)));
  auto back = hintergrund();
  ASSERT_TRUE(back);
  EXPECT_TRUE(RegionMatches("p against hintergrund",
                            Covered(*back, Edition.kFieldWidth, Edition.kFieldHeight),
                            PictureAt(*w.p), PictureAt(*back)));

  // Drawing into p leaves p1 as it was.
  w.p->Graphics().ForeColor = 0x123456;
  // After a 40 x 40 square is drawn into p, p1 must still match the background there, so the two
  // pictures do not share pixels.
  w.p->Graphics().FillRect(0, 0, 40, 40);
  EXPECT_TRUE(
      RegionMatches("p1 after drawing into p", {0, 0, 40, 40}, PictureAt(*w.p1), PictureAt(*back)));
}

TEST(OpenTest, EachBrickTileIsItsBrickPictureFramedInBrown) {
  Harness h;
  auto& w = h.W();
  const struct {
    const char* name;
    std::shared_ptr<fw::Picture> tile, brick;
  } tiles[] = {{"rt1", w.rt1, r1()},
               {"gn1", w.gn1, g1()},
               {"bl1", w.bl1, b1()},
               {"ge1", w.ge1, e1()},
               {"li1", w.li1, l1()}};
  for (const auto& t : tiles) {
    SCOPED_TRACE(t.name);
    ASSERT_TRUE(t.tile && t.brick);
    ASSERT_EQ(t.tile->Width(), 100);
    ASSERT_EQ(t.tile->Height(), 30);
    const auto brown = [](int, int) { return kFrameBrown; };
    EXPECT_TRUE(RegionMatches("top edge", {0, 0, 100, 1}, PictureAt(*t.tile), brown));
    EXPECT_TRUE(RegionMatches("bottom edge", {0, 29, 100, 1}, PictureAt(*t.tile), brown));
    EXPECT_TRUE(RegionMatches("left edge", {0, 0, 1, 30}, PictureAt(*t.tile), brown));
    EXPECT_TRUE(RegionMatches("right edge", {99, 0, 1, 30}, PictureAt(*t.tile), brown));
    // With a 100 x 30 brick the inside is {1, 1, 98, 28}, the area within the 1-px frame; a
    // smaller brick shrinks it to the part the brick covers.
    const fw::Rect inside = fw::Rect{1, 1, 98, 28}.Intersect(Covered(*t.brick, 100, 30));
    EXPECT_TRUE(RegionMatches("inside", inside, PictureAt(*t.tile), PictureAt(*t.brick)));
  }
}

TEST(OpenTest, BallAndPaddleAreWhiteTransparentCopiesOfTheirPictures) {
  Harness h;
  auto& w = h.W();
  const struct {
    const char* name;
    std::shared_ptr<fw::Picture> sprite, source;
    int width, height;
  } sprites[] = {{"ball", w.ball, ball2(), 30, 30}, {"maus", w.maus, maus2(), 100, 25}};
  for (const auto& s : sprites) {
    SCOPED_TRACE(s.name);
    ASSERT_TRUE(s.sprite && s.source);
    EXPECT_EQ(s.sprite->Width(), s.width);
    EXPECT_EQ(s.sprite->Height(), s.height);
    // Only the sprites are expected to have Transparent set to 1.
    EXPECT_EQ(s.sprite->Transparent, 1);
    EXPECT_TRUE(RegionMatches("content", Covered(*s.source, s.width, s.height),
                              PictureAt(*s.sprite), PictureAt(*s.source)));
  }
}

TEST(OpenTest, TheFieldShowsOnlyItsBackground) {
  Harness h;
  auto back = hintergrund();
  ASSERT_TRUE(back);
  // Field pixels are read only after Update has drawn the window.
  h.Update();
  EXPECT_TRUE(RegionMatches("field", Covered(*back, Edition.kFieldWidth, Edition.kFieldHeight),
                            FieldAt(h.W()), PictureAt(*back)));
}

}  // namespace
}  // namespace quarrix::test
