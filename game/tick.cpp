// The game tick: Timer1's Action. Erases ball and paddle, moves the paddle to
// the pointer, turns the ball at the field's edges, counts a lost ball, hands
// the ball to the collision rules in their zones, moves it and draws both.
// Every test reads what the tests before it in the same tick left.
//
// A tick left running after a game over moves the ball and counts lost balls
// without bound, so every sum here is done in Int32 that wraps (AddWrap)
// instead of overflowing, and the lost-ball count stops at the largest Int32.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "editions/edition.h"
#include "game/fenster1.h"
#include "game/rules.h"
#include "widgets/int32.h"

namespace quarrix {

namespace {

// The pointer's window x less this is the paddle's left x: the paddle's centre
// comes under the pointer.
constexpr std::int32_t kPaddleOffset = kFieldLeft + kPaddleHalf;
constexpr std::int32_t kStepAfterLostBall = -4;

// -v in wrapping Int32: the negation of the smallest Int32 is itself.
constexpr std::int32_t NegWrap(std::int32_t v) {
  return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(v));
}

// One more lost ball; the count stays at the largest Int32 once it gets there,
// so it never turns into a small or negative count of a running game.
constexpr std::int32_t CountOn(std::int32_t n) {
  return n == std::numeric_limits<std::int32_t>::max() ? n : n + 1;
}

}  // namespace

void Fenster1::Timer1_Action() {
  // Erase ball and paddle at their old places.
  ballweg();
  mausweg();

  // The paddle follows the global pointer, wherever it is.
  const std::int64_t pointer =
      std::int64_t{fw::System::MouseX()} - std::int64_t{::Fenster1()->Left()} - kPaddleOffset;
  mausx = static_cast<std::int32_t>(std::clamp<std::int64_t>(pointer, 0, kPaddleMax));

  // Top edge: the ball turns down, whatever its step was.
  if (AddWrap(bally, s) < kTopEdge) {
    s = kTurnDownStep;
    Sound(*this, kEdgeNote);
  }
  // Right edge.
  if (AddWrap(ballx, w) > kRightEdge) {
    w = NegWrap(w);
    Sound(*this, kEdgeNote);
  }
  // Left edge, with w as the right edge left it.
  if (AddWrap(ballx, w) < kLeftEdge) {
    w = NegWrap(w);
    Sound(*this, kEdgeNote);
  }

  // Bottom line: a lost ball.
  if (AddWrap(bally, s) > Edition.kBottomLine) {
    ballzahl = CountOn(ballzahl);
    if (ballzahl < kBallsPerGame) {
      // The next ball comes into play: its reserve ball goes.
      FindAs<fw::RectControl>("noch", ballzahl).SetVisible(false);
      start = 1;
      FindAs<fw::Timer>("Timer1").SetEnabled(false);
      w = 0;
      s = kStepAfterLostBall;
    }
    if (ballzahl == kBallsPerGame) {
      // Game over.
      start = 3;
      FindAs<fw::Timer>("Timer1").SetEnabled(false);
      level = 0;
    }
    Sound(*this, kLostBallNote);
  }

  // Brick zone.
  if (bally < kBrickZoneEnd) auswertung();
  // Obstacle zone, strictly inside the obstacle band; the level is read after
  // a game over may have reset it, and bally after a level-up in the brick
  // zone may have moved the ball out of this zone.
  if (!ObstacleLefts(level).empty() && bally < kObstacleBandBottom && kObstacleTop < bally) {
    auswertung();
  }
  // Paddle band: a falling ball whose bottom is at the paddle.
  if (s > 0 &&
      vonbis(AddWrap(bally, kBallSize), Edition.kPaddleBandTop, Edition.kPaddleBandBottom)) {
    auswertung_maus();
  }

  // Move the ball by its steps.
  bally = AddWrap(bally, s);
  ballx = AddWrap(ballx, w);

  // Draw ball and paddle at their new places.
  ballhin();
  maushin();
}

}  // namespace quarrix
