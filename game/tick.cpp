// The game tick: Timer1's Action. Erases ball and paddle, moves the paddle to
// the pointer, turns the ball at the field's edges, counts a lost ball, hands
// the ball to the collision rules in their zones, moves it and draws both.
//
// A tick left running after a game over moves the ball and counts lost balls
// without bound, so every sum here is done in Int32 that wraps (AddWrap)
// instead of overflowing, and the lost-ball count stops at the largest Int32.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "editions/edition.h"
#include "game/fenster1.h"
#include "widgets/int32.h"

namespace quarrix {

namespace {

constexpr std::int32_t kPaddleOffset = 70;  // window x of the field (20) + half a paddle (50)
constexpr std::int32_t kPaddleMax = 500;    // field width 600 - paddle width 100
constexpr std::int32_t kTopEdge = 2;
constexpr std::int32_t kRightEdge = 570;  // field width 600 - ball width 30
constexpr std::int32_t kLeftEdge = 0;
constexpr std::int32_t kBallsPerGame = 4;
constexpr std::int32_t kStepAfterLostBall = -4;
constexpr std::int32_t kBrickZoneEnd = 175;
constexpr std::int32_t kObstacleZoneTop = 400;
constexpr std::int32_t kObstacleZoneBottom = 425;
constexpr std::int32_t kBallSize = 30;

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
  // 1-2. Erase ball and paddle.
  ballweg();
  mausweg();

  // 3. The paddle follows the global pointer, wherever it is.
  const std::int64_t pointer =
      std::int64_t{fw::System::MouseX()} - std::int64_t{::Fenster1()->Left()} - kPaddleOffset;
  mausx = static_cast<std::int32_t>(std::clamp<std::int64_t>(pointer, 0, kPaddleMax));

  auto edge_note = [this] {
    auto& player = FindAs<fw::NotePlayer>("NotePlayer1");
    player.PlayNote(60, 0);
    player.Instrument = 14;
    player.PlayNote(60, 127);
  };

  // 4. Top edge: the ball turns down with step 2.
  if (AddWrap(bally, s) < kTopEdge) {
    s = 2;
    edge_note();
  }
  // 5. Right edge.
  if (AddWrap(ballx, w) > kRightEdge) {
    w = NegWrap(w);
    edge_note();
  }
  // 6. Left edge, with w as the right edge left it.
  if (AddWrap(ballx, w) < kLeftEdge) {
    w = NegWrap(w);
    edge_note();
  }

  // 7. Bottom line: a lost ball.
  if (AddWrap(bally, s) > Edition::kBottomLine) {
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
    auto& player = FindAs<fw::NotePlayer>("NotePlayer1");
    player.PlayNote(50, 0);
    player.Instrument = 14;
    player.PlayNote(50, 127);
  }

  // 8. Brick zone.
  if (bally < kBrickZoneEnd) auswertung();
  // 9. Obstacle zone; bally is read again after a possible level-up.
  if (level > 0 && bally < kObstacleZoneBottom && kObstacleZoneTop < bally) auswertung();
  // 10. Paddle band: a falling ball whose bottom is at the paddle.
  if (s > 0 &&
      vonbis(AddWrap(bally, kBallSize), Edition::kPaddleBandTop, Edition::kPaddleBandBottom)) {
    auswertung_maus();
  }

  // 11. Move the ball by its steps.
  bally = AddWrap(bally, s);
  ballx = AddWrap(ballx, w);

  // 12. Draw ball and paddle at their new places.
  ballhin();
  maushin();
}

}  // namespace quarrix
