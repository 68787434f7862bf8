// The game tick, one tick at a time: the paddle following the global pointer,
// the edges, the bottom line and what a lost ball does, the three zones in
// which the collision rules run, a level-up inside a tick, and ticks that run
// on after a game over without overflowing.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "game/play_support.h"

namespace quarrix::test {
namespace {

constexpr int kBottom = Edition.kBottomLine;
constexpr int kBandTop = Edition.kPaddleBandTop;
constexpr int kBandBottom = Edition.kPaddleBandBottom;

class TickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PointerForPaddle(h, 400);  // the paddle stays clear of the ball unless a test moves it
    h.TakeNotes();
  }
  Harness h;
};

struct EdgeCase {
  const char* what;
  std::int32_t x, y, w, s;
  std::int32_t want_x, want_y, want_w, want_s;
  int edge_notes;
};

TEST_F(TickTest, TheBallTurnsAtTheTopAndSideEdgesOnlyWhenItsNextStepWouldCrossThem) {
  const EdgeCase cases[] = {
      {"top, sum 1: turns down with step 2", 300, 4, 0, -3, 300, 6, 0, 2, 1},
      {"top, sum 2: moves to 2", 300, 5, 0, -3, 300, 2, 0, -3, 0},
      {"top, a fast riser gets step 2, not its negation", 300, 10, 0, -20, 300, 12, 0, 2, 1},
      {"right, sum 571: turns", 567, 300, 4, 0, 563, 300, -4, 0, 1},
      {"right, sum 570: moves to 570", 566, 300, 4, 0, 570, 300, 4, 0, 0},
      {"left, sum -1: turns", 3, 300, -4, 0, 7, 300, 4, 0, 1},
      {"left, sum 0: moves to 0", 4, 300, -4, 0, 0, 300, -4, 0, 0},
      {"straight down at the left edge: no turn", 0, 300, 0, 2, 0, 302, 0, 2, 0},
      {"top and right corner: both turn, two notes", 567, 4, 4, -3, 563, 6, -4, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetBall(h, c.x, c.y, c.w, c.s);
    Tick(h);
    EXPECT_EQ(h.W().ballx, c.want_x);
    EXPECT_EQ(h.W().bally, c.want_y);
    EXPECT_EQ(h.W().w, c.want_w);
    EXPECT_EQ(h.W().s, c.want_s);
    EXPECT_EQ(Played(h), Repeat(kEdgeNote, c.edge_notes));
    ExpectBallAt(h, c.want_x, c.want_y);
  }
}

TEST_F(TickTest, TheEdgeNoteEndsTheLastNoteThenSoundsOnInstrument14) {
  SetBall(h, 300, 4, 0, -3);
  Tick(h);
  auto notes = h.TakeNotes();
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].note, 60);
  EXPECT_EQ(notes[0].velocity, 0);
  EXPECT_EQ(notes[1], (fw::HeadlessBackend::Note{14, 60, 127}));
}

TEST_F(TickTest, ThePaddleFollowsTheGlobalPointerClampedToTheField) {
  const fw::Point o = h.WindowOrigin();
  struct {
    int screen_x;
    std::int32_t want;
  } cases[] = {
      {o.x + 70, 0},    {o.x + 71, 1},   {o.x + 320, 250},  {o.x + 570, 500}, {o.x + 69, 0},
      {o.x + 571, 500}, {o.x - 5000, 0}, {o.x + 5000, 500}, {INT_MIN, 0},     {INT_MAX, 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "screen x " << c.screen_x);
    h.SetScreenMouse(c.screen_x, INT_MIN);
    SetBall(h, 300, 300, 0, 0);
    Tick(h);
    EXPECT_EQ(h.W().mausx, c.want);
  }
  h.SetScreenMouse(o.x + 320, o.y);
  Tick(h);
  ExpectPaddleAt(h, 250, h.W().mausy);
}

