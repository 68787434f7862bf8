// The player's input through the harness: pointer moves, clicks, the NEU
// button and the space key, in each game state.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/edition_numbers.h"
#include "game/play_support.h"
#include "resources/pictures.h"

namespace quarrix::test {
namespace {

constexpr int kResting = kThisEdition.resting_line;
constexpr int kLaunch = kThisEdition.launch_line;
constexpr int kBottom = kThisEdition.bottom_line;

class InputTest : public ::testing::Test {
 protected:
  // NEU, then the pointer over the field at field x `fx`: the ball rests on the paddle.
  void NewGameWithPointerAt(int fx) {
    PressNeu(h);
    h.MoveToField(fx, 400);
  }
  void Launch(int fx) {
    NewGameWithPointerAt(fx);
    h.Press();
    h.Release();
  }
  // A launched ball, the last of the game, lost past the bottom line at
  // field x 10: the game is over, the paddle at x 400.
  void LoseTheLastBall() {
    Launch(300);
    h.W().ballzahl = 3;
    SetBall(h, 10, kBottom, 0, 2);
    PointerForPaddle(h, 400);
    OnePeriod(h);
    ASSERT_EQ(h.W().start, 3);
  }
  // Ticks until the state leaves `state`; false when it never does.
  bool TickWhileStateIs(int state, int max_ticks = 5000) {
    for (int i = 0; i < max_ticks; ++i) {
      if (h.W().start != state) return true;
      OnePeriod(h);
    }
    return h.W().start != state;
  }
  Harness h;
};

TEST_F(InputTest, ThePointerOverTheFieldMovesPaddleAndRestingBallInStateBallOnPaddle) {
  PressNeu(h);
  struct {
    int x;
    std::int32_t mausx, ballx;
  } cases[] = {
      {0, 0, 35},      {49, 0, 35},     {50, 0, 35},     {51, 1, 36},
      {300, 250, 285}, {549, 499, 534}, {550, 500, 535}, {599, 500, 535},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    h.MoveToField(c.x, 123);
    EXPECT_EQ(h.W().mausx, c.mausx);
    EXPECT_EQ(h.W().ballx, c.ballx);
    EXPECT_EQ(h.W().bally, kResting);
    EXPECT_EQ(h.W().start, 1);
    ExpectBallAt(h, c.ballx, kResting);
    ExpectPaddleAt(h, c.mausx, h.W().mausy);
  }
  // The ball is erased where it rested before.
  h.MoveToField(550, 123);
  h.MoveToField(50, 123);
  ExpectNoBallAt(h, 535, kResting);
}

TEST_F(InputTest, BeforeAnyGameAMoveDrawsThePaddleWhereItStandsAndNoBall) {
  ASSERT_EQ(h.W().start, 0);
  h.MoveToField(500, 400);
  EXPECT_EQ(h.W().mausx, 200);
  EXPECT_EQ(h.W().ballx, 0);
  EXPECT_EQ(h.W().bally, 0);
  ExpectPaddleAt(h, 200, h.W().mausy);
}

TEST_F(InputTest, TheClickLaunchesTheRestingBallFromTheLaunchLine) {
  NewGameWithPointerAt(300);
  EXPECT_FALSE(h.W().feld_MouseDown(300, 400));
  EXPECT_EQ(h.W().start, 2);
  EXPECT_TRUE(TimerOn(h));
  EXPECT_EQ(h.W().ballx, 285);
  EXPECT_EQ(h.W().bally, kLaunch);
  EXPECT_EQ(h.W().s, -5);
  EXPECT_EQ(h.W().w, 0);
  h.Update();
  ExpectBallAt(h, 285, kLaunch);
  OnePeriod(h);
  EXPECT_EQ(h.W().bally, kLaunch - 5);
  ExpectBallAt(h, 285, kLaunch - 5);
}

TEST_F(InputTest, AClickOutsideStateBallOnPaddleChangesNothing) {
  for (int state : {0, 2, 3}) {
    SCOPED_TRACE(state);
    Harness& g = h;
    g.W().start = state;
    SetBall(g, 100, 300, 2, 3);
    const bool timer = state == 2;
    Timer1(g).SetEnabled(timer);
    EXPECT_FALSE(g.W().feld_MouseDown(300, 400));
    g.ClickAt(20 + 300, 20 + 400);
    EXPECT_EQ(g.W().start, state);
    EXPECT_EQ(TimerOn(g), timer);
    EXPECT_EQ(g.W().ballx, 100);
    EXPECT_EQ(g.W().bally, 300);
    EXPECT_EQ(g.W().w, 2);
    EXPECT_EQ(g.W().s, 3);
  }
}

TEST_F(InputTest, SpaceBeforeTheFirstNeuRunsTheTickOnAFieldWithoutBricks) {
  ASSERT_EQ(h.W().start, 0);
  ASSERT_EQ(h.W().s, -1);
  PointerForPaddle(h, 500);  // the paddle waits far from the ball
  h.TakeNotes();
  EXPECT_FALSE(h.W().Event_KeyDown(" "));
  EXPECT_TRUE(TimerOn(h));
  EXPECT_EQ(h.W().qq, 1);

  OnePeriod(h);  // the first tick turns the ball at the top edge
  EXPECT_EQ(h.W().s, 2);
  EXPECT_EQ(h.W().bally, 2);
  EXPECT_EQ(h.W().ballx, 0);
  EXPECT_EQ(h.W().mausx, 500);
  EXPECT_EQ(Played(h), kEdgeNote);

  ASSERT_TRUE(TickWhileStateIs(0));  // it falls straight down and is lost
  EXPECT_EQ(h.W().start, 1);
  EXPECT_EQ(h.W().ballzahl, 1);
  EXPECT_EQ(Reserves(h), "1011");
  EXPECT_FALSE(TimerOn(h));
  EXPECT_EQ(h.W().ballx, 0);
  EXPECT_EQ(h.W().z, 0);
  EXPECT_EQ(Played(h), kLostBallNote);

  // The game goes on with a click on the empty field.
  h.MoveToField(300, 400);
  h.Press();
  EXPECT_EQ(h.W().start, 2);
  EXPECT_TRUE(TimerOn(h));
  EXPECT_EQ(h.W().s, -4);
}

TEST_F(InputTest, SpaceWhileTheBallRestsMovesItOffWithoutALaunch) {
  NewGameWithPointerAt(300);
  h.Key(" ");
  EXPECT_TRUE(TimerOn(h));
  OnePeriod(h);
  EXPECT_EQ(h.W().start, 1);
  EXPECT_EQ(h.W().bally, kResting - 5);
  EXPECT_EQ(h.W().ballx, 285);
  // A move puts it back on the paddle, and the tick moves it on from there.
  h.MoveToField(100, 400);
  EXPECT_EQ(h.W().bally, kResting);
  EXPECT_EQ(h.W().ballx, 85);
  OnePeriod(h);
  EXPECT_EQ(h.W().bally, kResting - 5);
  // A click still launches it.
  h.Press();
  EXPECT_EQ(h.W().start, 2);
  EXPECT_EQ(h.W().bally, kLaunch);
  EXPECT_TRUE(TimerOn(h));
}

TEST_F(InputTest, SpaceDuringPlayTogglesByWhatTheLastPressDidNotByTheTimer) {
  Launch(300);
  ASSERT_EQ(h.W().qq, 0);
  h.Key(" ");  // qq 0: "starts" the running tick
  EXPECT_TRUE(TimerOn(h));
  EXPECT_EQ(h.W().qq, 1);
  h.Key(" ");  // qq 1: pauses
  EXPECT_FALSE(TimerOn(h));
  EXPECT_EQ(h.W().qq, 0);

  // While paused: no tick, a click does nothing, a move only redraws the paddle.
  const std::int32_t x = h.W().ballx, y = h.W().bally, mausx = h.W().mausx;
  OnePeriod(h);
  h.MoveToField(500, 400);
  h.Press();
  h.Release();
  EXPECT_EQ(h.W().start, 2);
  EXPECT_FALSE(TimerOn(h));
  EXPECT_EQ(h.W().ballx, x);
  EXPECT_EQ(h.W().bally, y);
  EXPECT_EQ(h.W().mausx, mausx);
  ExpectPaddleAt(h, mausx, h.W().mausy);

  h.Key(" ");  // resumes
  EXPECT_TRUE(TimerOn(h));
  EXPECT_EQ(h.W().qq, 1);
  OnePeriod(h);
  EXPECT_NE(h.W().bally, y);

  // After a new game launched with qq 1 the first press pauses at once.
  Launch(300);
  EXPECT_TRUE(TimerOn(h));
  h.Key(" ");
  EXPECT_FALSE(TimerOn(h));
  EXPECT_EQ(h.W().qq, 0);
}

TEST_F(InputTest, OnlyTheSpaceKeyHasAnEffectAndNoKeyCountsAsHandled) {
  for (const char* key : {"a", "x", "\r", "  ", ""}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(h.W().Event_KeyDown(key));
    h.Key(key);
    EXPECT_FALSE(TimerOn(h));
    EXPECT_EQ(h.W().qq, 0);
  }
  EXPECT_FALSE(h.W().Event_KeyDown(" "));
  EXPECT_FALSE(h.W().Event_KeyDown(" "));
  EXPECT_FALSE(TimerOn(h));
}

TEST_F(InputTest, SpaceAfterAGameOverCountsLostBallsUntilTheNextPressOrNeu) {
  ASSERT_NO_FATAL_FAILURE(LoseTheLastBall());
  ASSERT_FALSE(TimerOn(h));
  h.TakeNotes();

  h.Key(" ");
  for (int i = 0; i < 3; ++i) OnePeriod(h);
  EXPECT_EQ(h.W().ballzahl, 7);
  EXPECT_EQ(h.W().start, 3);
  EXPECT_EQ(h.W().bally, kBottom + 2 + 3 * 2);
  EXPECT_EQ(Played(h), Repeat(kLostBallNote, 3));
  h.Key(" ");
  OnePeriod(h);
  EXPECT_EQ(h.W().ballzahl, 7);

  h.Key(" ");
  PressNeu(h);
  EXPECT_FALSE(TimerOn(h));
  EXPECT_EQ(h.W().start, 1);
  EXPECT_EQ(h.W().ballzahl, 0);
}

TEST_F(InputTest, AMoveInStateGameOverErasesTheBallAndRedrawsThePaddleWhereItStands) {
  ASSERT_NO_FATAL_FAILURE(LoseTheLastBall());
  ExpectBallAt(h, 10, kBottom + 2);
  h.MoveToField(100, 300);
  ExpectNoBallAt(h, 10, kBottom + 2);
  EXPECT_EQ(h.W().mausx, 400);
  ExpectPaddleAt(h, 400, h.W().mausy);
}

TEST_F(InputTest, NeuDuringPlayStopsTheTickAndStartsAFreshGameAtTheLevelReached) {
  Launch(300);
  auto& win = h.W();
  win.level = 2;
  win.ballzahl = 2;
  win.li[0] = 0;
  win.ge[3] = 0;
  win.z = 37;
  win.Zahler(37);
  h.W().FindAs<fw::RectControl>("noch", 1).SetVisible(false);
  h.W().FindAs<fw::RectControl>("noch", 2).SetVisible(false);
  h.Key(" ");
  ASSERT_TRUE(TimerOn(h));
  h.TakeNotes();

  PressNeu(h);
  EXPECT_FALSE(TimerOn(h));
  EXPECT_EQ(win.start, 1);
  EXPECT_EQ(win.level, 2);
  EXPECT_EQ(win.qq, 1);
  EXPECT_EQ(win.ballzahl, 0);
  EXPECT_EQ(win.z, 0);
  EXPECT_EQ(win.s, -5);
  EXPECT_EQ(win.w, 0);
  EXPECT_EQ(BrickCount(h), 25);
  EXPECT_EQ(Display(h), "0000");
  EXPECT_EQ(Reserves(h), "0111");  // the new game's three reserve balls are back
  EXPECT_EQ(Played(h), NoteSeq{});

  // The level's obstacles stand in the new field.
  const auto& obstacle = *hinternis();
  const std::vector<int> lefts =
      kThisEdition.single_obstacle ? std::vector<int>{250} : std::vector<int>{100, 400};
  for (int left : lefts) {
    SCOPED_TRACE(left);
    bool seen = false;
    for (int y = 0; y < obstacle.Height() && !seen; ++y) {
      for (int x = 0; x < obstacle.Width() && !seen; ++x) {
        fw::Color c = obstacle.PixelColor(x, y);
        if (c == 0xFFFFFF || c == win.p1->PixelColor(left + x, 400 + y)) continue;
        seen = true;
        EXPECT_EQ(h.FieldPixel(left + x, 400 + y), c)
            << "obstacle pixel at field (" << left + x << "," << 400 + y << ")";
      }
    }
    EXPECT_TRUE(seen);
  }
}

TEST_F(InputTest, NeuAfterAGameThatEndedOutsideTheFieldShowsTheReserveBallsAgain) {
  Launch(300);
  h.MoveTo(700, 300);  // the pointer leaves the field while the game runs
  for (int k = 1; k <= 4; ++k) {
    h.W().ballzahl = k - 1;
    h.W().start = 2;
    Timer1(h).SetEnabled(true);
    SetBall(h, 10, kBottom, 0, 2);
    OnePeriod(h);
  }
  ASSERT_EQ(h.W().start, 3);
  EXPECT_EQ(Reserves(h), "0000");
  PressNeu(h);
  EXPECT_EQ(Reserves(h), "0111");
}

TEST_F(InputTest, LeavingTheFieldBringsThePointerBackAndAfterAGameOverAllFourReserveBalls) {
  for (int state : {0, 1, 2, 3}) {
    SCOPED_TRACE(state);
    Harness& g = h;
    NewGame(g);
    g.W().start = state;
    g.MoveToField(300, 300);
    EXPECT_EQ(g.Backend().CurrentCursor(), leerCursor().get());
    g.MoveTo(700, 300);
    const auto* cursor = g.Backend().CurrentCursor();
    EXPECT_TRUE(cursor == nullptr || cursor->StandardKind() == fw::MouseCursor::Standard::Pointer);
    EXPECT_EQ(Reserves(g), state == 3 ? "1111" : "0111");
  }
}

TEST_F(InputTest, AnfangShowsAllReserveBallsAndResetsTheLevel) {
  PressNeu(h);
  h.W().level = 5;
  h.W().anfang();
  EXPECT_EQ(Reserves(h), "1111");
  EXPECT_EQ(h.W().level, 0);
}

}  // namespace
}  // namespace quarrix::test
