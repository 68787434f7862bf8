// The real program on the SDL backend, played by itself, with its figures.
//
// ProbeBackend wraps the SDL backend and hands every call on to it. On top it
//  - notes when the first frame of the game is presented;
//  - counts the game's ticks (Timer1's Actions) through the runtime's timer
//    observer;
//  - plays: clicks NEU, moves onto the field and clicks to launch, then keeps
//    the paddle under the ball by answering the pointer position the tick asks
//    for (the backend is still asked, so that cost stays in); a ball sent back
//    to the paddle (lost, or the field cleared for the next level) is launched
//    again and counted, a game over starts a new game;
//  - after the given time injects the system's quit request.
// At the end it prints the tick rate, the spread of the intervals between
// ticks, the CPU the process used, the time to the first frame (and to the
// steps before it), the memory, and how often the loop woke and presented.
// With --first-frame it quits as soon as the first frame is shown and reports
// only that, for bench/probe/first_frame.cpp; either way it prints the
// CLOCK_MONOTONIC times of main()'s start and of the first frame, and the CPU
// time the main thread had taken by then, on lines of their own
// ("main-monotonic-ns <n>", "first-frame-monotonic-ns <n>",
// "first-frame-thread-cpu-ns <n>").
//
// Usage: sdl_probe_full [seconds | --first-frame]
//   (default 10 seconds of play after the launch)
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "editions/edition.h"
#include "framework/backends/sdl/sdl_backend.h"
#include "framework/framework.h"
#include "framework/program.h"
#include "game/fenster1.h"

namespace {

using Clock = std::chrono::steady_clock;
using quarrix::Edition;

// Field and paddle geometry, in the window's content coordinates.
constexpr int kFieldLeft = 20;
constexpr int kFieldTop = 20;
constexpr int kPaddleOffset = 70;  // the tick's paddle x is pointer x - window left - 70
constexpr int kBallHalf = 15;
constexpr int kHalfPaddle = 50;
// Where the ball meets the paddle, off the paddle's centre: changes with every
// bounce so the ball travels the whole field (any value under 50 still hits).
constexpr int kHitOffsets[] = {0, 22, -31, 12, 35, -18, 28, -7, -35, 16};

double Seconds(std::int64_t us) { return static_cast<double>(us) / 1e6; }

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto sec = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return sec(u.ru_utime) + sec(u.ru_stime);
}

// A "VmXxx:  1234 kB" line of /proc/self/status, in kB; -1 when missing.
long StatusKb(const std::string& key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key + ":", 0) != 0) continue;
    std::istringstream fields(line.substr(key.size() + 1));
    long kb = -1;
    fields >> kb;
    return kb;
  }
  return -1;
}

