// Timers on the virtual clock: exact counts, switching on and off, no bursts.
#include "tests/framework/headless_fixture.h"

namespace fwtest {
namespace {

// Each test builds one timer through MakeTimer and reads `fired` to count how many Actions the
// virtual clock has produced.
class TimerTest : public HeadlessTest {
 protected:
  // A timer on a window of its own, counting its actions.
  fw::Timer& MakeTimer(int period, int mode = 2) {
    auto window = std::make_unique<HookWindow>();
    // The timer is created inside on_create, and after Open it is found again by its name, so the
    // returned reference is the control the window owns. Mode 1 fires once and switches off, as
    // the single-mode test shows.
    window->on_create = [&, period, mode](HookWindow& w) {
      auto timer = std::make_unique<fw::Timer>();
      timer->Name = "Timer1";
      timer->Period = period;
      timer->Mode = mode;
      timer->AddHandler(fw::Action, [this] { ++fired; });
      w.AddControl(std::move(timer));
    };
    auto& w = Open(std::move(window));
    return static_cast<fw::Timer&>(*w.FindControl("Timer1"));
  }

  int fired = 0;
};

// Actions fall at 3, 6, ... ms, so 2999 ms holds 999 of them and the 1000th lands exactly at 3000.
TEST_F(TimerTest, APeriodThreeTimerFiresExactlyOnceEveryThreeMilliseconds) {
  fw::Timer& timer = MakeTimer(3);
  timer.SetEnabled(true);
  RunUntilMs(2999);
  EXPECT_EQ(fired, 999);
  RunUntilMs(3000);
  EXPECT_EQ(fired, 1000);
}

// By 25 ms the actions at 10 and 20 ms have run, and nothing runs while the timer is off.
TEST_F(TimerTest, DisablingStopsActionsAndEnablingStartsAFreshPeriodFromNow) {
  fw::Timer& timer = MakeTimer(10);
  timer.SetEnabled(true);
  RunUntilMs(25);
  EXPECT_EQ(fired, 2);
  timer.SetEnabled(false);
  RunUntilMs(100);
  EXPECT_EQ(fired, 2);
  timer.SetEnabled(true);  // at 100 ms: next action at 110 ms, not at once
  RunUntilMs(109);
  EXPECT_EQ(fired, 2);
  RunUntilMs(110);
  EXPECT_EQ(fired, 3);
}

TEST_F(TimerTest, ASingleModeTimerFiresOnceAndSwitchesItselfOff) {
  fw::Timer& timer = MakeTimer(5, 1);
  timer.SetEnabled(true);
  RunUntilMs(50);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(timer.Enabled());
}

TEST_F(TimerTest, ATimerThatSwitchesItselfOffInItsActionStaysOff) {
  fw::Timer& timer = MakeTimer(4);
  timer.AddHandler(fw::Action, [&] {
    ++fired;
    timer.SetEnabled(false);
  });
  timer.SetEnabled(true);
  RunUntilMs(40);
  EXPECT_EQ(fired, 1);
}

// After the one-second jump, a single action runs rather than 333. The rate then resumes from 1000
// ms: 1003 through 1030 adds 10 more, 11 in all.
TEST_F(TimerTest, AStalledLoopResumesAtTheTimersRateWithoutABurst) {
  fw::Timer& timer = MakeTimer(3);
  timer.SetEnabled(true);
  backend().SetNow(1'000'000);  // the loop stood still for a second
  runtime().FireDueTimers();
  EXPECT_EQ(fired, 1);
  RunUntilMs(1030);
  EXPECT_EQ(fired, 11);
}

// Unlike the one-second stall, a 30 ms jump is caught up in full: the actions due at 3, 6, ..., 30
// ms all run.
TEST_F(TimerTest, AShortDelayIsCaughtUpSoTheRateHolds) {
  fw::Timer& timer = MakeTimer(3);
  timer.SetEnabled(true);
  backend().SetNow(30'000);  // 10 actions due, within the catch-up window
  RunUntilMs(31);
  EXPECT_EQ(fired, 10);
}

// A period of 0 still yields one action per millisecond, 10 by 10 ms, rather than spinning at one
// instant.
TEST_F(TimerTest, APeriodOfZeroDoesNotHangTheLoop) {
  fw::Timer& timer = MakeTimer(0);
  timer.SetEnabled(true);
  RunUntilMs(10);
  EXPECT_EQ(fired, 10);
}

// A timer that is not on any window still gives the runtime a deadline once enabled, and its
// destructor takes that deadline away again.
TEST_F(TimerTest, ADestroyedTimerLeavesTheRuntimesList) {
  {
    fw::Timer loose;
    loose.Period = 1;
    loose.SetEnabled(true);
    EXPECT_TRUE(runtime().NextDeadline().has_value());
  }
  EXPECT_FALSE(runtime().NextDeadline().has_value());
}

}  // namespace
}  // namespace fwtest
