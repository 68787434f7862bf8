// Note synth — see note_synth.h.
#include "framework/backends/sdl/note_synth.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fluidsynth.h>

#include <algorithm>
#include <cstdio>

namespace fw::sdl {
namespace {

constexpr int kSampleRate = 44100;

struct SettingsDeleter {
  void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
};
struct SynthDeleter {
  void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
};
using SettingsPtr = std::unique_ptr<fluid_settings_t, SettingsDeleter>;
using SynthPtr = std::unique_ptr<fluid_synth_t, SynthDeleter>;

// A synth with the sound font loaded; synth is null when that fails.
struct Synth {
  SettingsPtr settings;
  SynthPtr synth;
};

Synth MakeSynth(double sample_rate) {
  // FluidSynth's warnings (and its informational chatter) stay off stderr.
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
  Synth s;
  s.settings.reset(new_fluid_settings());
  if (!s.settings) return s;
  fluid_settings_setnum(s.settings.get(), "synth.sample-rate", sample_rate);
  fluid_settings_setnum(s.settings.get(), "synth.gain", kSynthGain);
  s.synth.reset(new_fluid_synth(s.settings.get()));
  if (s.synth && fluid_synth_sfload(s.synth.get(), kSoundFont, 1) == FLUID_FAILED) s.synth.reset();
  return s;
}

// Sends one note to channel 0, changing the program first when needed.
void SendNote(fluid_synth_t* synth, int& program, int instrument, int note, int velocity) {
  int wanted = std::clamp(instrument, 1, 128) - 1;
  note = std::clamp(note, 0, 127);
  velocity = std::clamp(velocity, 0, 127);
  if (wanted != program) {
    fluid_synth_program_change(synth, 0, wanted);
    program = wanted;
  }
  if (velocity == 0) {
    fluid_synth_noteoff(synth, 0, note);
  } else {
    fluid_synth_noteon(synth, 0, note, velocity);
  }
}

// ALSA reports every failed device probe on stderr, several lines each; the
// synth says once itself that there is no sound. SDL loads ALSA at run time,
// so its error handler is reached the same way. The library stays loaded, so
// the handler holds when SDL loads it.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) return;
  auto set_handler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (set_handler) set_handler(&IgnoreAlsaError);
}

}  // namespace

struct NoteSynth::Impl {
  Synth synth;
  SDL_AudioDeviceID device = 0;
  int program = -1;

  static void Render(void* user, Uint8* stream, int len) {
    auto* self = static_cast<Impl*>(user);
    auto* out = reinterpret_cast<float*>(stream);
    int frames = len / static_cast<int>(2 * sizeof(float));
    fluid_synth_write_float(self->synth.synth.get(), frames, out, 0, 2, out, 1, 2);
  }

  ~Impl() {
    if (device != 0) SDL_CloseAudioDevice(device);
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

NoteSynth::NoteSynth() : impl_(std::make_unique<Impl>()) {
  QuietAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "Quarrix: no audio device, running without sound\n");
    return;
  }
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;
  want.callback = &Impl::Render;
  want.userdata = impl_.get();
  SDL_AudioSpec have{};
  impl_->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (impl_->device == 0) {
    std::fprintf(stderr, "Quarrix: no audio device, running without sound\n");
    return;
  }
  impl_->synth = MakeSynth(have.freq);
  if (!impl_->synth.synth) {
    std::fprintf(stderr, "Quarrix: cannot load the sound font %s, running without sound\n",
                 kSoundFont);
    SDL_CloseAudioDevice(impl_->device);
    impl_->device = 0;
    return;
  }
  SDL_PauseAudioDevice(impl_->device, 0);
}

NoteSynth::~NoteSynth() = default;

bool NoteSynth::HasOutput() const { return impl_->device != 0; }

void NoteSynth::Play(int instrument, int note, int velocity) {
  if (impl_->device == 0) return;
  SDL_LockAudioDevice(impl_->device);
  SendNote(impl_->synth.synth.get(), impl_->program, instrument, note, velocity);
  SDL_UnlockAudioDevice(impl_->device);
}

std::vector<float> RenderNotesOffline(int instrument, int note, int velocity, int frames) {
  Synth s = MakeSynth(kSampleRate);
  if (!s.synth || frames <= 0) return {};
  int program = -1;
  SendNote(s.synth.get(), program, instrument, note, velocity);
  std::vector<float> left(static_cast<std::size_t>(frames)), right(left.size());
  fluid_synth_write_float(s.synth.get(), frames, left.data(), 0, 1, right.data(), 0, 1);
  for (std::size_t i = 0; i < left.size(); ++i) left[i] = (left[i] + right[i]) / 2;
  return left;
}

}  // namespace fw::sdl
