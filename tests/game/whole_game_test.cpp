// One whole game, played through the harness as a player does: NEU, the
// pointer over the field, the launching click, the paddle steered under the
// ball, a cleared field and its level-up, and four lost balls to the game over.
// The ball is aimed at the last bricks of the field by setting its position
// between two ticks, so that clearing the field does not depend on where the
// paddle sends it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/play_support.h"

namespace quarrix::test {
namespace {

class WholeGame : public ::testing::Test {
 protected:
  // Runs the game tick, steering the paddle so that its middle meets the
  // ball's centre, until `done` holds; false if it never does.
  template <class Done>
  bool PlaySteering(Done done, int max_ticks = 20000) {
    for (int i = 0; i < max_ticks; ++i) {
      if (done()) return true;
      h.MoveToField(std::clamp(h.W().ballx + 15, 0, 599), 400);
      Advance();
    }
    return done();
  }
  // Runs the game tick with the paddle held at the far right until the state
  // leaves 2 (in play).
  bool PlayAway(int max_ticks = 5000) {
    h.MoveToField(590, 400);
    for (int i = 0; i < max_ticks && h.W().start == 2; ++i) Advance();
    return h.W().start != 2;
  }
  void Advance() {
    OnePeriod(h);
    auto n = h.TakeNotes();
    notes.insert(notes.end(), n.begin(), n.end());
  }
  int Count(fw::HeadlessBackend::Note n) const {
    return static_cast<int>(std::count(notes.begin(), notes.end(), n));
  }
  void Launch(int fx) {
    h.MoveToField(fx, 400);
    EXPECT_EQ(h.W().bally, Edition.kRestingLine);
    h.Press();
    h.Release();
    EXPECT_EQ(h.W().start, 2);
    EXPECT_TRUE(TimerOn(h));
  }

  Harness h;
  std::vector<fw::HeadlessBackend::Note> notes;
};

TEST_F(WholeGame, FromNeuThroughAClearedFieldAndItsLevelUpToTheFourthLostBall) {
  auto& win = h.W();
  PressNeu(h);
  ASSERT_EQ(win.start, 1);
  EXPECT_EQ(Display(h), "0000");
  EXPECT_EQ(Reserves(h), "0111");
  EXPECT_EQ(BrickCount(h), 25);

  // The paddle under the ball sends it straight up the middle column, again
  // and again: the five bricks under x 300 fall, lowest first.
  Launch(300);
  ASSERT_TRUE(PlaySteering([&] { return BrickCount(h) == 20; }));
  EXPECT_EQ(win.ballzahl, 0);
  EXPECT_EQ(win.li[2] + win.ge[2] + win.bl[2] + win.gn[2] + win.rt[2], 0);
  EXPECT_EQ(win.z, 1 + 5 + 10 + 15 + 20);
  EXPECT_EQ(Display(h), "0051");
  EXPECT_EQ(Count({14, 62, 127}), 4);  // a paddle return between two bricks

  // The other bricks, row by row from the bottom: the ball is set rising under
  // each and the tick knocks it out.
  struct Row {
    std::vector<std::int32_t>* slots;
    int points;
  };
  const Row rows[] = {{&win.li, 1}, {&win.ge, 5}, {&win.bl, 10}, {&win.gn, 15}, {&win.rt, 20}};
  for (const auto& row : rows) {
    for (int i = 0; i < 5 && win.level == 0; ++i) {
      const std::int32_t left = (*row.slots)[i];
      if (left == 0) continue;
      SCOPED_TRACE(testing::Message() << "brick at " << left);
      const std::int32_t z = win.z;
      SetBall(h, left + 50 - 15, 200, 0, -5);
      for (int t = 0; t < 100 && win.s < 0 && TimerOn(h); ++t) Advance();
      EXPECT_EQ(win.z, z + row.points);
      if (win.level == 0) {
        EXPECT_EQ((*row.slots)[i], 0);
      }
    }
  }

  // The last brick brought 255 points: level 1, a full field, the ball on the
  // paddle and the tick stopped; the tick still moved the ball from 500.
  EXPECT_EQ(win.z, 255);
  EXPECT_EQ(Display(h), "0255");
  EXPECT_EQ(win.level, 1);
  EXPECT_EQ(win.start, 1);
  EXPECT_FALSE(TimerOn(h));
  EXPECT_EQ(BrickCount(h), 25);
  EXPECT_EQ(win.bally, 500 + 3);
  EXPECT_EQ(win.s, 3);
  EXPECT_EQ(Reserves(h), "0111");
  EXPECT_EQ(Count({128, 62, 127}), 25);  // one score note per brick

  // Four balls lost with the paddle away from them. The first leaves the
  // paddle with the step of the last brick hit (falling); each later one
  // rises with step -4 up the left column and takes its lowest brick.
  const char* reserves[] = {"0011", "0001", "0000", "0000"};
  const std::int32_t scores[] = {255, 256, 261, 271};
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    Launch(100);
    EXPECT_EQ(win.s, k == 1 ? 3 : -4);
    ASSERT_TRUE(PlayAway());
    EXPECT_EQ(win.ballzahl, k);
    EXPECT_EQ(Reserves(h), reserves[k - 1]);
    EXPECT_EQ(win.z, scores[k - 1]);
    EXPECT_FALSE(TimerOn(h));
    if (k < 4) {
      EXPECT_EQ(win.start, 1);
      EXPECT_EQ(win.level, 1);
    }
  }
  EXPECT_EQ(win.start, 3);
  EXPECT_EQ(win.level, 0);
  EXPECT_EQ(Display(h), "0271");
  EXPECT_EQ(Count({14, 50, 127}), 4);    // lost-ball notes
  EXPECT_EQ(Count({128, 62, 127}), 28);  // score notes

  // A click does nothing now; leaving the field shows all four reserve balls.
  h.MoveToField(300, 400);
  h.Press();
  h.Release();
  EXPECT_EQ(win.start, 3);
  h.MoveTo(700, 300);
  EXPECT_EQ(Reserves(h), "1111");

  // NEU starts the next game at level 0.
  PressNeu(h);
  EXPECT_EQ(win.start, 1);
  EXPECT_EQ(win.level, 0);
  EXPECT_EQ(Display(h), "0000");
  EXPECT_EQ(Reserves(h), "0111");
}

}  // namespace
}  // namespace quarrix::test
