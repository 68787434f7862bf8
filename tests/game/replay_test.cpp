// A replay of one whole game, compared with a recording of the same game: the
// safety net for changes that must leave the game as it is. Player input at
// virtual times (pointer moves, clicks on NEU and in the field, the space key)
// plays a launch, brick hits, a pause, a lost ball, a cleared field and its
// level-up, an obstacle bounce and three more lost balls to the game over. At
// each checkpoint the game state, the notes played since the one before and a
// hash of the window's frame are compared with the edition's recording.
//
// The paddle is steered by a fixed rule from the state the window shows: it
// follows the ball, keeps away from it to lose it, or, while the field is being
// cleared, meets the ball off its middle so that it flies at a brick. The same
// game therefore gets the same input on every run.
//
// QUARRIX_REPLAY_RECORD=1 prints a new recording to paste into
// tests/<edition>/replay_recording.cpp and writes each checkpoint's frame as
// <test>_<checkpoint>_expected.png. On a mismatch the test names the first
// differing value and writes <test>_<checkpoint>_actual.png. Both go to
// $TEST_UNDECLARED_OUTPUTS_DIR, or else to test-output in the build folder.
#include "game/replay.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/play_support.h"

namespace quarrix::test {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kFnvBasis = 0xcbf29ce484222325ull;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ull;

std::uint64_t Fnv(std::uint64_t hash, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    hash = (hash ^ ((value >> (8 * i)) & 0xFFu)) * kFnvPrime;
  }
  return hash;
}

// FNV-1a 64 over the visible pixels (red, green, blue of each).
std::uint64_t FrameHash(const fw::PixelBuffer& frame) {
  std::uint64_t hash = kFnvBasis;
  const std::uint32_t* p = frame.Data();
  const std::size_t n = static_cast<std::size_t>(frame.Width()) * frame.Height();
  for (std::size_t i = 0; i < n; ++i) hash = Fnv(hash, p[i] & 0xFFFFFFu, 3);
  return hash;
}

std::string Hex(std::uint64_t v) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(v));
  return text;
}

bool Recording() {
  const char* v = std::getenv("QUARRIX_REPLAY_RECORD");
  return v && *v && std::string(v) != "0";
}

fs::path OutputDir() {
  if (const char* dir = std::getenv("TEST_UNDECLARED_OUTPUTS_DIR"); dir && *dir) return dir;
  return ArtDir().parent_path() / "test-output";
}

// Writes the frame as an RGB PNG; returns what went wrong, empty when written.
std::string WritePng(const fw::PixelBuffer& frame, const fs::path& path) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::vector<std::uint32_t> pixels(frame.Data(),
                                    frame.Data() + static_cast<std::size_t>(frame.Width()) *
                                                       static_cast<std::size_t>(frame.Height()));
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                          CAIRO_FORMAT_RGB24, frame.Width(), frame.Height(),
                                          frame.StrideBytes()),
      cairo_surface_destroy);
  const cairo_status_t status = cairo_surface_write_to_png(surface.get(), path.c_str());
  return status == CAIRO_STATUS_SUCCESS ? "" : cairo_status_to_string(status);
}

using Pairs = std::vector<std::pair<std::string, std::string>>;

// "a=1 b=2" as its pairs, in order.
Pairs SplitState(const std::string& text) {
  Pairs pairs;
  std::istringstream in(text);
  std::string token;
  while (in >> token) {
    const auto eq = token.find('=');
    pairs.emplace_back(token.substr(0, eq), eq == std::string::npos ? "" : token.substr(eq + 1));
  }
  return pairs;
}

