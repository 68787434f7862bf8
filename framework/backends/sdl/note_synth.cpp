// Note synth — see note_synth.h.
#include "framework/backends/sdl/note_synth.h"

#include <cerrno>  // program_invocation_short_name
#include <SDL.h>
#include <dlfcn.h>
#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

namespace fw::sdl {
namespace {

constexpr int kSampleRate = 44100;

// FluidSynth and the dozen libraries it needs are loaded when the first synth
// is made, not at program start. The library stays loaded.
struct FluidApi {
  decltype(&fluid_set_log_function) set_log_function = nullptr;
  decltype(&new_fluid_settings) new_settings = nullptr;
  decltype(&delete_fluid_settings) delete_settings = nullptr;
  decltype(&fluid_settings_setnum) settings_setnum = nullptr;
  decltype(&new_fluid_synth) new_synth = nullptr;
  decltype(&delete_fluid_synth) delete_synth = nullptr;
  decltype(&fluid_synth_sfload) sfload = nullptr;
  decltype(&fluid_synth_program_change) program_change = nullptr;
  decltype(&fluid_synth_noteon) noteon = nullptr;
  decltype(&fluid_synth_noteoff) noteoff = nullptr;
  decltype(&fluid_synth_write_float) write_float = nullptr;
};

template <typename F>
bool Resolve(void* lib, const char* name, F& f) {
  f = reinterpret_cast<F>(dlsym(lib, name));
  return f != nullptr;
}

// Null when FluidSynth cannot be loaded.
const FluidApi* Fluid() {
  static const FluidApi* api = []() -> const FluidApi* {
    void* lib = dlopen("libfluidsynth.so.3", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return nullptr;
    static FluidApi f;
    bool ok = Resolve(lib, "fluid_set_log_function", f.set_log_function) &&
              Resolve(lib, "new_fluid_settings", f.new_settings) &&
              Resolve(lib, "delete_fluid_settings", f.delete_settings) &&
              Resolve(lib, "fluid_settings_setnum", f.settings_setnum) &&
              Resolve(lib, "new_fluid_synth", f.new_synth) &&
              Resolve(lib, "delete_fluid_synth", f.delete_synth) &&
              Resolve(lib, "fluid_synth_sfload", f.sfload) &&
              Resolve(lib, "fluid_synth_program_change", f.program_change) &&
              Resolve(lib, "fluid_synth_noteon", f.noteon) &&
              Resolve(lib, "fluid_synth_noteoff", f.noteoff) &&
              Resolve(lib, "fluid_synth_write_float", f.write_float);
    return ok ? &f : nullptr;
  }();
  return api;
}

struct SettingsDeleter {
  void operator()(fluid_settings_t* s) const { Fluid()->delete_settings(s); }
};
struct SynthDeleter {
  void operator()(fluid_synth_t* s) const { Fluid()->delete_synth(s); }
};
using SettingsPtr = std::unique_ptr<fluid_settings_t, SettingsDeleter>;
using SynthPtr = std::unique_ptr<fluid_synth_t, SynthDeleter>;

// A synth with the sound font loaded; synth is null when that fails.
struct Synth {
  SettingsPtr settings;
  SynthPtr synth;
};

Synth MakeSynth(double sample_rate) {
  Synth s;
  const FluidApi* fluid = Fluid();
  if (!fluid) return s;
  // FluidSynth's warnings (and its informational chatter) stay off stderr.
  fluid->set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid->set_log_function(FLUID_INFO, nullptr, nullptr);
  fluid->set_log_function(FLUID_DBG, nullptr, nullptr);
  s.settings.reset(fluid->new_settings());
  if (!s.settings) return s;
  fluid->settings_setnum(s.settings.get(), "synth.sample-rate", sample_rate);
  fluid->settings_setnum(s.settings.get(), "synth.gain", kSynthGain);
  s.synth.reset(fluid->new_synth(s.settings.get()));
  if (s.synth && fluid->sfload(s.synth.get(), kSoundFont, 1) == FLUID_FAILED) s.synth.reset();
  return s;
}

// Sends one note to channel 0, changing the program first when needed.
void SendNote(fluid_synth_t* synth, int& program, int instrument, int note, int velocity) {
  int wanted = std::clamp(instrument, 1, 128) - 1;
  note = std::clamp(note, 0, 127);
  velocity = std::clamp(velocity, 0, 127);
  const FluidApi* fluid = Fluid();
  if (wanted != program) {
    fluid->program_change(synth, 0, wanted);
    program = wanted;
  }
  if (velocity == 0) {
    fluid->noteoff(synth, 0, note);
  } else {
    fluid->noteon(synth, 0, note, velocity);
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
  int program = -1;  // touched only under the device's lock
  // Set by the opening thread once device and synth are ready; read by Play.
  std::atomic<bool> ready{false};
  std::thread opener;

  static void Render(void* user, Uint8* stream, int len) {
    auto* self = static_cast<Impl*>(user);
    auto* out = reinterpret_cast<float*>(stream);
    int frames = len / static_cast<int>(2 * sizeof(float));
    Fluid()->write_float(self->synth.synth.get(), frames, out, 0, 2, out, 1, 2);
  }

  // Runs on the opening thread.
  void Open() {
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      std::fprintf(stderr, "%s: no audio device, running without sound\n",
                   program_invocation_short_name);
      return;
    }
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = &Impl::Render;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Opened paused: the callback runs only once the synth is there.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
      std::fprintf(stderr, "%s: no audio device, running without sound\n",
                   program_invocation_short_name);
      return;
    }
    synth = MakeSynth(have.freq);
    if (!synth.synth) {
      std::fprintf(stderr, "%s: cannot load the sound font %s, running without sound\n",
                   program_invocation_short_name, kSoundFont);
      SDL_CloseAudioDevice(device);
      device = 0;
      return;
    }
    SDL_PauseAudioDevice(device, 0);
    ready.store(true, std::memory_order_release);
  }

  ~Impl() {
    if (opener.joinable()) opener.join();
    if (device != 0) SDL_CloseAudioDevice(device);
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

NoteSynth::NoteSynth() : impl_(std::make_unique<Impl>()) {
  impl_->opener = std::thread([impl = impl_.get()] { impl->Open(); });
}

NoteSynth::~NoteSynth() = default;

bool NoteSynth::HasOutput() const { return impl_->ready.load(std::memory_order_acquire); }

void NoteSynth::Play(int instrument, int note, int velocity) {
  if (!impl_->ready.load(std::memory_order_acquire)) return;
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
  Fluid()->write_float(s.synth.get(), frames, left.data(), 0, 1, right.data(), 0, 1);
  for (std::size_t i = 0; i < left.size(); ++i) left[i] = (left[i] + right[i]) / 2;
  return left;
}

}  // namespace fw::sdl
