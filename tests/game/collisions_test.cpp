// The collision rules: the range test, bricks knocked out from below and from
// above, the obstacle band, the hit that clears the field, and the paddle.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "editions/edition.h"
#include "game/pixel_match.h"
#include "game/play_support.h"
#include "harness/harness.h"

namespace quarrix::test {
namespace {

// One brick row as the tests see it. slots points into Fenster1's vector for the row; a slot holds
// its brick's left x, or 0 once the brick is cleared. Brick i starts at first_left + 107 * i, so
// the lilac row has bricks at 9, 116, 223, 330 and 437. The row's band runs from top down to top +
// 30.
struct Row {
  const char* name;
  std::vector<std::int32_t> Fenster1::*slots;
  std::int32_t top;
  std::int32_t first_left;
  std::int32_t points;
};
const Row kLi{"li", &Fenster1::li, 145, 9, 1};
const Row kGe{"ge", &Fenster1::ge, 110, 61, 5};
const Row kBl{"bl", &Fenster1::bl, 75, 9, 10};
const Row kGn{"gn", &Fenster1::gn, 40, 61, 15};
const Row kRt{"rt", &Fenster1::rt, 5, 9, 20};
// Listed from the lowest row (lilac, top 145) up to the highest (red, top 5). Rows alternate
// between first_left 9 and 61, and the gap-list test relies on that alternation.
const Row kRows[] = {kLi, kGe, kBl, kGn, kRt};

// Each test starts on a freshly filled field at level 0 with score 0.
class CollisionsTest : public ::testing::Test {
 protected:
  void SetUp() override { NewField(); }

  Fenster1& W() { return h.W(); }

  // steine() refills every slot. Update() draws the filled field, so the screen tests start from a
  // drawn field. The notes taken here are dropped, so the later note checks see only what the test
  // itself causes.
  void NewField() {
    W().level = 0;
    W().z = 0;
    W().w = 0;
    W().steine();
    h.Update();
    h.TakeNotes();
  }
  // Places the ball with its centre at x = c.
  void Ball(std::int32_t c, std::int32_t bally, std::int32_t s) {
    // The ball is 30 px wide and 30 px high, so a centre of 100 gives ballx 85. Its bottom is
    // bally + 30, and the tests below rely on that.
    W().ballx = c - 15;
    W().bally = bally;
    W().s = s;
  }
  // Returns a reference, so a test can clear a slot by assigning 0 or read whether it is cleared.
  std::int32_t& Slot(const Row& row, int i) { return (W().*row.slots)[i]; }