// The notes in the order played, summed up: how often each (instrument, note,
// velocity) came, in order of its first coming, and a hash of the sequence.
std::string NotesText(const std::vector<fw::HeadlessBackend::Note>& notes) {
  if (notes.empty()) return "none";
  std::vector<std::pair<fw::HeadlessBackend::Note, int>> counts;
  std::uint64_t hash = kFnvBasis;
  for (const auto& n : notes) {
    hash = Fnv(Fnv(Fnv(hash, static_cast<std::uint32_t>(n.instrument), 4),
                   static_cast<std::uint32_t>(n.note), 4),
               static_cast<std::uint32_t>(n.velocity), 4);
    auto it =
        std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == n; });
    if (it == counts.end()) {
      counts.push_back({n, 1});
    } else {
      ++it->second;
    }
  }
  std::ostringstream out;
  for (const auto& [n, count] : counts) {
    out << n.instrument << '/' << n.note << '/' << n.velocity << 'x' << count << ',';
  }
  out << Hex(hash);
  return out.str();
}

class Replay : public ::testing::Test {
 protected:
  enum class Paddle {
    kFollow,  // the paddle's middle under the ball: it goes back the way it came
    kAim,     // the ball met off the middle so that it flies at a brick
    kAway,    // the paddle at the far side: the ball is lost
  };

  // One game tick with the pointer placed for `paddle` first.
  void Tick(Paddle paddle) {
    PlacePointer(paddle);
    h.Advance(Edition.kTimerPeriod);
  }

  // Ticks until `done` holds; false if it does not within `max_ticks`.
  template <class Done>
  bool PlayUntil(Paddle paddle, Done done, int max_ticks) {
    for (int i = 0; i < max_ticks && !done(); ++i) Tick(paddle);
    return done();
  }

  // The pointer over the field where it puts the paddle at `mausx`.
  void MovePointer(int mausx) {
    const int x = 70 + std::clamp(mausx, 0, 500);
    if (x == pointer_x_) return;
    pointer_x_ = x;
    h.MoveTo(x, 420);
  }

  // The pointer out of the field, right of it.
  void LeaveField() {
    pointer_x_ = 700;
    h.MoveTo(700, 300);
  }

  // The pointer over the field at paddle position `mausx`, and the launching click.
  void Launch(int mausx) {
    MovePointer(mausx);
    h.Press();
    h.Release();
  }

  // Compares the state, the notes since the last checkpoint and the frame with
  // the recording (or records them).
  ::testing::AssertionResult Checkpoint(const std::string& name) {
    const std::string state = StateText();
    h.Update();
    const fw::PixelBuffer& frame = h.W().FrameBuffer();
    const std::uint64_t hash = FrameHash(frame);
    const std::string file = std::string(kReplayRecording.test) + "_" + name;
    if (Recording()) {
      recorded_ << "    {\"" << name << "\",\n     \"" << state << "\",\n     " << Hex(hash)
                << "ull},\n";
      const fs::path png = OutputDir() / (file + "_expected.png");
      const std::string error = WritePng(frame, png);
      if (!error.empty()) return ::testing::AssertionFailure() << png << ": " << error;
      return ::testing::AssertionSuccess();
    }
    const auto& expected = kReplayRecording.checkpoints;
    if (next_ >= expected.size() || name != expected[next_].name) {
      return ::testing::AssertionFailure()
             << "checkpoint " << name << " has no recorded expectation (expected next: "
             << (next_ < expected.size() ? expected[next_].name : "none")
             << "); record with QUARRIX_REPLAY_RECORD=1";
    }
    const ReplayCheckpoint& want = expected[next_++];
    std::ostringstream why;
    const Pairs got_pairs = SplitState(state);
    const Pairs want_pairs = SplitState(want.state);
    for (std::size_t i = 0; i < std::max(got_pairs.size(), want_pairs.size()); ++i) {
      const auto got = i < got_pairs.size() ? got_pairs[i] : Pairs::value_type{"(none)", ""};
      const auto wanted = i < want_pairs.size() ? want_pairs[i] : Pairs::value_type{"(none)", ""};
      if (got == wanted) continue;
      why << "checkpoint " << name << ": " << wanted.first << " expected " << wanted.second
          << ", actual " << (got.first == wanted.first ? got.second : got.first + "=" + got.second)
          << "\n  expected state: " << want.state << "\n  actual state:   " << state << "\n";
      break;
    }
    if (hash != want.frame) {
      why << "checkpoint " << name << ": frame hash expected " << Hex(want.frame) << ", actual "
          << Hex(hash) << "\n";
    }
    if (why.str().empty()) return ::testing::AssertionSuccess();
    const fs::path actual = OutputDir() / (file + "_actual.png");
    const std::string error = WritePng(frame, actual);
    why << "  actual frame: " << actual.string()
        << (error.empty() ? "" : " (not written: " + error + ")")
        << "\n  expected frame (when recorded): "
        << (OutputDir() / (file + "_expected.png")).string();
    return ::testing::AssertionFailure() << why.str();
  }

