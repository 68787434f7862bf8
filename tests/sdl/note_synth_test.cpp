// The note synth renders audible General MIDI notes, instrument N on program N - 1,
// rests between them without changing a sample of what sounds, and plays the
// notes that come before its output is ready once it is.
#include "framework/backends/sdl/note_synth.h"

#include <fluidsynth.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kFrames = 22050;  // half a second at 44100 Hz

double Rms(const std::vector<float>& v) {
  double sum = 0;
  for (float x : v) sum += static_cast<double>(x) * x;
  return v.empty() ? 0 : std::sqrt(sum / static_cast<double>(v.size()));
}

double Correlation(const std::vector<float>& a, const std::vector<float>& b) {
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    ab += static_cast<double>(a[i]) * b[i];
    aa += static_cast<double>(a[i]) * a[i];
    bb += static_cast<double>(b[i]) * b[i];
  }
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

// A bare FluidSynth with the player's sound font and gain, nothing in between.
struct BareSynth {
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{
      new_fluid_settings(), &delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, &delete_fluid_synth};
  bool loaded = false;

  BareSynth() {
    fluid_settings_setnum(settings.get(), "synth.sample-rate", 44100);
    fluid_settings_setnum(settings.get(), "synth.gain", fw::sdl::kSynthGain);
    synth.reset(new_fluid_synth(settings.get()));
    loaded = fluid_synth_sfload(synth.get(), fw::sdl::kSoundFont, 1) != FLUID_FAILED;
  }
  // Interleaved stereo.
  std::vector<float> Render(int frames) {
    std::vector<float> stereo(2 * static_cast<std::size_t>(frames));
    fluid_synth_write_float(synth.get(), frames, stereo.data(), 0, 2, stereo.data(), 1, 2);
    return stereo;
  }
};

// Middle C on a bare FluidSynth with the same sound font, program chosen directly.
std::vector<float> RenderProgram(int program) {
  BareSynth bare;
  if (!bare.loaded) return {};
  fluid_synth_program_change(bare.synth.get(), 0, program);
  fluid_synth_noteon(bare.synth.get(), 0, 60, 127);
  std::vector<float> stereo = bare.Render(kFrames);
  std::vector<float> mono(kFrames);
  for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = (stereo[2 * i] + stereo[2 * i + 1]) / 2;
  return mono;
}

struct GameNote {
  int instrument;
  int note;
};

TEST(NoteSynth, EveryNoteTheGamePlaysIsClearlyAudible) {
  // The edge and lost-ball notes on instrument 14, the score note on 128.
  const GameNote notes[] = {{14, 60}, {14, 50}, {14, 62}, {128, 62}};
  for (const GameNote& n : notes) {
    std::vector<float> sound = fw::sdl::RenderNotesOffline(n.instrument, n.note, 127, kFrames);
    ASSERT_EQ(sound.size(), static_cast<std::size_t>(kFrames)) << "sound font missing?";
    double rms = Rms(sound);
    EXPECT_GT(rms, 0.01) << "instrument " << n.instrument << " note " << n.note << " renders at "
                         << 20 * std::log10(rms) << " dBFS";
  }
}

TEST(NoteSynth, VelocityZeroEndsANoteAndStartsNone) {
  EXPECT_LT(Rms(fw::sdl::RenderNotesOffline(14, 60, 0, kFrames)), 1e-4);
}

TEST(NoteSynth, InstrumentNSoundsAsGeneralMidiProgramNMinusOne) {
  std::vector<float> played = fw::sdl::RenderNotesOffline(14, 60, 127, kFrames);
  std::vector<float> program13 = RenderProgram(13);
  std::vector<float> program14 = RenderProgram(14);
  ASSERT_FALSE(program13.empty());
  EXPECT_GT(Correlation(played, program13), 0.99);
  EXPECT_LT(Correlation(played, program14), 0.9);
}