TEST_F(TickTest, ABallIsLostOnlyWhenItsNextStepPassesTheBottomLine) {
  struct {
    const char* what;
    std::int32_t y, s;
    bool lost;
  } cases[] = {
      {"sum on the bottom line", kBottom - 2, 2, false},
      {"sum one past it, step 2", kBottom - 1, 2, true},
      {"sum two past it, step 2", kBottom, 2, true},
      {"step 5, sum on the line", kBottom - 5, 5, false},
      {"step 5, sum one past it", kBottom - 4, 5, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NewGame(h);
    h.TakeNotes();
    SetBall(h, 10, c.y, 0, c.s);
    Tick(h);
    EXPECT_EQ(h.W().ballzahl, c.lost ? 1 : 0);
    EXPECT_EQ(h.W().bally, c.lost ? c.y - 4 : c.y + c.s);
    EXPECT_EQ(Played(h), c.lost ? kLostBallNote : NoteSeq{});
  }
}

TEST_F(TickTest, FourLostBallsHideTheReservesOneByOneThenEndTheGame) {
  NewGame(h);
  h.W().level = 2;
  ASSERT_EQ(Reserves(h), "0111");
  const char* after[] = {"0011", "0001", "0000"};
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    h.W().start = 2;
    Timer1(h).SetEnabled(true);
    SetBall(h, 10, kBottom, 3, 2);
    h.TakeNotes();
    Tick(h);
    EXPECT_EQ(h.W().ballzahl, k);
    EXPECT_EQ(Reserves(h), after[k - 1]);
    EXPECT_EQ(h.W().start, 1);
    EXPECT_FALSE(TimerOn(h));
    EXPECT_EQ(h.W().w, 0);
    EXPECT_EQ(h.W().s, -4);
    EXPECT_EQ(h.W().level, 2);
    // The lost ball rises 4 pixels and is drawn there.
    EXPECT_EQ(h.W().bally, kBottom - 4);
    EXPECT_EQ(h.W().ballx, 10);
    EXPECT_EQ(Played(h), kLostBallNote);
    ExpectBallAt(h, 10, kBottom - 4);
  }

  // The fourth: game over; the steps stay and the ball moves on below the line.
  h.W().start = 2;
  Timer1(h).SetEnabled(true);
  SetBall(h, 10, kBottom, 3, 2);
  Tick(h);
  EXPECT_EQ(h.W().ballzahl, 4);
  EXPECT_EQ(h.W().start, 3);
  EXPECT_FALSE(TimerOn(h));
  EXPECT_EQ(h.W().level, 0);
  EXPECT_EQ(h.W().w, 3);
  EXPECT_EQ(h.W().s, 2);
  EXPECT_EQ(h.W().bally, kBottom + 2);
  EXPECT_EQ(h.W().ballx, 13);
  EXPECT_EQ(Reserves(h), "0000");
  EXPECT_EQ(Played(h), kLostBallNote);
}

TEST_F(TickTest, TicksAfterAGameOverCountOnWithNoOtherChange) {
  NewGame(h);
  auto& win = h.W();
  win.ballzahl = 4;
  win.start = 3;
  win.level = 0;
  SetBall(h, 10, kBottom + 2, 0, 2);
  Timer1(h).SetEnabled(true);
  const std::string reserves = Reserves(h);
  for (int k = 5; k <= 8; ++k) {
    Tick(h);
    EXPECT_EQ(win.ballzahl, k);
    EXPECT_EQ(win.start, 3);
    EXPECT_TRUE(TimerOn(h));
    EXPECT_EQ(win.s, 2);
    EXPECT_EQ(win.w, 0);
    EXPECT_EQ(Reserves(h), reserves);
  }
  EXPECT_EQ(win.bally, kBottom + 2 + 4 * 2);
  EXPECT_EQ(Played(h), Repeat(kLostBallNote, 4));
}