// Seconds since boot at which the process started (/proc/self/stat field 22,
// in clock ticks); nullopt when unreadable.
std::optional<double> ProcessStartSinceBoot() {
  std::ifstream in("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The command name (field 2) may hold spaces; count fields after its ')'.
  const auto close = stat.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  for (int i = 3; i <= 22; ++i) {
    if (!(fields >> field)) return std::nullopt;
  }
  return std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double BootClockSeconds() {
  timespec t{};
  clock_gettime(CLOCK_BOOTTIME, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

long long ClockNs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

double Percentile(std::vector<std::int64_t> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * values.size()));
  return static_cast<double>(values[std::clamp<std::size_t>(rank, 1, values.size()) - 1]);
}

// What the probe saw; it outlives the runtime (which owns the backend).
struct ProbeState {
  Clock::time_point main_start;
  long long main_ns = 0;          // CLOCK_MONOTONIC at main()'s start
  std::int64_t play_us = 0;       // seconds of play asked for
  bool first_frame_only = false;  // quit once the first frame is shown

  std::optional<double> first_frame_ms;       // from main()'s start, steady clock
  std::optional<double> first_frame_boot_ms;  // from the process's start, boot clock
  long long first_frame_ns = 0;               // CLOCK_MONOTONIC at the first frame
  long long first_frame_cpu_ns = 0;           // the main thread's CPU time by then
  double backend_ready_ms = 0;                // the SDL backend made (video and sound up)
  std::optional<double> window_asked_ms;      // the game asks for its window
  std::optional<double> window_open_ms;       // window shown (background only)

  int period_ms = 0;
  std::int64_t launch_us = -1;  // backend clock at the first launch
  std::int64_t end_us = -1;
  std::vector<std::int64_t> tick_us;  // backend clock of each tick in play
  std::vector<int> tick_flight;       // flight (launch) each tick belongs to
  long passes = 0;                    // event loop passes (waits) in play
  long presents = 0;                  // presents in play
  int relaunches = 0;                 // launches after a lost ball
  int level_ups = 0;                  // launches after a cleared field (level up)
  int new_games = 0;                  // NEU again after a game over
  double cpu_at_launch = 0;
  double cpu_at_end = 0;
  long rss_kb = -1;
  long hwm_kb = -1;
  bool played = false;
  bool gave_up = false;
};

class ProbeBackend : public fw::Backend {
 public:
  ProbeBackend(std::unique_ptr<fw::Backend> inner, ProbeState& state)
      : inner_(std::move(inner)), state_(state) {}

  std::int64_t NowMicros() override { return inner_->NowMicros(); }

  std::optional<fw::InputEvent> WaitEvent(std::optional<std::int64_t> deadline_us) override {
    if (phase_ == Phase::kPlaying) ++state_.passes;
    if (auto ev = Next()) return ev;
    std::optional<std::int64_t> deadline = deadline_us;
    if (state_.end_us >= 0)
      deadline = deadline ? std::min(*deadline, state_.end_us) : state_.end_us;
    if (auto ev = inner_->WaitEvent(deadline)) return ev;
    return Next();
  }

  void OpenWindow(fw::Window& window) override {
    const double asked = MsSinceMain();
    inner_->OpenWindow(window);
    if (auto* game = dynamic_cast<quarrix::Fenster1*>(&window)) {
      game_ = game;
      state_.window_asked_ms = asked;
      state_.window_open_ms = MsSinceMain();
      fw::Runtime::Current().SetTimerObserver(
          [this](const fw::Timer& timer, std::int64_t now_us) { OnTimer(timer, now_us); });
    }
  }
  void CloseWindow(fw::Window& window) override {
    if (&window == game_) game_ = nullptr;
    inner_->CloseWindow(window);
  }
  void Present(fw::Window& window, const std::vector<fw::Rect>& rects) override {
    inner_->Present(window, rects);
    if (phase_ == Phase::kPlaying) ++state_.presents;
    if (!state_.first_frame_ms && &window == game_) {
      state_.first_frame_ns = ClockNs(CLOCK_MONOTONIC);
      state_.first_frame_cpu_ns = ClockNs(CLOCK_THREAD_CPUTIME_ID);
      state_.first_frame_ms = MsSinceMain();
      if (auto start = ProcessStartSinceBoot())
        state_.first_frame_boot_ms = (BootClockSeconds() - *start) * 1000.0;
    }
  }
  fw::Point WindowPosition(const fw::Window& window) override {
    return inner_->WindowPosition(window);
  }
  void MoveWindow(fw::Window& window, int left, int top) override {
    inner_->MoveWindow(window, left, top);
  }
  void SetCursor(fw::Window& window, const fw::MouseCursor* cursor) override {
    inner_->SetCursor(window, cursor);
  }
  fw::Point GlobalMouse() override {
    fw::Point real = inner_->GlobalMouse();  // the X server is asked as in a real game
    if (!game_ || phase_ != Phase::kPlaying) return real;
    if (game_->s < 0 && last_s_ > 0) ++bounces_;
    last_s_ = game_->s;
    const int offset = kHitOffsets[bounces_ % std::size(kHitOffsets)];
    const int paddle = game_->ballx + kBallHalf - kHalfPaddle - offset;
    return {game_->Left() + kPaddleOffset + paddle, real.y};
  }
  void PlayNote(int instrument, int note, int velocity) override {
    inner_->PlayNote(instrument, note, velocity);
  }
  void ShowError(const std::string& title, const std::string& text) override {
    inner_->ShowError(title, text);
  }
  std::optional<std::filesystem::path> ExecutablePath() override {
    return inner_->ExecutablePath();
  }
  std::int64_t PresentIntervalMicros() const override { return inner_->PresentIntervalMicros(); }

 private:
  enum class Phase { kWaitingForFrame, kLaunching, kPlaying, kDone };

  double MsSinceMain() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - state_.main_start).count();
  }

  void Queue(fw::InputEvent::Kind kind, int x = 0, int y = 0) {
    fw::InputEvent ev;
    ev.kind = kind;
    ev.window = game_;
    ev.x = x;
    ev.y = y;
    script_.push_back(ev);
  }
  void Click(int x, int y) {
    Queue(fw::InputEvent::Kind::MouseDown, x, y);
    Queue(fw::InputEvent::Kind::MouseUp, x, y);
  }
  void ClickNeu() { Click(811, Edition.kNeuTop + 20); }
  // Onto the field (the ball rides on the paddle there), then the launching click.
  void Launch() {
    const int x = kFieldLeft + 250 + 10 * (state_.relaunches % 10);
    const int y = kFieldTop + 400;
    Queue(fw::InputEvent::Kind::MouseMove, x, y);
    Click(x, y);
  }

  // Looks at the game and decides the next synthetic input; hands out the
  // next queued one.
  std::optional<fw::InputEvent> Next() {
    Plan();
    if (script_.empty()) return std::nullopt;
    fw::InputEvent ev = script_.front();
    script_.pop_front();
    return ev;
  }

  void Plan() {
    if (phase_ == Phase::kDone) return;
    const std::int64_t now = inner_->NowMicros();
    if (!script_.empty()) return;
    switch (phase_) {
      case Phase::kWaitingForFrame:
        if (game_ && state_.first_frame_ms && state_.first_frame_only) {
          Finish();
        } else if (game_ && state_.first_frame_ms) {
          ClickNeu();
          Launch();
          phase_ = Phase::kLaunching;
          launch_asked_us_ = now;
        } else if (MsSinceMain() > 10'000) {
          GiveUp();
        }
        break;
      case Phase::kLaunching:
        if (game_ && game_->start == 2) {
          phase_ = Phase::kPlaying;
          state_.played = true;
          state_.launch_us = now;
          state_.end_us = now + state_.play_us;
          state_.cpu_at_launch = CpuSeconds();
        } else if (now - launch_asked_us_ > 5'000'000) {
          GiveUp();
        }
        break;
      case Phase::kPlaying:
        if (now >= state_.end_us || !game_) {
          state_.cpu_at_end = CpuSeconds();
          state_.rss_kb = StatusKb("VmRSS");
          state_.hwm_kb = StatusKb("VmHWM");
          Finish();
        } else if (game_->start == 1) {
          // The tick stopped: a lost ball, or a cleared field sent the ball
          // back onto the paddle for the next level.
          if (game_->level > level_) {
            ++state_.level_ups;
          } else {
            ++state_.relaunches;
            ReportLoss();
          }
          level_ = game_->level;
          Launch();
        } else if (game_->start == 3) {
          ++state_.new_games;
          ReportLoss();
          level_ = 0;
          ClickNeu();
          Launch();
        }
        break;
      case Phase::kDone:
        break;
    }
  }

  void GiveUp() {
    state_.gave_up = true;
    Finish();
  }
  void Finish() {
    script_.clear();
    Queue(fw::InputEvent::Kind::Quit);
    phase_ = Phase::kDone;
  }

  void OnTimer(const fw::Timer& timer, std::int64_t now_us) {
    if (timer.Name != "Timer1" || phase_ != Phase::kPlaying || now_us > state_.end_us) return;
    state_.period_ms = timer.Period;
    state_.tick_us.push_back(now_us);
    state_.tick_flight.push_back(state_.relaunches + state_.level_ups + state_.new_games);
    // Kept for the report of a lost ball: the game as the tick before the
    // last one left it, which is what the losing tick found.
    before_last_tick_ = last_tick_;
    if (game_) last_tick_ = {game_->ballx, game_->bally, game_->w, game_->s, game_->mausx};
  }

  // Where the ball was when the paddle missed it, with the ticks before.
  void ReportLoss() {
    std::fprintf(stderr,
                 "sdl_probe: ball lost after tick %zu: before it the ball was at (%d, %d) with "
                 "step (%d, %d), the paddle at x %d\n",
                 state_.tick_us.size(), before_last_tick_.ballx, before_last_tick_.bally,
                 before_last_tick_.w, before_last_tick_.s, before_last_tick_.mausx);
  }

  std::unique_ptr<fw::Backend> inner_;
  ProbeState& state_;
  quarrix::Fenster1* game_ = nullptr;
  Phase phase_ = Phase::kWaitingForFrame;
  std::deque<fw::InputEvent> script_;
  std::int64_t launch_asked_us_ = 0;
  int last_s_ = 0;
  int bounces_ = 0;
  int level_ = 0;
  struct TickState {
    int ballx = 0, bally = 0, w = 0, s = 0, mausx = 0;
  };
  TickState last_tick_, before_last_tick_;
};

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

