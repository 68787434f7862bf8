// The compact edition's lines: the ball rests at 625 on the paddle at 655, the
// click lifts it to 600, a ball is lost past 640, and the paddle is tested
// while the ball's bottom is in 655..665.
#include <gtest/gtest.h>

#include "game/play_support.h"

namespace quarrix::test {
namespace {

TEST(CompactBallLines, TheBallRestsAt625OnThePaddleAt655AndTheClickLiftsItTo600) {
  Harness h;
  EXPECT_EQ(h.W().mausy, 655);
  PressNeu(h);
  h.MoveToField(300, 300);
  EXPECT_EQ(h.W().bally, 625);
  ExpectBallAt(h, 285, 625);
  ExpectPaddleAt(h, 250, 655);
  // The paddle covers y 655 to 679.
  const auto& maus = *h.W().maus;
  EXPECT_EQ(maus.Height(), 25);
  h.Press();
  EXPECT_EQ(h.W().bally, 600);
  h.Update();
  ExpectBallAt(h, 285, 600);
  ExpectNoBallAt(h, 285, 625);
  OnePeriod(h);
  EXPECT_EQ(h.W().bally, 595);
}

TEST(CompactBallLines, ABallWithStep5IsLostFrom636ButNotFrom635) {
  struct {
    int y;
    bool lost;
  } cases[] = {{635, false}, {636, true}};
  Harness h;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y);
    NewGame(h);
    PointerForPaddle(h, 400);
    SetBall(h, 10, c.y, 0, 5);
    Tick(h);
    EXPECT_EQ(h.W().ballzahl, c.lost ? 1 : 0);
  }
}

TEST(CompactBallLines, ThePaddleIsTestedAtBallBottoms655To665) {
  struct {
    int bottom;
    bool tested;
  } cases[] = {{654, false}, {655, true}, {665, true}, {666, false}};
  Harness h;
  for (const auto& c : cases) ExpectPaddleTestedAt(h, c.bottom, c.tested);
}

}  // namespace
}  // namespace quarrix::test
