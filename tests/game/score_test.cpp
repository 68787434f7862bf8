// The score display, the level-up when a field has been cleared, and the
// score note.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "editions/edition.h"
#include "framework/exceptions.h"
#include "game/pixel_match.h"
#include "game/play_support.h"
#include "harness/harness.h"

namespace quarrix::test {
namespace {

class ScoreTest : public ::testing::Test {
 protected:
  // TakeNotes drops the notes played while the harness opened the window, so each Played(h) below
  // sees only the notes of its own test.
  void SetUp() override { h.TakeNotes(); }
  Fenster1& W() { return h.W(); }
  Harness h;
};

TEST_F(ScoreTest, WorkedScoresShowTheirDigitsLevelUpAndSound) {
  const struct {
    std::int32_t x;
    const char* display;
    bool level_up;
    bool note;
  } cases[] = {
      {0, "0000", false, false},   {7, "0007", false, true},      {255, "0255", true, true},
      {999, "0999", false, true},  {1000, "1000", false, true},   {1999, "1999", false, true},
      {9999, "9999", false, true}, {10000, "0000", false, false}, {10200, "0000", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Zahler(" << c.x << ")");
    // level is reset on each case so that level_up measures this call alone; z gets a marker value
    // so that any write to it by Zahler shows.
    W().level = 0;
    W().z = 4321;
    W().Zahler(c.x);
    EXPECT_EQ(Display(h), c.display);
    EXPECT_EQ(W().level, c.level_up ? 1 : 0);
    EXPECT_EQ(Played(h), c.note ? kScoreNote : NoteSeq{});
    EXPECT_EQ(W().z, 4321) << "the score routine never changes z";
  }
}

// The level is never reset, so it counts every level-up: the multiples of 255 from 255 to 9945
// make 39 of them, checked after the loop.
TEST_F(ScoreTest, EveryScoreUpTo9999ShowsFourDigitsAndMultiplesOf255LevelUp) {
  char want[8];
  for (std::int32_t x = 0; x <= 9999; ++x) {
    const std::int32_t level_before = W().level;
    W().Zahler(x);
    std::snprintf(want, sizeof want, "%04d", x);
    ASSERT_EQ(Display(h), want);
    ASSERT_EQ(W().level - level_before, (x > 0 && x % 255 == 0) ? 1 : 0) << "x = " << x;
  }
  EXPECT_EQ(W().level, 39);
  // Discards the notes of the 9999 calls so that they are not left for later checks.
  h.TakeNotes();
}

// The digits on screen, not only their texts: after the score routine each
// digit button shows its new face, the one a fresh paint of the window gives.
TEST_F(ScoreTest, TheScreenShowsTheNewDigitsAsAFreshPaintDoes) {
  // zahl(i) covers 30 by 60 pixels from x = 701 + 30 * i, for example 791..820 for zahl(3), in
  // frame buffer coordinates.
  const auto digit = [](int i) { return fw::Rect{701 + 30 * i, 340, 30, 60}; };  // zahl(i)
  // Captures the buffer by reference, so each buffer passed in must outlive the RegionMatches call
  // that reads it.
  const auto at = [](const fw::PixelBuffer& b) {
    return [&b](int x, int y) { return b.At(x, y); };
  };
  h.Update();
  const fw::PixelBuffer zeros = W().FrameBuffer();
  W().Zahler(1234);
  h.Update();
  const fw::PixelBuffer shown = W().FrameBuffer();
  // A full repaint gives the reference face that each digit shown after Zahler(1234) must equal.
  W().Refresh();
  h.Update();
  const fw::PixelBuffer fresh = W().FrameBuffer();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(::testing::Message() << "zahl(" << i << ")");
    EXPECT_FALSE(RegionMatches("digit", digit(i), at(shown), at(zeros)))
        << "the digit still shows its old face";
    EXPECT_TRUE(RegionMatches("digit against a fresh paint", digit(i), at(shown), at(fresh)));
  }
  W().Zahler(0);
  h.Update();
  const fw::PixelBuffer back = W().FrameBuffer();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(::testing::Message() << "zahl(" << i << ")");
    EXPECT_TRUE(RegionMatches("digit back at 0", digit(i), at(back), at(zeros)));
  }
}

// Two bricks are knocked out first, so a count of 25 afterwards proves the field was rebuilt; 510
// is 2 * 255, so it levels up from 1 to 2, and ballzahl 2 hides only noch(2).
TEST_F(ScoreTest, LevelUpReadiesANewFullFieldWithTheBallOnThePaddle) {
  W().steine();
  W().level = 1;
  W().ballzahl = 2;
  W().start = 2;
  W().w = 3;
  W().bally = 100;
  W().li[3] = 0;
  W().rt[0] = 0;
  Timer1(h).SetEnabled(true);
  W().Zahler(510);

  EXPECT_EQ(Display(h), "0510");
  EXPECT_EQ(W().level, 2);
  EXPECT_EQ(W().bally, 500);
  EXPECT_EQ(BrickCount(h), 25);
  EXPECT_EQ(Reserves(h), "1101") << "only noch(ballzahl) is hidden";
  EXPECT_EQ(W().start, 1);
  EXPECT_FALSE(TimerOn(h));
  EXPECT_EQ(W().w, 0);
  EXPECT_EQ(Played(h), kScoreNote);
  EXPECT_EQ(W().FindAs<fw::Canvas>("feld").Backdrop(), W().p);
}

TEST_F(ScoreTest, LevelAndBallTopChangeBeforeTheRebuildAndTheRestAfterIt) {
  // A rebuild that fails shows where in the level-up it stands.
  W().start = 2;
  W().w = 3;
  Timer1(h).SetEnabled(true);
  // With no working image, the rebuild throws NilObjectException. What has changed by then shows
  // the order: the digits, the level and bally first; start, the timer, w, the reserves and the
  // note after.
  W().p = nullptr;
  EXPECT_THROW(W().Zahler(255), fw::NilObjectException);
  EXPECT_EQ(Display(h), "0255") << "the digits are written first";
  EXPECT_EQ(W().level, 1);
  EXPECT_EQ(W().bally, 500);
  EXPECT_EQ(W().start, 2);
  EXPECT_TRUE(TimerOn(h));
  EXPECT_EQ(W().w, 3);
  EXPECT_EQ(Reserves(h), "1111");
  EXPECT_EQ(Played(h), NoteSeq{}) << "the score note comes after the level-up";
}

TEST_F(ScoreTest, LevelUpAfterTheLastReserveBallDoesNotFail) {
  // Each ballzahl is past the last reserve index 3, so the level-up (765 = 3 * 255) must leave all
  // four reserve balls visible without failing.
  for (std::int32_t ballzahl : {4, 5, 1000}) {
    SCOPED_TRACE(::testing::Message() << "ballzahl " << ballzahl);
    W().ballzahl = ballzahl;
    W().start = 0;
    const std::int32_t level = W().level;
    EXPECT_NO_THROW(W().Zahler(765));
    EXPECT_EQ(W().level, level + 1);
    EXPECT_EQ(W().start, 1);
    EXPECT_EQ(Reserves(h), "1111");
    EXPECT_EQ(Played(h), kScoreNote);
  }
}

}  // namespace
}  // namespace quarrix::test