int Report(const ProbeState& st, int status) {
  const char* edition = Edition.kMenuBar ? "full" : "compact";
  std::printf("sdl_probe: %s edition (%s) on the SDL backend, DISPLAY=%s\n", edition,
              Edition.kProgramName, std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "(none)");
  std::printf("main-monotonic-ns %lld\n", st.main_ns);
  if (st.first_frame_ns) {
    std::printf("first-frame-monotonic-ns %lld\n", st.first_frame_ns);
    std::printf("first-frame-thread-cpu-ns %lld\n", st.first_frame_cpu_ns);
  }
  if (st.first_frame_only) {
    if (st.first_frame_ms)
      std::printf(
          "  first frame      %.1f ms after main() began (SDL backend made %.1f ms, window"
          " asked for %.1f ms, shown %.1f ms); exit status %d\n",
          *st.first_frame_ms, st.backend_ready_ms, st.window_asked_ms.value_or(-1),
          st.window_open_ms.value_or(-1), status);
    else
      std::printf("  no first frame; exit status %d\n", status);
    std::fflush(stdout);
    return st.first_frame_ms && !st.gave_up ? status : 1;
  }
  if (st.gave_up || !st.played) {
    std::printf("  the game could not be started (no frame or no launch); exit status %d\n",
                status);
    return 1;
  }
  const int period = st.period_ms > 0 ? st.period_ms : Edition.kTimerPeriod;
  const double nominal = 1000.0 / period;
  const double run_s = Seconds(st.end_us - st.launch_us);

  // Intervals between ticks of one flight (a relaunch pauses the tick).
  std::vector<std::int64_t> intervals;
  for (std::size_t i = 1; i < st.tick_us.size(); ++i)
    if (st.tick_flight[i] == st.tick_flight[i - 1])
      intervals.push_back(st.tick_us[i] - st.tick_us[i - 1]);
  std::int64_t flight_us = 0;
  for (auto v : intervals) flight_us += v;
  const double rate =
      flight_us > 0 ? static_cast<double>(intervals.size()) / Seconds(flight_us) : 0;
  const double p50 = Percentile(intervals, 50) / 1000.0;
  const double p99 = Percentile(intervals, 99) / 1000.0;
  const std::int64_t longest =
      intervals.empty() ? 0 : *std::max_element(intervals.begin(), intervals.end());
  const double cpu = (st.cpu_at_end - st.cpu_at_launch) / run_s * 100.0;

  std::printf("  play             %.2f s after the launch; %zu ticks (%.1f/s over the whole run)\n",
              run_s, st.tick_us.size(), static_cast<double>(st.tick_us.size()) / run_s);
  std::printf(
      "  tick rate        %.1f/s in flight, nominal %.1f/s (period %d ms): %.2f %%"
      "   [>= 99.5 %%: %s]\n",
      rate, nominal, period, rate / nominal * 100.0, Verdict(rate >= 0.995 * nominal));
  std::printf(
      "  tick interval    p50 %.3f ms, p99 %.3f ms (%.2f periods), longest %.3f ms"
      "   [p99 <= 1.5 periods: %s]\n",
      p50, p99, p99 / period, longest / 1000.0, Verdict(p99 <= 1.5 * period));
  std::printf(
      "  cpu              %.2f %% of a core (user+sys %.3f s in %.2f s of play)"
      "   [< 5 %%: %s]\n",
      cpu, st.cpu_at_end - st.cpu_at_launch, run_s, Verdict(cpu < 5.0));
  if (st.first_frame_ms) {
    std::printf("  first frame      %.1f ms after main() began (steady_clock taken first in main)",
                *st.first_frame_ms);
    if (st.first_frame_boot_ms)
      std::printf(
          "; %.0f ms after the process started (/proc/self/stat starttime vs "
          "CLOCK_BOOTTIME, %ld ms resolution)",
          *st.first_frame_boot_ms, 1000 / sysconf(_SC_CLK_TCK));
    const double worst = std::max(*st.first_frame_ms, st.first_frame_boot_ms.value_or(0));
    std::printf("   [<= 150 ms: %s]\n", Verdict(worst <= 150.0));
    std::printf(
        "                   (after main(): SDL backend made %.1f ms, window asked for %.1f ms,"
        " shown %.1f ms, first frame %.1f ms)\n",
        st.backend_ready_ms, st.window_asked_ms.value_or(-1), st.window_open_ms.value_or(-1),
        *st.first_frame_ms);
  }
  std::printf("  memory           VmRSS %.1f MB at the end (peak VmHWM %.1f MB)   [< 64 MB: %s]\n",
              st.rss_kb / 1024.0, st.hwm_kb / 1024.0,
              Verdict(st.rss_kb >= 0 && st.rss_kb < 64 * 1024));
  std::printf("  event loop       %.1f passes/s, %.1f presents/s\n", st.passes / run_s,
              st.presents / run_s);
  std::printf(
      "  relaunches       %d after a lost ball, %d after a level up, %d new games after a "
      "game over\n",
      st.relaunches, st.level_ups, st.new_games);
  std::printf("  exit status      %d\n", status);
  std::fflush(stdout);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  ProbeState state;
  state.main_ns = ClockNs(CLOCK_MONOTONIC);
  state.main_start = Clock::now();
  double seconds = 10;
  if (argc > 1 && std::string(argv[1]) == "--first-frame") {
    state.first_frame_only = true;
  } else if (argc > 1) {
    char* end = nullptr;
    seconds = std::strtod(argv[1], &end);
    if (end == argv[1] || !(seconds > 0)) {
      std::fprintf(stderr, "usage: %s [seconds of play | --first-frame]\n", argv[0]);
      return 2;
    }
  }
  state.play_us = static_cast<std::int64_t>(seconds * 1e6);
  auto sdl = fw::MakeSdlBackend();
  state.backend_ready_ms =
      std::chrono::duration<double, std::milli>(Clock::now() - state.main_start).count();
  const int status = ProgramMain(std::make_unique<ProbeBackend>(std::move(sdl), state));
  return Report(state, status);
}