TEST(NoteSynth, OutOfRangeInstrumentsAreClampedToTheGeneralMidiRange) {
  EXPECT_GT(Correlation(fw::sdl::RenderNotesOffline(0, 60, 127, kFrames), RenderProgram(0)), 0.99);
  EXPECT_GT(Correlation(fw::sdl::RenderNotesOffline(500, 60, 127, kFrames), RenderProgram(127)),
            0.99);
}

constexpr int kBuffer = 512;              // frames per callback, as the player asks of SDL
constexpr int kSecond = 44100 / kBuffer;  // callbacks in about a second

// `count` callbacks of interleaved stereo, as SDL asks the player for them.
std::vector<float> Callbacks(fw::sdl::NoteRenderer& renderer, int count) {
  std::vector<float> stereo(2 * static_cast<std::size_t>(count) * kBuffer);
  for (int i = 0; i < count; ++i) renderer.Render(stereo.data() + 2 * i * kBuffer, kBuffer);
  return stereo;
}

float Peak(const std::vector<float>& v) {
  float peak = 0;
  for (float x : v) peak = std::max(peak, std::fabs(x));
  return peak;
}

::testing::AssertionResult BitIdentical(const std::vector<float>& actual,
                                        const std::vector<float>& expected) {
  if (actual.size() != expected.size()) {
    return ::testing::AssertionFailure()
           << actual.size() << " samples where " << expected.size() << " were expected";
  }
  for (std::size_t i = 0; i < actual.size(); ++i) {
    if (std::memcmp(&actual[i], &expected[i], sizeof(float)) != 0) {
      return ::testing::AssertionFailure() << "sample " << i << " is " << actual[i] << " where "
                                           << expected[i] << " was expected";
    }
  }
  return ::testing::AssertionSuccess();
}

// The player rests once a note and its tail have died away, and the next note
// sounds in the very next buffer: its output is, bit for bit, a synth's that
// never rested and heard the next note right after the first one's tail; and
// what the rest leaves out is what that synth would have rendered as silence.
TEST(NoteRenderer, ANoteAfterALongSilenceSoundsAtOnceAsIfTheSilenceWereCut) {
  // The xylophone of the edge notes; the gunshot of the score note, the
  // longest reverb tail of the game's notes.
  const GameNote notes[] = {{14, 60}, {128, 62}};
  for (const GameNote& n : notes) {
    SCOPED_TRACE(::testing::Message() << "instrument " << n.instrument << " note " << n.note);
    fw::sdl::NoteRenderer player(44100);
    BareSynth cut;   // hears the second note right after the first one's tail
    BareSynth full;  // renders the silence the player leaves out
    ASSERT_TRUE(player.Loaded() && cut.loaded && full.loaded);
    for (BareSynth* bare : {&cut, &full}) {
      fluid_synth_program_change(bare->synth.get(), 0, n.instrument - 1);
      fluid_synth_noteon(bare->synth.get(), 0, n.note, 127);
    }

    player.Play(n.instrument, n.note, 127);
    std::vector<float> first;
    int callbacks = 0;
    for (; !player.Resting() && callbacks < 10 * kSecond; ++callbacks) {
      std::vector<float> buffer = Callbacks(player, 1);
      first.insert(first.end(), buffer.begin(), buffer.end());
    }
    ASSERT_TRUE(player.Resting()) << "still rendering after ten seconds";
    EXPECT_TRUE(BitIdentical(first, cut.Render(callbacks * kBuffer)));
    EXPECT_TRUE(BitIdentical(first, full.Render(callbacks * kBuffer)));

    EXPECT_EQ(Peak(Callbacks(player, 10 * kSecond)), 0.0f);
    EXPECT_TRUE(player.Resting());
    EXPECT_LT(Peak(full.Render(10 * kSecond * kBuffer)), 1.0f / (1 << 24))
        << "the rest leaves out more than silence";

    // The game ends a note before it plays it again.
    player.Play(n.instrument, n.note, 0);
    player.Play(n.instrument, n.note, 127);
    fluid_synth_noteoff(cut.synth.get(), 0, n.note);
    fluid_synth_noteon(cut.synth.get(), 0, n.note, 127);
    std::vector<float> next = Callbacks(player, 1);
    EXPECT_GT(Peak(next), 0.1f) << "the next note does not sound in the very next buffer";
    std::vector<float> rest_of_next = Callbacks(player, kSecond);
    next.insert(next.end(), rest_of_next.begin(), rest_of_next.end());
    EXPECT_TRUE(BitIdentical(next, cut.Render((kSecond + 1) * kBuffer)));
  }
}

