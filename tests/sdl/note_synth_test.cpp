// The note synth renders audible General MIDI notes, instrument N on program N - 1.
#include "framework/backends/sdl/note_synth.h"

#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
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

// Middle C on a bare FluidSynth with the same sound font, program chosen directly.
std::vector<float> RenderProgram(int program) {
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(
      new_fluid_settings(), &delete_fluid_settings);
  fluid_settings_setnum(settings.get(), "synth.sample-rate", 44100);
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(
      new_fluid_synth(settings.get()), &delete_fluid_synth);
  if (fluid_synth_sfload(synth.get(), fw::sdl::kSoundFont, 1) == FLUID_FAILED) return {};
  fluid_synth_program_change(synth.get(), 0, program);
  fluid_synth_noteon(synth.get(), 0, 60, 127);
  std::vector<float> left(kFrames), right(kFrames);
  fluid_synth_write_float(synth.get(), kFrames, left.data(), 0, 1, right.data(), 0, 1);
  for (std::size_t i = 0; i < left.size(); ++i) left[i] = (left[i] + right[i]) / 2;
  return left;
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

}  // namespace
