// The runtime's timer observer: it sees every Action that ran, with the
// timer and the pass's clock, and nothing else.
#include <vector>

#include "tests/framework/headless_fixture.h"

namespace fwtest {
namespace {

class TimerObserverTest : public HeadlessTest {
 protected:
  struct Seen {
    const fw::Timer* timer;
    std::int64_t now_us;
  };

  void Observe() {
    runtime().SetTimerObserver([this](const fw::Timer& timer, std::int64_t now_us) {
      seen.push_back({&timer, now_us});
    });
  }

  std::vector<Seen> seen;
};

TEST_F(TimerObserverTest, TheObserverSeesEachActionOfEachTimerAtTheClockItFiredAt) {
  fw::Timer fast;
  fast.Period = 3;
  fw::Timer slow;
  slow.Period = 10;
  fw::Timer off;  // never enabled: never seen
  off.Period = 1;
  int actions = 0;
  fast.AddHandler(fw::Action, [&] { ++actions; });
  fast.SetEnabled(true);
  slow.SetEnabled(true);
  Observe();
  RunUntilMs(30);
  ASSERT_EQ(actions, 10);
  int fast_seen = 0, slow_seen = 0;
  for (const Seen& s : seen) {
    ASSERT_TRUE(s.timer == &fast || s.timer == &slow);
    if (s.timer == &fast) {
      EXPECT_EQ(s.now_us, ++fast_seen * 3000);
    } else {
      EXPECT_EQ(s.now_us, ++slow_seen * 10000);
    }
  }
  EXPECT_EQ(fast_seen, 10);
  EXPECT_EQ(slow_seen, 3);
}

// A timer whose Action ends its own life, as a window closing from its tick would.
class SelfEndingTimer : public fw::Timer {
 public:
  explicit SelfEndingTimer(std::unique_ptr<fw::Timer>& owner) : owner_(owner) {}
  void Action() override { owner_.reset(); }

 private:
  std::unique_ptr<fw::Timer>& owner_;
};

TEST_F(TimerObserverTest, ATimerThatDestroysItselfInItsActionIsNotReported) {
  std::unique_ptr<fw::Timer> doomed;
  doomed = std::make_unique<SelfEndingTimer>(doomed);
  doomed->Period = 5;
  doomed->SetEnabled(true);
  Observe();
  RunUntilMs(20);
  EXPECT_EQ(doomed, nullptr);
  EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace fwtest