TEST(NoteRenderer, KeepsRenderingWhileAHeldNoteSoundsAndRestsAfterItsTail) {
  fw::sdl::NoteRenderer player(44100);
  ASSERT_TRUE(player.Loaded());
  player.Play(1, 60, 127);  // a piano's held note fades but sounds until it ends
  std::vector<float> held = Callbacks(player, 5 * kSecond);
  EXPECT_FALSE(player.Resting());
  EXPECT_GT(Peak(std::vector<float>(held.end() - 2 * kBuffer, held.end())), 0.0f);
  player.Play(1, 60, 0);
  int callbacks = 0;
  for (; !player.Resting() && callbacks < 10 * kSecond; ++callbacks) Callbacks(player, 1);
  EXPECT_TRUE(player.Resting()) << "still rendering ten seconds after the note ended";
}

// SDL's disk driver in place of a sound card: what the synth's callback
// renders goes to a file, in real time, opened when the device opens.
class DiskOutput {
 public:
  DiskOutput()
      : path_(std::filesystem::path(::testing::TempDir()) /
              ("note_synth_" + std::to_string(getpid()) + ".raw")) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
  }
  ~DiskOutput() {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  DiskOutput(const DiskOutput&) = delete;
  DiskOutput& operator=(const DiskOutput&) = delete;

  // Interleaved stereo written so far, from the first sample that is not 0:
  // the device writes silence while it waits, paused, for the synth.
  std::vector<float> Sound() const {
    std::ifstream in(path_, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<float> stereo(bytes.size() / (2 * sizeof(float)) * 2);
    if (!stereo.empty()) std::memcpy(stereo.data(), bytes.data(), stereo.size() * sizeof(float));
    return StartingWithSound(stereo);
  }

  static std::vector<float> StartingWithSound(const std::vector<float>& stereo) {
    auto first = std::find_if(stereo.begin(), stereo.end(), [](float x) { return x != 0.0f; });
    std::size_t frame = static_cast<std::size_t>(first - stereo.begin()) / 2;
    return std::vector<float>(stereo.begin() + static_cast<std::ptrdiff_t>(2 * frame),
                              stereo.end());
  }

 private:
  std::filesystem::path path_;
};

// Holds the synth's opening thread in its renderer factory until let go: a
// sound font that takes its time to load.
class SlowLoad {
 public:
  fw::sdl::NoteSynth::RendererFactory Factory(std::string sound_font = fw::sdl::kSoundFont) {
    return [this, sound_font](double rate) {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return go_; });
      return std::make_unique<fw::sdl::NoteRenderer>(rate, sound_font);
    };
  }
  void Finish() {
    {
      std::lock_guard lock(mutex_);
      go_ = true;
    }
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool go_ = false;
};

struct Note {
  int instrument, note, velocity;
};

