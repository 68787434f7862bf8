#pragma once
// Note synth — the SDL backend's note player:
//  - General MIDI notes through FluidSynth with the TimGM6mb sound font, on
//    channel 0; instrument N (1..128) is program N - 1; velocity 0 ends the note;
//  - rendered in an SDL audio callback; note events take the audio device's lock;
//  - the audio device and the sound font are opened on a thread of their own
//    (FluidSynth is loaded only then, with dlopen), so that the window does
//    not wait for them; notes played before they are ready are dropped;
//  - without an audio device (or sound font) it says so once on stderr and
//    drops every note;
//  - an offline render of one note, for tests.
#include <memory>
#include <string>
#include <vector>

namespace fw::sdl {

// The sound font every synth loads.
inline constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// Master gain: FluidSynth's default renders notes at about -45 dBFS.
inline constexpr double kSynthGain = 1.0;

class NoteSynth {
 public:
  // Starts opening the default audio output and loading the sound font.
  NoteSynth();
  ~NoteSynth();
  NoteSynth(const NoteSynth&) = delete;
  NoteSynth& operator=(const NoteSynth&) = delete;

  // instrument 1..128, note 0..127, velocity 0..127 (out-of-range values are
  // clamped); velocity 0 ends the note.
  void Play(int instrument, int note, int velocity);
  // True once the output is open and the sound font loaded.
  bool HasOutput() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Renders `frames` mono frames at 44100 Hz of one note started with
// `velocity` on `instrument` (1..128), through the same synth settings as the
// player. Empty when the sound font cannot be loaded.
std::vector<float> RenderNotesOffline(int instrument, int note, int velocity, int frames);

}  // namespace fw::sdl