  Harness h;
};

TEST_F(CollisionsTest, RangeTestIncludesBothEnds) {
  const struct {
    std::int32_t v;
    bool in;
  } cases[] = {{5, true},   {35, true},         {20, true},        {4, false},
               {36, false}, {INT32_MIN, false}, {INT32_MAX, false}};
  // Both ends, 5 and 35, count as in range. The int32 extremes are out of range and must not wrap
  // around into it.
  for (const auto& c : cases) EXPECT_EQ(W().vonbis(c.v, 5, 35), c.in) << c.v;
}

// A ball rising at s = -5 is tested with its top in the lilac band 145..175. A hit turns it down
// with s = 2 + level, so level 10 gives 12. Top 176 lies just below the band and keeps s = -5.
TEST_F(CollisionsTest, RisingBallTakesTheLilacBrickDownToTheBandsLowerEnd) {
  const struct {
    std::int32_t bally, level;
    bool hit;
    std::int32_t s;
  } cases[] = {
      {175, 0, true, 2},    // lower end of the band
      {175, 10, true, 12},  // the step from below grows with the level
      {145, 0, true, 2},    // the downward test of the same row finds the cleared slot
      {176, 0, false, -5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "bally " << c.bally << ", level " << c.level);
    NewField();
    W().level = c.level;
    Ball(10, c.bally, -5);
    W().auswertung();
    // An untouched lilac brick 0 still holds its left x, 9.
    EXPECT_EQ(Slot(kLi, 0), c.hit ? 0 : 9);
    EXPECT_EQ(W().z, c.hit ? 1 : 0);
    EXPECT_EQ(W().s, c.s);
    EXPECT_EQ(Played(h), c.hit ? kScoreNote : NoteSeq{});
    EXPECT_EQ(BrickCount(h), c.hit ? 24 : 25);
  }
}

TEST_F(CollisionsTest, BrickSpanRunsFromItsLeftXToLeftXPlus100) {
  for (const Row& row : kRows) {
    // Brick 2 starts at first_left + 214, for example 223 in the lilac row. Centres 223 through
    // 323 hit it, while 222 and 324 miss.
    const std::int32_t a = row.first_left + 2 * 107;  // brick 2
    const std::pair<std::int32_t, bool> ends[] = {
        {a, true}, {a + 100, true}, {a - 1, false}, {a + 101, false}};
    for (const auto& [c, hit] : ends) {
      SCOPED_TRACE(::testing::Message() << row.name << " c = " << c);
      NewField();
      Ball(c, row.top, -5);
      W().auswertung();
      EXPECT_EQ(Slot(row, 2), hit ? 0 : a);
      EXPECT_EQ(W().z, hit ? row.points : 0);
      EXPECT_EQ(W().s, hit ? 2 : -5);
      EXPECT_EQ(BrickCount(h), hit ? 24 : 25);
    }
  }
}

TEST_F(CollisionsTest, BallCentreInAGapPassesTheRow) {
  // Centres that lie outside every brick: left of brick 0, in the 5 px gaps between bricks, and
  // right of brick 4. For odd rows, brick 0 spans 9..109 and brick 1 starts at 116, which gives
  // the gap 110..115.
  const std::vector<std::int32_t> odd_gaps = {0, 8, 110, 115, 217, 222, 324, 329, 431, 436, 538};
  const std::vector<std::int32_t> even_gaps = {0, 60, 162, 167, 269, 274, 376, 381, 483, 488, 590};
  for (const Row& row : kRows) {
    for (std::int32_t c : row.first_left == 9 ? odd_gaps : even_gaps) {
      SCOPED_TRACE(::testing::Message() << row.name << " c = " << c);
      // The field is not refilled between cases, so one wrong hit would lower BrickCount for all
      // later cases. Each centre is tried both rising, with its top 10 px into the band, and
      // falling, with its bottom 10 px into the band.
      Ball(c, row.top + 10, -5);
      W().auswertung();
      Ball(c, row.top + 10 - 30, 3);  // falling, its bottom in the band
      W().auswertung();
      EXPECT_EQ(BrickCount(h), 25);
      EXPECT_EQ(W().z, 0);
    }
  }
}

TEST_F(CollisionsTest, BallBetweenRowBandsTouchesNothing) {
  // The y values lie between the bands, for example 36..39 between red 5..35 and green 40..70.
  // Centre 120 lies over a brick in every row, so only y decides that nothing is hit.
  for (std::int32_t gap : {36, 39, 71, 74, 106, 109, 141, 142, 144}) {
    SCOPED_TRACE(::testing::Message() << "y = " << gap);
    Ball(120, gap, -5);  // rising, its top in the gap
    W().auswertung();
    EXPECT_EQ(W().s, -5);
    Ball(120, gap - 30, 3);  // falling, its bottom in the gap
    W().auswertung();
    EXPECT_EQ(W().s, 3);
    EXPECT_EQ(BrickCount(h), 25);
  }
  EXPECT_EQ(Played(h), NoteSeq{});
}

TEST_F(CollisionsTest, ClearedSlotIsNeverHitAgain) {
  Slot(kLi, 0) = 0;
  // Centres 50 and 100 lie within brick 0's old span 9..109, and top 160 lies in the lilac band.
  // The cleared slot must still leave s at -5.
  for (std::int32_t c : {0, 50, 100}) {
    Ball(c, 160, -5);
    W().auswertung();
    EXPECT_EQ(W().s, -5) << "c = " << c;
  }
  EXPECT_EQ(W().z, 0);
  EXPECT_EQ(Played(h), NoteSeq{});
}

// A brick taken from below turns the ball down, and the downward pass of the
// same call tests the ball's bottom against the row under it: a second brick
// falls when the ball's top lies 5..30 px below the top of the row it hit.
TEST_F(CollisionsTest, OneCallTakesABrickFromBelowAndTheOneUnderIt) {
  const struct {
    const Row& hit;  // its brick 0 is taken from below
    const Row& under;
    int under_brick;
    std::int32_t c, bally;
    bool both;
  } cases[] = {
      {kGe, kLi, 1, 120, 120, true},
      // The ball's top 4, 5 and 30 px below the top of the row it hits; its
      // centre 100 lies over brick 0 of every row.
      {kGe, kLi, 0, 100, 114, false},
      {kGe, kLi, 0, 100, 115, true},
      {kGe, kLi, 0, 100, 140, true},
      {kBl, kGe, 0, 100, 79, false},
      {kBl, kGe, 0, 100, 80, true},
      {kBl, kGe, 0, 100, 105, true},
      {kGn, kBl, 0, 100, 44, false},
      {kGn, kBl, 0, 100, 45, true},
      {kGn, kBl, 0, 100, 70, true},
      {kRt, kGn, 0, 100, 9, false},
      {kRt, kGn, 0, 100, 10, true},
      {kRt, kGn, 0, 100, 35, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.hit.name << " from below, c " << c.c << ", bally " << c.bally);
    NewField();
    Ball(c.c, c.bally, -5);
    W().auswertung();
    // For yellow over lilac this gives z = 5 + 1 = 6, shown as "0006". The second hit turns the
    // ball back up, so s ends at -2 instead of 2.
    const std::int32_t z = c.hit.points + (c.both ? c.under.points : 0);
    EXPECT_EQ(Slot(c.hit, 0), 0);
    EXPECT_EQ(Slot(c.under, c.under_brick) == 0, c.both);
    EXPECT_EQ(BrickCount(h), c.both ? 23 : 24);
    EXPECT_EQ(W().z, z);
    EXPECT_EQ(W().s, c.both ? -2 : 2);
    char display[8];
    std::snprintf(display, sizeof display, "%04d", z);
    EXPECT_EQ(Display(h), display);
    EXPECT_EQ(Played(h), Repeat(kScoreNote, c.both ? 2 : 1));
  }
}

TEST_F(CollisionsTest, FallingBallTakesABrickAndTurnsUp) {
  // Top 57 puts the bottom at 87, which is 12 px into the blue band 75..105. Centre 300 lies
  // within brick 2, 223..323.
  Ball(300, 75 - 30 + 12, 4);  // bottom 12 px into the blue row, over brick 2
  W().auswertung();
  EXPECT_EQ(Slot(kBl, 2), 0);
  EXPECT_EQ(W().z, 10);
  EXPECT_EQ(W().s, -2);
}

TEST_F(CollisionsTest, FallingBallTakesABrickWhileItsBottomIsInTheRowBandBothEndsIncluded) {
  for (const Row& row : kRows) {
    const std::int32_t a = row.first_left + 2 * 107;  // brick 2
    // Bottoms at top - 1 and top + 31 fall just outside the band, while top and top + 30 are its
    // inclusive ends. A hit from above turns the ball up with s = -2.
    const std::pair<std::int32_t, bool> bottoms[] = {
        {row.top - 1, false}, {row.top, true}, {row.top + 30, true}, {row.top + 31, false}};
    for (const auto& [bottom, hit] : bottoms) {
      SCOPED_TRACE(::testing::Message() << row.name << ", ball bottom " << bottom);
      NewField();
      Ball(a + 50, bottom - 30, 4);
      W().auswertung();
      EXPECT_EQ(Slot(row, 2), hit ? 0 : a);
      EXPECT_EQ(W().z, hit ? row.points : 0);
      EXPECT_EQ(W().s, hit ? -2 : 4);
      EXPECT_EQ(BrickCount(h), hit ? 24 : 25);
      EXPECT_EQ(Played(h), hit ? kScoreNote : NoteSeq{});
    }
  }
}

TEST_F(CollisionsTest, KnockedOutBrickShowsTheBackgroundOnScreen) {
  // The blue row's top is 75, and brick 2 starts at x 223. tile reads bl1 at the offset inside the
  // brick.
  const fw::Rect brick{223, 75, 100, 30};  // blue brick 2
  const auto tile = [&](int x, int y) { return W().bl1->PixelColor(x - 223, y - 75); };
  ASSERT_TRUE(RegionMatches("brick before", brick, FieldAt(W()), tile));
  // Rising, with its top at 75 and its centre 300 over brick 2.
  Ball(300, 75, -5);
  W().auswertung();
  h.Update();
  // After the hit and the redraw, the field in the brick's area must match W().p1, and W().p must
  // match it there as well.
  EXPECT_TRUE(RegionMatches("screen", brick, FieldAt(W()), PictureAt(*W().p1)));
  EXPECT_TRUE(RegionMatches("p", brick, PictureAt(*W().p), PictureAt(*W().p1)));
  // The bricks beside it stay.
  EXPECT_TRUE(RegionMatches("brick 3", {330, 75, 100, 30}, FieldAt(W()),
                            [&](int x, int y) { return W().bl1->PixelColor(x - 330, y - 75); }));
}

TEST_F(CollisionsTest, AtLevel0TheObstacleBandTestsNothing) {
  for (std::int32_t c : {150, 250, 300, 450}) {
    for (std::int32_t y : {400, 410, 425}) {
      // All of these points lie within the span that the level-1 obstacle turns, so only the level
      // makes them pass.
      Ball(c, y, -5);
      W().auswertung();
      EXPECT_EQ(W().s, -5) << c << ", " << y;
    }
  }
  EXPECT_EQ(Played(h), NoteSeq{});
}

// At level 1, a rising ball is turned when its centre is in 250..350 and its top is in 400..425.
// It then leaves with s = 2 whatever its incoming step. A falling ball, or one just outside either
// range, is left alone. The score never changes here.
TEST_F(CollisionsTest, AtLevel1TheObstacleTurnsARisingBallOverItsSpan) {
  W().level = 1;
  const struct {
    std::int32_t c, bally, s;
    bool turned;
  } cases[] = {
      {250, 410, -5, true},  {350, 410, -5, true},  {300, 400, -3, true},
      {300, 425, -9, true},  {249, 410, -5, false}, {351, 410, -5, false},
      {300, 399, -5, false}, {300, 426, -5, false}, {250, 410, 3, false},  // falling
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "c " << c.c << ", bally " << c.bally << ", s " << c.s);
    Ball(c.c, c.bally, c.s);
    W().auswertung();
    EXPECT_EQ(W().s, c.turned ? 2 : c.s);
    EXPECT_EQ(Played(h), c.turned ? kEdgeNote : NoteSeq{});
    EXPECT_EQ(W().z, 0);
  }
}

TEST_F(CollisionsTest, EdgeNoteAtAnObstacleSoundsOnInstrument14) {
  W().level = 1;
  Ball(300, 410, -5);
  W().auswertung();
  const auto notes = h.TakeNotes();
  ASSERT_EQ(notes.size(), 2u);
  // The obstacle hit records two notes, and the second is instrument 14, pitch 60, velocity 127.
  EXPECT_EQ(notes[1], (fw::HeadlessBackend::Note{14, 60, 127}));
}

TEST_F(CollisionsTest, TheLastBrickRaisesTheLevelAndKeepsTheBounceStep) {
  // Only one brick is left; the ball's centre is over it at `c`. From below,
  // the later band tests read the ball top 500 that the level-up set: where
  // the ball top lies 5..30 px below the brick's top, the downward pass would
  // otherwise take the refilled brick under it (yellow 0 over lilac 1, red 0
  // over green 0).
  const struct {
    const char* what;
    const Row& row;
    int brick;
    std::int32_t c, bally;
    bool from_below;
  } cases[] = {
      {"lilac from below", kLi, 0, 59, 150, true},
      {"red from below", kRt, 4, 487, 10, true},
      {"yellow from below, over lilac brick 1", kGe, 0, 120, 120, true},
      {"red from below, over green brick 0", kRt, 0, 100, 10, true},
      {"yellow from above", kGe, 2, 325, 85, false},
      {"red from above", kRt, 1, 166, -20, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NewField();
    for (const Row& row : kRows) {
      for (int i = 0; i < 5; ++i) {
        if (row.slots != c.row.slots || i != c.brick) Slot(row, i) = 0;
      }
    }
    // The last brick's points bring z to exactly 255; for lilac, z starts at 254.
    W().z = 255 - c.row.points;
    W().w = 3;
    Ball(c.c, c.bally, c.from_below ? -5 : 4);
    W().auswertung();
    EXPECT_EQ(W().z, 255) << "no second brick falls";
    EXPECT_EQ(W().level, 1);
    EXPECT_EQ(W().bally, 500);
    EXPECT_EQ(BrickCount(h), 25);
    EXPECT_EQ(Slot(kLi, 1), 116);
    EXPECT_EQ(Slot(kGn, 0), 61);
    EXPECT_EQ(W().w, 0);
    // The level-up turns the ball as a normal hit does, and from below at level 1 the step is 2 +
    // 1 = 3. The bounce step is kept, but w is reset from 3 to 0. start returns to 1 and the timer
    // stops.
    EXPECT_EQ(W().s, c.from_below ? 3 : -2);
    EXPECT_EQ(W().start, 1);
    EXPECT_FALSE(TimerOn(h));
    EXPECT_EQ(Played(h), kScoreNote);
  }
}

TEST_F(CollisionsTest, Above9999ABrickIsSilentAndAClearedFieldStaysEmpty) {
  for (const Row& row : kRows) {
    for (int i = 0; i < 5; ++i) Slot(row, i) = 0;
  }
  Slot(kLi, 0) = 9;
  // Taking the last lilac brick raises z from 10199 to 10200. The display then reads "0000", no
  // note plays, the level stays 0 and no bricks are refilled.
  W().z = 10199;
  Ball(50, 150, -5);
  W().auswertung();
  EXPECT_EQ(W().z, 10200);
  EXPECT_EQ(W().level, 0);
  EXPECT_EQ(BrickCount(h), 0);
  EXPECT_EQ(Display(h), "0000");
  EXPECT_EQ(Played(h), NoteSeq{});
  EXPECT_EQ(W().s, 2);
}

TEST_F(CollisionsTest, PositionsAtTheEndsOfInt32HitNothingAndDoNotOverflow) {
  // Level 2 is set once and kept for every case. None of the positions may hit a brick, the
  // obstacle or the paddle, and adding the ball's 30 px must not overflow.
  W().level = 2;
  const struct {
    std::int32_t ballx, bally, s, mausx;
  } cases[] = {{INT32_MAX, INT32_MAX, 5, INT32_MAX},
               {INT32_MAX - 10, INT32_MAX - 20, -5, INT32_MAX - 40},
               {INT32_MIN, INT32_MIN, -5, 0},
               {INT32_MIN, 150, 5, INT32_MAX}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.ballx << ", " << c.bally << ", s " << c.s);
    W().ballx = c.ballx;
    W().bally = c.bally;
    W().s = c.s;
    W().mausx = c.mausx;
    W().auswertung();
    W().auswertung_maus();
    EXPECT_EQ(W().s, c.s);
    EXPECT_EQ(BrickCount(h), 25);
  }
  EXPECT_EQ(Played(h), NoteSeq{});
}

TEST_F(CollisionsTest, PaddleSendsTheBallUpAtAnAngleSetByWhereItMeetsIt) {
  // d is the ball's centre minus mausx. Only d from 1 to 99 hits the paddle. w then steps from -4
  // up to 4 across the paddle, so d 15 gives -2, d 39..61 give 0 and d 62 gives 1.
  const struct {
    std::int32_t d;
    bool hit;
    std::int32_t w;
  } cases[] = {{0, false, 0},  {1, true, -4},  {2, true, -4}, {3, true, -3}, {14, true, -3},
               {15, true, -2}, {38, true, -1}, {39, true, 0}, {50, true, 0}, {61, true, 0},
               {62, true, 1},  {97, true, 3},  {98, true, 4}, {99, true, 4}, {100, false, 0}};
  for (std::int32_t mausx : {200, 0, 500}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << "mausx " << mausx << ", d " << c.d);
      W().mausx = mausx;
      W().w = 7;
      // Top 830 puts the ball's bottom at 860. It falls at s = 4, and w starts at 7, so a miss
      // shows as w unchanged.
      Ball(mausx + c.d, 830, 4);
      W().auswertung_maus();
      EXPECT_EQ(W().s, c.hit ? -5 : 4);
      EXPECT_EQ(W().w, c.hit ? c.w : 7);
      const auto notes = h.TakeNotes();
      if (c.hit) {
        EXPECT_EQ(notes, (std::vector<fw::HeadlessBackend::Note>{{14, 62, 127}}));
      } else {
        EXPECT_TRUE(notes.empty());
      }
    }
  }
}

}  // namespace
}  // namespace quarrix::test
