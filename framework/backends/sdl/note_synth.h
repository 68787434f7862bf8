#pragma once
// Note synth — the SDL backend's note player:
//  - General MIDI notes through FluidSynth with the TimGM6mb sound font, on
//    channel 0; instrument N (1..128) is program N - 1; velocity 0 ends the note;
//  - rendered in an SDL audio callback; note events take the audio device's lock;
//  - while nothing sounds (no voice, and the effects' tails below 24-bit
//    resolution for a quarter of a second) the callback writes silence without
//    running FluidSynth, whose time stands still; the next note runs it again
//    from the very next buffer, so every sample that sounds is FluidSynth's;
//  - the audio device and the sound font are opened on a thread of their own
//    (FluidSynth is loaded only then, with dlopen), so that the window does
//    not wait for them; notes played before they are ready wait (up to
//    kMaxEarlyNotes of them) and go to the synth in their order the moment it
//    is ready; the sound font loads on that thread alone, not on an OpenMP
//    team per core;
//  - without an audio device (or sound font) it says so once on stderr and
//    drops every note, the waiting ones too;
//  - an offline render of one note, for tests.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fw::sdl {

// The sound font every synth loads.
inline constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// Master gain: FluidSynth's default renders notes at about -45 dBFS.
inline constexpr double kSynthGain = 1.0;
// Notes kept while the synth is not ready yet; later ones are dropped. The
// game plays a few a second: this holds many seconds of the busiest play.
inline constexpr std::size_t kMaxEarlyNotes = 256;

class NoteRenderer;

class NoteSynth {
 public:
  // Makes the renderer for the opened output's sample rate; runs on the
  // opening thread.
  using RendererFactory = std::function<std::unique_ptr<NoteRenderer>(double sample_rate)>;

  // Starts opening the default audio output and loading the sound font.
  NoteSynth();
  // The same with another renderer (tests: one that loads slowly, or not at
  // all).
  explicit NoteSynth(RendererFactory make_renderer);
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

// FluidSynth with the sound font at one sample rate, as the player renders it:
// Render stops running FluidSynth once nothing has sounded for a while, and
// Play runs it again. Not thread-safe: the player calls it under the audio
// device's lock.
class NoteRenderer {
 public:
  explicit NoteRenderer(double sample_rate, std::string sound_font = kSoundFont);
  ~NoteRenderer();
  NoteRenderer(const NoteRenderer&) = delete;
  NoteRenderer& operator=(const NoteRenderer&) = delete;

  // False when FluidSynth or the sound font cannot be loaded (then every note
  // is dropped and Render writes silence).
  bool Loaded() const;
  const std::string& SoundFont() const { return sound_font_; }
  // As NoteSynth::Play.
  void Play(int instrument, int note, int velocity);
  // Writes `frames` interleaved stereo frames.
  void Render(float* stereo, int frames);
  // True while Render writes silence without running FluidSynth.
  bool Resting() const { return resting_; }

 private:
  struct Synth;
  std::string sound_font_;
  std::unique_ptr<Synth> synth_;
  int program_ = -1;
  int rest_after_;        // frames of silence before resting
  int quiet_frames_ = 0;  // silent frames rendered since the last sound
  bool resting_ = false;
};

// Renders `frames` mono frames at 44100 Hz of one note started with
// `velocity` on `instrument` (1..128), through the same synth settings as the
// player. Empty when the sound font cannot be loaded.
std::vector<float> RenderNotesOffline(int instrument, int note, int velocity, int frames);

}  // namespace fw::sdl