  // After the last checkpoint: every recorded one was reached; when recording,
  // the table to paste.
  void Finish() {
    if (Recording()) {
      std::cout << "const ReplayRecording kReplayRecording{\n    \"" << kReplayRecording.test
                << "\",\n    {\n"
                << recorded_.str() << "    }};\n";
      GTEST_SKIP() << "recorded; frames in " << OutputDir().string();
    }
    EXPECT_EQ(next_, kReplayRecording.checkpoints.size())
        << "recorded checkpoints the replay did not reach";
  }

  Harness h;

 private:
  std::string StateText() {
    const auto& win = h.W();
    std::ostringstream out;
    out << "mausx=" << win.mausx << " mausy=" << win.mausy << " ballx=" << win.ballx
        << " bally=" << win.bally << " w=" << win.w << " s=" << win.s
        << " ballzahl=" << win.ballzahl << " start=" << win.start << " z=" << win.z
        << " level=" << win.level << " qq=" << win.qq;
    const std::pair<const char*, const std::vector<std::int32_t>*> rows[] = {
        {"rt", &win.rt}, {"gn", &win.gn}, {"bl", &win.bl}, {"ge", &win.ge}, {"li", &win.li}};
    for (const auto& [row, slots] : rows) {
      out << ' ' << row << '=';
      for (std::size_t i = 0; i < slots->size(); ++i) out << (i ? "," : "") << (*slots)[i];
    }
    out << " zahl=" << Display(h) << " noch=" << Reserves(h)
        << " timer=" << (TimerOn(h) ? "on" : "off") << " notes=" << NotesText(h.TakeNotes());
    return out.str();
  }

  void PlacePointer(Paddle paddle) {
    const auto& win = h.W();
    const int c = win.ballx + 15;
    switch (paddle) {
      case Paddle::kFollow:
        MovePointer(c - 50);
        break;
      case Paddle::kAway:
        MovePointer(c < 300 ? 500 : 0);
        break;
      case Paddle::kAim:
        MovePointer(c - 50 - (PaddleTickNext() ? OffsetFor(AimedStep()) : 0));
        break;
    }
  }

  // The next tick tests the paddle: the ball falls with its bottom in the band.
  bool PaddleTickNext() {
    const auto& win = h.W();
    return win.s > 0 && Edition.kPaddleBandTop <= win.bally + 30 &&
           win.bally + 30 <= Edition.kPaddleBandBottom;
  }

  // How far left of the ball's centre the paddle's middle goes for the side
  // step `w` (the paddle gives (centre - middle) / 12, truncated).
  static int OffsetFor(int w) { return w * 12 + (w > 0) - (w < 0); }

  // The side step to give the ball: the first of 0, 1, -1, .. 4, -4 whose
  // flight meets a brick; when none does, the next of them in turn.
  int AimedStep() {
    static constexpr int kSteps[] = {0, 1, -1, 2, -2, 3, -3, 4, -4};
    const int c = h.W().ballx + 15;
    auto reachable = [&](int w) {
      const int mausx = c - 50 - OffsetFor(w);
      return 0 <= mausx && mausx <= 500;
    };
    for (int w : kSteps) {
      if (reachable(w) && FlightMeetsBrick(w)) return w;
    }
    for (;;) {
      const int w = kSteps[misses_++ % 9];
      if (reachable(w)) return w;
    }
  }

  // Follows the ball from the paddle with side step `w` up to the top edge:
  // true when it passes a brick on the way.
  bool FlightMeetsBrick(int w) {
    const auto& win = h.W();
    int x = win.ballx;
    int y = win.bally;
    const int s = -5;
    for (;;) {
      x += w;
      y += s;
      if (y + s < 2) return false;
      if (x + w > 570 || x + w < 0) w = -w;
      if (y < 175 && BrickAt(win, x + 15, y)) return true;
    }
  }