// Plays `notes` on a synth whose sound font loads only after all of them, and
// compares the first `frames` that sound with a renderer that heard the
// `expected` ones at once.
::testing::AssertionResult EarlyNotesSoundAs(const std::vector<Note>& notes,
                                             const std::vector<Note>& expected, int frames) {
  DiskOutput disk;
  SlowLoad load;
  std::vector<float> sound;
  {
    fw::sdl::NoteSynth synth(load.Factory());
    for (const Note& n : notes) synth.Play(n.instrument, n.note, n.velocity);
    if (synth.HasOutput()) return ::testing::AssertionFailure() << "ready before its sound font";
    load.Finish();
    // The disk driver writes in real time; half a second takes as long.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (disk.Sound().size() < 2 * static_cast<std::size_t>(frames) &&
           std::chrono::steady_clock::now() < give_up) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!synth.HasOutput()) return ::testing::AssertionFailure() << "no output after 20 s";
  }  // closes the device and its file
  sound = disk.Sound();
  if (sound.size() < 2 * static_cast<std::size_t>(frames)) {
    return ::testing::AssertionFailure()
           << "after 20 s, " << sound.size() / 2 << " frames sound of " << frames << " expected";
  }
  sound.resize(2 * static_cast<std::size_t>(frames));

  fw::sdl::NoteRenderer reference(44100);
  if (!reference.Loaded()) return ::testing::AssertionFailure() << "sound font missing";
  for (const Note& n : expected) reference.Play(n.instrument, n.note, n.velocity);
  std::vector<float> want =
      DiskOutput::StartingWithSound(Callbacks(reference, 2 * frames / kBuffer + 1));
  want.resize(sound.size());
  return BitIdentical(sound, want);
}

// Pressing space the moment the window shows sends notes before the sound
// font is loaded: they sound once it is, in their order, with their
// instruments, a velocity of 0 ending a note.
TEST(NoteSynth, NotesPlayedBeforeTheOutputIsReadySoundInTheirOrderOnceItIs) {
  const std::vector<Note> notes = {
      {14, 60, 127}, {128, 62, 127}, {14, 60, 0}, {14, 60, 127}, {14, 50, 127}, {14, 50, 0},
  };
  EXPECT_TRUE(EarlyNotesSoundAs(notes, notes, 11025));
}

// While the output is not ready the synth keeps the first kMaxEarlyNotes
// notes and drops the rest: with no end to the wait, it never holds more.
TEST(NoteSynth, NotesPastTheEarlyLimitAreDropped) {
  std::vector<Note> kept(fw::sdl::kMaxEarlyNotes - 1, Note{14, 72, 0});  // end a silent note
  kept.push_back({14, 60, 127});
  std::vector<Note> played = kept;
  played.push_back({14, 60, 0});
  played.push_back({128, 62, 127});
  EXPECT_TRUE(EarlyNotesSoundAs(played, kept, 11025));
}

// Without an output the synth says so once, drops every note, the waiting
// ones too, and never has output.
TEST(NoteSynth, WithoutAnOutputItSaysSoOnceAndDropsEveryNote) {
  struct Case {
    const char* what;
    const char* driver;
    const char* sound_font;
    const char* message;
  };
  const Case cases[] = {
      {"no audio device", "no-such-driver", fw::sdl::kSoundFont, "no audio device"},
      {"no sound font", "disk", "/nonexistent/none.sf2",
       "cannot load the sound font /nonexistent/none.sf2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DiskOutput disk;
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    SlowLoad load;
    ::testing::internal::CaptureStderr();
    {
      fw::sdl::NoteSynth synth(load.Factory(c.sound_font));
      for (int i = 0; i < 1000; ++i) synth.Play(14, 60, i % 2 ? 0 : 127);
      load.Finish();
      for (int i = 0; i < 1000; ++i) synth.Play(14, 60, i % 2 ? 0 : 127);
      EXPECT_FALSE(synth.HasOutput());
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    std::size_t told = 0;
    for (std::size_t at = said.find(c.message); at != std::string::npos;
         at = said.find(c.message, at + 1)) {
      ++told;
    }
    EXPECT_EQ(told, 1u) << said;
    EXPECT_EQ(said.find("running without sound"), said.rfind("running without sound")) << said;
  }
}

}  // namespace