// A tick left running after a game over moves the ball and counts lost balls
// for ever: positions and steps wrap around in Int32, the count stops at the
// largest Int32, and nothing overflows.
TEST_F(TickTest, ValuesAtTheEndsOfTheInt32RangeStayDefined) {
  auto& win = h.W();
  win.start = 3;

  struct {
    const char* what;
    std::int32_t x, y, w, s, ballzahl;
    std::int32_t want_x, want_y, want_w, want_s, want_ballzahl;
  } cases[] = {
      // bally + s wraps below 2: the ball turns at the top edge.
      {"bally near the top of the range", 300, INT32_MAX - 1, 0, 5, 10, 300, INT32_MIN, 0, 2, 10},
      // ballx + w wraps below 0: it turns at the left edge.
      {"ballx near the top of the range", INT32_MAX - 1, 300, 4, 0, 10, INT32_MAX - 5, 300, -4, 0,
       10},
      // Negating the smallest Int32 gives itself.
      {"w is the smallest Int32", 300, 300, INT32_MIN, 0, 10, 300 + INT32_MIN, 300, INT32_MIN, 0,
       10},
      {"the lost-ball count stops at the largest Int32", 10, kBottom + 10, 0, 2, INT32_MAX, 10,
       kBottom + 12, 0, 2, INT32_MAX},
      {"the lost-ball count reaches the largest Int32", 10, kBottom + 10, 0, 2, INT32_MAX - 1, 10,
       kBottom + 12, 0, 2, INT32_MAX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetBall(h, c.x, c.y, c.w, c.s);
    win.ballzahl = c.ballzahl;
    ASSERT_NO_THROW(Tick(h));
    EXPECT_EQ(win.ballx, c.want_x);
    EXPECT_EQ(win.bally, c.want_y);
    EXPECT_EQ(win.w, c.want_w);
    EXPECT_EQ(win.s, c.want_s);
    EXPECT_EQ(win.ballzahl, c.want_ballzahl);
    EXPECT_EQ(win.start, 3);
    // A few more ticks from there stay defined and keep the game over.
    for (int i = 0; i < 3; ++i) ASSERT_NO_THROW(Tick(h));
    EXPECT_EQ(win.start, 3);
  }
}

TEST_F(TickTest, TheBrickZoneEndsAboveY175) {
  for (std::int32_t y : {174, 175}) {
    SCOPED_TRACE(y);
    NewGame(h);
    SetBall(h, 135, y, 0, -5);  // centre 150, under lilac brick 1 (116..216)
    Tick(h);
    const bool called = y < 175;
    EXPECT_EQ(h.W().z, called ? 1 : 0);
    EXPECT_EQ(h.W().li[1], called ? 0 : 116);
    EXPECT_EQ(h.W().s, called ? 2 : -5);
  }
}

TEST_F(TickTest, TheObstacleZoneLiesStrictlyBetween400And425FromLevel1On) {
  NewGame(h);
  struct {
    std::int32_t level, y;
    bool called;
  } cases[] = {
      {1, 400, false}, {1, 401, true},  {1, 424, true}, {1, 425, false},
      {0, 401, false}, {0, 410, false}, {3, 410, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " bally " << c.y);
    h.W().level = c.level;
    // The ball's centre under an obstacle of that level: 300 under the middle
    // one, 150 under the left one where two stand.
    const bool two = c.level >= 2 && !Edition.kSingleObstacle;
    SetBall(h, two ? 135 : 285, c.y, 0, -3);
    h.TakeNotes();
    Tick(h);
    EXPECT_EQ(h.W().s, c.called ? 2 : -3);
    EXPECT_EQ(Played(h), c.called ? kEdgeNote : NoteSeq{});
  }
}

TEST_F(TickTest, ThePaddleIsTestedOnlyForAFallingBallWhoseBottomIsInThePaddleBand) {
  struct {
    const char* what;
    std::int32_t bottom, s;
    bool tested;
  } cases[] = {
      {"one above the band", kBandTop - 1, 1, false},
      {"top of the band", kBandTop, 1, true},
      {"bottom of the band", kBandBottom, 1, true},
      {"one below the band", kBandBottom + 1, 1, false},
      {"in the band, standing still", kBandTop, 0, false},
      {"in the band, rising", kBandTop + 5, -1, false},
  };
  PointerForPaddle(h, 250);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetBall(h, 285, c.bottom - 30, 3, c.s);  // centre 300: the paddle's middle
    Tick(h);
    if (c.tested) {
      EXPECT_EQ(h.W().s, -5);
      EXPECT_EQ(h.W().w, 0);
      EXPECT_EQ(h.W().bally, c.bottom - 30 - 5);
      EXPECT_EQ(Played(h), kPaddleNote);
    } else {
      EXPECT_EQ(h.W().s, c.s);
      EXPECT_EQ(h.W().w, 3);
      EXPECT_EQ(Played(h), NoteSeq{});
    }
  }
}

TEST_F(TickTest, AStepLargerThanTheBandCarriesTheBallPastThePaddleToTheBottomLine) {
  PointerForPaddle(h, 250);
  SetBall(h, 285, kBandTop - 1 - 30, 0, 12);  // right over the paddle's middle
  for (int i = 0; i < 10 && h.W().ballzahl == 0; ++i) Tick(h);
  EXPECT_EQ(h.W().ballzahl, 1);
  EXPECT_EQ(Played(h), kLostBallNote);
}

TEST_F(TickTest, ALevelUpInsideATickStopsTheTimerAndTheTickMovesTheBallOnFrom500) {
  auto& win = h.W();
  NewGame(h);
  win.start = 2;
  Timer1(h).SetEnabled(true);
  win.z = 254;  // lilac brick 1 brings 255: the field is cleared
  win.li[1] = 116;
  SetBall(h, 135, 170, 2, -5);
  h.TakeNotes();
  Tick(h);
  EXPECT_EQ(win.level, 1);
  EXPECT_EQ(win.start, 1);
  EXPECT_FALSE(TimerOn(h));
  EXPECT_EQ(win.z, 255);
  EXPECT_EQ(Display(h), "0255");
  EXPECT_EQ(BrickCount(h), 25);
  EXPECT_EQ(win.w, 0);
  EXPECT_EQ(win.s, 3);  // bounce step 2 + the raised level
  EXPECT_EQ(win.bally, 503);
  EXPECT_EQ(win.ballx, 135);
  EXPECT_EQ(Played(h), kScoreNote);
  // The ball is drawn at 503 too, but the new field's repaint covers it until
  // its next draw.
}

TEST_F(TickTest, EveryTickErasesTheBallWhereItWasAndDrawsBallAndPaddleWhereTheyAre) {
  PointerForPaddle(h, 100);
  SetBall(h, 300, 300, 0, 0);
  Tick(h);
  SetBall(h, 300, 300, 40, 40);
  Tick(h);
  ExpectNoBallAt(h, 300, 300);
  ExpectBallAt(h, 340, 340);
  ExpectPaddleAt(h, 100, h.W().mausy);
}

}  // namespace
}  // namespace quarrix::test