  static bool BrickAt(const Fenster1& win, int c, int y) {
    const std::pair<const std::vector<std::int32_t>*, int> rows[] = {
        {&win.li, 145}, {&win.ge, 110}, {&win.bl, 75}, {&win.gn, 40}, {&win.rt, 5}};
    for (const auto& [slots, top] : rows) {
      if (y < top || y > top + 30) continue;
      for (int i = 0; i < 5; ++i) {
        const int left = (*slots)[i];
        if (left > 0 && left <= c && c <= left + 100) return true;
      }
    }
    return false;
  }

  std::size_t next_ = 0;
  std::ostringstream recorded_;
  int pointer_x_ = -1;
  int misses_ = 0;
};

TEST_F(Replay, OneWholeGamePlaysAsRecorded) {
  auto& win = h.W();
  ASSERT_TRUE(Checkpoint("opened"));

  PressNeu(h);
  ASSERT_TRUE(Checkpoint("neu"));

  // The ball rides on the paddle, then the click launches it up the column.
  MovePointer(180);
  ASSERT_TRUE(Checkpoint("aimed"));
  h.Press();
  h.Release();
  ASSERT_TRUE(Checkpoint("launched"));
  ASSERT_TRUE(PlayUntil(
      Paddle::kFollow, [&] { return win.z > 0; }, 2000));
  ASSERT_TRUE(Checkpoint("first_brick"));

  // Space: the first press finds the tick running and leaves it so, the
  // second stops it; a while later nothing has moved; the third goes on.
  h.Key(" ");
  Tick(Paddle::kFollow);
  h.Key(" ");
  h.Advance(500);
  ASSERT_TRUE(Checkpoint("paused"));
  h.Key(" ");
  ASSERT_TRUE(PlayUntil(
      Paddle::kAway, [&] { return win.start != 2; }, 2000));
  ASSERT_TRUE(Checkpoint("lost_ball_1"));

  // The second ball clears the rest of the field.
  Launch(400);
  ASSERT_TRUE(Checkpoint("relaunched"));
  ASSERT_TRUE(PlayUntil(
      Paddle::kAim, [&] { return BrickCount(h) == 15; }, 20000));
  ASSERT_TRUE(Checkpoint("ten_bricks"));
  ASSERT_TRUE(PlayUntil(
      Paddle::kAim, [&] { return win.level == 1; }, 60000));
  ASSERT_TRUE(Checkpoint("level_up"));

  // Level 1: the ball sent straight up the middle meets the obstacle.
  Launch(250);
  ASSERT_TRUE(Checkpoint("level_1_launched"));
  ASSERT_TRUE(PlayUntil(
      Paddle::kFollow, [&] { return win.s == 2 && win.bally > 400 && win.bally < 430; }, 2000));
  ASSERT_TRUE(Checkpoint("obstacle"));

  // Three more balls lost, the last one ends the game.
  ASSERT_TRUE(PlayUntil(
      Paddle::kAway, [&] { return win.start != 2; }, 2000));
  ASSERT_TRUE(Checkpoint("lost_ball_2"));
  Launch(50);
  ASSERT_TRUE(PlayUntil(
      Paddle::kAway, [&] { return win.start != 2; }, 2000));
  ASSERT_TRUE(Checkpoint("lost_ball_3"));
  Launch(450);
  ASSERT_TRUE(PlayUntil(
      Paddle::kAway, [&] { return win.start != 2; }, 2000));
  ASSERT_TRUE(Checkpoint("game_over"));

  // A click in the field does nothing now; leaving the field shows the reserve
  // balls; NEU starts the next game.
  h.Press();
  h.Release();
  LeaveField();
  ASSERT_TRUE(Checkpoint("left_field"));
  PressNeu(h);
  ASSERT_TRUE(Checkpoint("next_game"));
  Finish();
}

}  // namespace
}  // namespace quarrix::test
