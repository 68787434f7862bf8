#pragma once
// The recording the replay test (replay_test.cpp) compares a game with: for
// each checkpoint, the game state as text ("key=value" pairs) and an FNV-1a 64
// hash of the window's frame. Each edition keeps its own recording, in
// tests/<edition>/replay_recording.cpp.
#include <cstdint>
#include <vector>

namespace quarrix::test {

struct ReplayCheckpoint {
  const char* name;
  const char* state;
  std::uint64_t frame;
};

struct ReplayRecording {
  const char* test;  // names the PNG files: <test>_<checkpoint>_actual.png
  std::vector<ReplayCheckpoint> checkpoints;
};

extern const ReplayRecording kReplayRecording;

}  // namespace quarrix::test
