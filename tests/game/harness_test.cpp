// The harness itself: input goes through the backend's queue into the
// runtime's loop, time passes through that loop with each tick exactly when
// due, and controls are clicked by name.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/exceptions.h"
#include "game/play_support.h"

namespace quarrix::test {
namespace {

TEST(Harness, InputIsTakenFromTheBackendsQueueByTheLoop) {
  Harness h;
  h.MoveTo(300, 500);
  EXPECT_FALSE(h.Backend().HasQueued());
  const fw::Point o = h.WindowOrigin();
  EXPECT_EQ(h.Backend().GlobalMouse(), (fw::Point{o.x + 300, o.y + 500}));
}

TEST(Harness, AdvanceRunsTheTickOncePerPeriodAtTheVirtualTimeItIsDue) {
  Harness h;
  PressNeu(h);
  std::vector<std::int64_t> fired;
  h.Runtime().SetTimerObserver([&](const fw::Timer& t, std::int64_t now_us) {
    if (&t == &Timer1(h)) fired.push_back(now_us);
  });
  const std::int64_t t0 = h.Backend().NowMicros();
  h.Key(" ");  // starts the tick
  h.Advance(10 * Edition.kTimerPeriod - 1);
  ASSERT_EQ(fired.size(), 9u);
  for (std::size_t i = 0; i < fired.size(); ++i) {
    EXPECT_EQ(fired[i], t0 + std::int64_t(i + 1) * Edition.kTimerPeriod * 1000);
  }
  EXPECT_EQ(h.Backend().NowMicros(), t0 + (10 * Edition.kTimerPeriod - 1) * 1000);
  h.Advance(1);
  EXPECT_EQ(fired.size(), 10u);
}

TEST(Harness, ClickControlClicksTheCentreOfTheNamedControl) {
  Harness h;
  h.ClickControl("neu");
  EXPECT_EQ(h.W().start, 1);

  h.ClickControl("zahl", 2);
  const auto& digit = h.W().FindAs<fw::RectControl>("zahl", 2);
  const fw::Point o = h.WindowOrigin();
  EXPECT_EQ(h.Backend().GlobalMouse(),
            (fw::Point{o.x + digit.Left + digit.Width / 2, o.y + digit.Top + digit.Height / 2}));

  EXPECT_THROW(h.ClickControl("nothing"), fw::NilObjectException);
  EXPECT_THROW(h.ClickControl("zahl", 4), fw::NilObjectException);
}

}  // namespace
}  // namespace quarrix::test
