// The field image: a rebuild brings back every brick and the level's
// obstacles, in the rows, in p and on screen; the sprites are erased with what
// p holds under them, and only the field's own pixels ever change.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "editions/edition.h"
#include "game/pixel_match.h"
#include "game/play_support.h"
#include "harness/harness.h"
#include "resources/pictures.h"

namespace quarrix::test {
namespace {

struct RowLayout {
  const char* name;
  std::vector<std::int32_t> Fenster1::*slots;
  std::shared_ptr<fw::Picture> Fenster1::*tile;
  int top;
  int first_left;  // brick i at first_left + 107 i
};
const RowLayout kRows[] = {{"rt", &Fenster1::rt, &Fenster1::rt1, 5, 9},
                           {"gn", &Fenster1::gn, &Fenster1::gn1, 40, 61},
                           {"bl", &Fenster1::bl, &Fenster1::bl1, 75, 9},
                           {"ge", &Fenster1::ge, &Fenster1::ge1, 110, 61},
                           {"li", &Fenster1::li, &Fenster1::li1, 145, 9}};

std::vector<std::int32_t> FullRow(int first_left) {
  std::vector<std::int32_t> row(6, 0);
  for (int i = 0; i < 5; ++i) row[i] = first_left + 107 * i;
  return row;
}

// The obstacles that stand at `level`, as top-left corners.
std::vector<fw::Point> ObstaclesAt(std::int32_t level) {
  if (level <= 0) return {};
  if (Edition.kSingleObstacle || level == 1) return {{250, 400}};
  return {{100, 400}, {400, 400}};
}

class FieldTest : public ::testing::Test {
 protected:
  Fenster1& W() { return h.W(); }

  // Every brick of every row, in p and on screen.
  void ExpectAllBricks() {
    h.Update();
    for (const auto& row : kRows) {
      SCOPED_TRACE(row.name);
      EXPECT_EQ(W().*row.slots, FullRow(row.first_left));
      const fw::Picture& tile = *(W().*row.tile);
      for (int i = 0; i < 5; ++i) {
        const int left = row.first_left + 107 * i;
        const auto want = [&](int x, int y) { return tile.PixelColor(x - left, y - row.top); };
        const fw::Rect brick{left, row.top, 100, 30};
        EXPECT_TRUE(RegionMatches("brick in p", brick, PictureAt(*W().p), want)) << "brick " << i;
        EXPECT_TRUE(RegionMatches("brick on screen", brick, FieldAt(W()), want)) << "brick " << i;
      }
    }
  }

  // The obstacle band of p and of the screen: the background with exactly the
  // obstacles of `level` over it, white parts letting the background through.
  void ExpectObstaclesOf(std::int32_t level) {
    auto back = hintergrund();
    auto block = hinternis();
    ASSERT_TRUE(back && block);
    const auto want = [&](int x, int y) {
      fw::Color c = back->PixelColor(x, y);
      for (fw::Point o : ObstaclesAt(level)) {
        fw::Color b = block->PixelColor(x - o.x, y - o.y);
        if (x >= o.x && y >= o.y && x < o.x + block->Width() && y < o.y + block->Height() &&
            b != 0xFFFFFF) {
          c = b;
        }
      }
      return c;
    };
    const fw::Rect band{0, 390, Edition.kFieldWidth, block->Height() + 20};
    h.Update();
    EXPECT_TRUE(RegionMatches("obstacles in p", band, PictureAt(*W().p), want));
    EXPECT_TRUE(RegionMatches("obstacles on screen", band, FieldAt(W()), want));
  }

  Harness h;
};

TEST_F(FieldTest, RebuildBringsBackEveryBrickInTheRowsAndInTheImage) {
  W().steine();
  // Knock out a few bricks the way the game does: slot to 0, background into p.
  const std::pair<int, int> gone[] = {{0, 0}, {2, 3}, {4, 4}, {1, 2}};  // (row, brick)
  for (auto [row, i] : gone) {
    const auto& r = kRows[row];
    (W().*r.slots)[i] = 0;
    W().p->Graphics().DrawPicture(W().p1, r.first_left + 107 * i, r.top, 100, 30,
                                  r.first_left + 107 * i, r.top, 100, 30);
  }
  W().steine();
  ExpectAllBricks();
}

TEST_F(FieldTest, RebuildDrawsTheObstaclesOfTheLevelAndShowsThemAtOnce) {
  W().steine();  // p is the backdrop from here on
  for (std::int32_t level : {0, 1, 2, 3, 39, 1, 0}) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    W().level = level;
    W().steine();
    ExpectObstaclesOf(level);
  }
}

struct SpriteCase {
  const char* what;
  bool paddle;
  std::int32_t x, y;
  std::int32_t level;
};

// Puts the case's sprite at its place and draws it.
void DrawSprite(Fenster1& win, const SpriteCase& c) {
  if (c.paddle) {
    win.mausx = c.x;
    win.mausy = c.y;
    win.maushin();
  } else {
    win.ballx = c.x;
    win.bally = c.y;
    win.ballhin();
  }
}

TEST_F(FieldTest, ErasingASpriteRestoresTheBrickOrObstacleUnderIt) {
  const SpriteCase cases[] = {
      {"ball over blue brick 1", false, 140, 75, 1},
      {"ball over the obstacle", false, 260, 398, 1},
      {"paddle over the lilac and yellow rows", true, 100, 130, 1},
      {"paddle over the obstacle", true, 240, 405, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    W().level = c.level;
    W().steine();
    h.Update();
    const fw::Picture& sprite = c.paddle ? *W().maus : *W().ball;
    const fw::Rect box{c.x, c.y, sprite.Width(), sprite.Height()};
    DrawSprite(W(), c);
    h.Update();
    EXPECT_FALSE(RegionMatches("sprite drawn", box, FieldAt(W()), PictureAt(*W().p)))
        << "drawing the sprite changed nothing on screen";
    c.paddle ? W().mausweg() : W().ballweg();
    h.Update();
    EXPECT_TRUE(RegionMatches("after erasing", box, FieldAt(W()), PictureAt(*W().p)));
  }
}

TEST_F(FieldTest, ASpriteBoxPartlyOutsideTheFieldChangesOnlyTheField) {
  const SpriteCase cases[] = {
      {"ball over the bottom left corner", false, -10, Edition.kFieldHeight - 15, 0},
      {"ball past the bottom line", false, 280, Edition.kFieldHeight + 5, 0},
      {"ball over the top right corner", false, Edition.kFieldWidth - 12, -20, 0},
      {"paddle past the right side", true, Edition.kFieldWidth - 50, 300, 0},
      {"ball at the far ends of Int32", false, INT32_MAX - 5, INT32_MIN + 3, 0},
      {"paddle at the far ends of Int32", true, INT32_MIN + 7, INT32_MAX - 2, 0},
  };
  W().steine();
  h.Update();
  const fw::PixelBuffer before = W().FrameBuffer();
  const fw::Rect field{20, 20, Edition.kFieldWidth, Edition.kFieldHeight};  // window coordinates
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DrawSprite(W(), c);
    h.Update();
    EXPECT_TRUE(BuffersMatchOutside("outside the field", W().FrameBuffer(), before, field));
    c.paddle ? W().mausweg() : W().ballweg();
    h.Update();
    EXPECT_TRUE(BuffersMatchOutside("window after erasing", W().FrameBuffer(), before));
  }
}

}  // namespace
}  // namespace quarrix::test
