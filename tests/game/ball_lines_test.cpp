// Each edition's lines, from its numbers: the ball rests on the paddle and
// the click launches it from the launch line (the compact edition lifts it
// there first), a ball is lost when its next step passes the bottom line,
// and the paddle is tested while the ball's bottom is in the paddle band.
#include <gtest/gtest.h>

#include "game/edition_numbers.h"
#include "game/play_support.h"

namespace quarrix::test {
namespace {

constexpr int kPaddleLine = kThisEdition.paddle_line;
constexpr int kResting = kThisEdition.resting_line;
constexpr int kLaunch = kThisEdition.launch_line;
constexpr int kBottom = kThisEdition.bottom_line;

TEST(BallLines, TheBallRestsOnThePaddleAndTheClickLaunchesItFromTheLaunchLine) {
  Harness h;
  EXPECT_EQ(h.W().mausy, kPaddleLine);
  PressNeu(h);
  h.MoveToField(300, 300);
  EXPECT_EQ(h.W().bally, kResting);
  ExpectBallAt(h, 285, kResting);
  ExpectPaddleAt(h, 250, kPaddleLine);
  // The paddle covers the 25 lines from the paddle line down.
  EXPECT_EQ(h.W().maus->Height(), 25);
  h.Press();
  EXPECT_EQ(h.W().bally, kLaunch);
  h.Update();
  ExpectBallAt(h, 285, kLaunch);
  if (kLaunch != kResting) ExpectNoBallAt(h, 285, kResting);
  OnePeriod(h);
  EXPECT_EQ(h.W().bally, kLaunch - 5);
}

TEST(BallLines, ABallIsLostWhenItsNextStepPassesTheBottomLine) {
  // A lost ball turns back up by 4 in the same tick.
  struct {
    int y, s;
    bool lost;
    int after;
  } cases[] = {{kBottom - 2, 2, false, kBottom},
               {kBottom, 2, true, kBottom - 4},
               {kBottom - 4, 5, true, kBottom - 8},
               {kBottom - 5, 5, false, kBottom}};
  Harness h;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y);
    NewGame(h);
    PointerForPaddle(h, 400);
    SetBall(h, 10, c.y, 0, c.s);
    Tick(h);
    EXPECT_EQ(h.W().ballzahl, c.lost ? 1 : 0);
    EXPECT_EQ(h.W().bally, c.after);
  }
}

TEST(BallLines, ThePaddleIsTestedWhileTheBallsBottomIsInThePaddleBand) {
  const int top = kThisEdition.paddle_band_top, bottom = kThisEdition.paddle_band_bottom;
  struct {
    int bottom;
    bool tested;
  } cases[] = {{top - 1, false}, {top, true}, {bottom, true}, {bottom + 1, false}};
  Harness h;
  for (const auto& c : cases) ExpectPaddleTestedAt(h, c.bottom, c.tested);
}

}  // namespace
}  // namespace quarrix::test
