// The collision rules: the inclusive range test, the bricks and obstacles, and
// the paddle. They change the steps s and w, the score, the brick rows and the
// field image; the game tick moves the ball after they return.
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

#include "game/fenster1.h"
#include "game/rules.h"
#include "widgets/int32.h"

namespace quarrix {

namespace {

// Knocks out the brick of one row under ball centre c. A hit from below gives
// the step 2 + level (level read after the score routine has run), a hit from
// above -2.
void BrickLoop(Fenster1& win, const BrickRow& row, std::int32_t c, bool from_below) {
  for (int i = 0; i < kBricksPerRow; ++i) {
    std::vector<std::int32_t>& slots = win.*row.slots;
    const std::int64_t left = slots[i];
    if (!(left > 0 && left <= c && c <= left + kBrickWidth)) continue;
    const std::int32_t a = slots[i];
    fw::NotNil(win.p1, "picture p1");
    fw::NotNil(win.p, "picture p")
        .Graphics()
        .DrawPicture(win.p1, a, row.top, kBrickWidth, kBrickHeight, a, row.top, kBrickWidth,
                     kBrickHeight);
    win.FindAs<fw::RectControl>("feld").RefreshRect(a, row.top, kBrickWidth, kBrickHeight, true);
    slots[i] = 0;
    win.z = AddWrap(win.z, row.points);
    win.Zahler(win.z);
    win.s = from_below ? AddWrap(2, win.level) : -2;
  }
}

}  // namespace

bool Fenster1::vonbis(std::int32_t v, std::int32_t lo, std::int32_t hi) {
  std::int32_t clamped = v;
  if (clamped < lo) clamped = lo;
  if (clamped > hi) clamped = hi;
  return clamped == v;
}

void Fenster1::auswertung() {
  const std::int32_t c = AddWrap(ballx, kBallHalf);

  // Both passes test the rows from the lowest up.
  if (s < 0) {
    for (auto row = std::rbegin(kBrickRows); row != std::rend(kBrickRows); ++row) {
      if (vonbis(bally, row->top, row->top + kBrickHeight)) BrickLoop(*this, *row, c, true);
    }
    const std::span<const std::int32_t> obstacles = ObstacleLefts(level);
    if (!obstacles.empty() && vonbis(bally, kObstacleTop, kObstacleBandBottom)) {
      for (const std::int32_t left : obstacles) {
        if (left <= c && c <= left + kObstacleWidth) {
          s = kTurnDownStep;
          Sound(*this, kEdgeNote);
        }
      }
    }
  }

  if (s > 0) {
    for (auto row = std::rbegin(kBrickRows); row != std::rend(kBrickRows); ++row) {
      if (vonbis(AddWrap(bally, kBallSize), row->top, row->top + kBrickHeight)) {
        BrickLoop(*this, *row, c, false);
      }
    }
  }
}

void Fenster1::auswertung_maus() {
  const std::int32_t c = AddWrap(ballx, kBallHalf);
  if (mausx < c && std::int64_t{c} < std::int64_t{mausx} + kPaddleWidth) {
    s = -5;
    w = TruncToInt32((static_cast<double>(c) - mausx - kPaddleHalf) / 12.0);
    Sound(*this, kPaddleNote);
  }
}

}  // namespace quarrix
