// The full edition's lines: the ball rests and is launched at 818 over the
// paddle at 850, a ball is lost past 868, and the paddle is tested while the
// ball's bottom is in 850..860.
#include <gtest/gtest.h>

#include "game/play_support.h"

namespace quarrix::test {
namespace {

TEST(FullBallLines, TheBallRestsAndIsLaunchedAt818AboveThePaddleAt850) {
  Harness h;
  EXPECT_EQ(h.W().mausy, 850);
  PressNeu(h);
  h.MoveToField(300, 300);
  EXPECT_EQ(h.W().bally, 818);
  ExpectBallAt(h, 285, 818);
  ExpectPaddleAt(h, 250, 850);
  h.Press();
  EXPECT_EQ(h.W().bally, 818);
  OnePeriod(h);
  EXPECT_EQ(h.W().bally, 813);
}

TEST(FullBallLines, ABallIsLostWhenItsNextStepPasses868) {
  struct {
    int y, s;
    bool lost;
    int after;
  } cases[] = {
      {866, 2, false, 868}, {868, 2, true, 864}, {864, 5, true, 860}, {863, 5, false, 868}};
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

TEST(FullBallLines, ThePaddleIsTestedAtBallBottoms850To860) {
  struct {
    int bottom;
    bool tested;
  } cases[] = {{849, false}, {850, true}, {860, true}, {861, false}};
  Harness h;
  for (const auto& c : cases) ExpectPaddleTestedAt(h, c.bottom, c.tested);
}

}  // namespace
}  // namespace quarrix::test
