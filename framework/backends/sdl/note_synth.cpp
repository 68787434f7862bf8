// Note synth — see note_synth.h.
#include "framework/backends/sdl/note_synth.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fluidsynth.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cerrno>  // program_invocation_short_name
#include <cmath>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>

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
  decltype(&fluid_synth_get_active_voice_count) active_voice_count = nullptr;
  // OpenMP's, from the runtime FluidSynth links; null when it links none.
  int (*omp_get_max_threads)() = nullptr;
  void (*omp_set_num_threads)(int) = nullptr;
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
              Resolve(lib, "fluid_synth_write_float", f.write_float) &&
              Resolve(lib, "fluid_synth_get_active_voice_count", f.active_voice_count);
    Resolve(lib, "omp_get_max_threads", f.omp_get_max_threads);
    Resolve(lib, "omp_set_num_threads", f.omp_set_num_threads);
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

// Below half the step of 24-bit samples: a quieter sample is 0 at any output
// depth up to 24 bits (6e-8). FluidSynth's reverb never falls silent but
// settles between 1e-8 and 3.5e-8.
constexpr float kSilence = 1.0f / (1 << 24);

// A note is over once this much of its tail has stayed under kSilence with no
// voice left: longer than any delay line of the reverb or the chorus.
constexpr double kRestAfterSeconds = 0.25;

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

// FluidSynth loads a sound font's samples on an OpenMP team, by default of a
// thread per core; the threads spin while they wait for work, and one small
// sound font loads as fast on the calling thread alone. The thread count is
// the calling thread's own OpenMP setting, put back after the load.
bool LoadSoundFont(fluid_synth_t* synth, const std::string& sound_font) {
  const FluidApi* fluid = Fluid();
  int threads =
      fluid->omp_get_max_threads && fluid->omp_set_num_threads ? fluid->omp_get_max_threads() : 1;
  if (threads > 1) fluid->omp_set_num_threads(1);
  bool loaded = fluid->sfload(synth, sound_font.c_str(), 1) != FLUID_FAILED;
  if (threads > 1) fluid->omp_set_num_threads(threads);
  return loaded;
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

struct NoteRenderer::Synth {
  SettingsPtr settings;
  SynthPtr synth;
};

NoteRenderer::NoteRenderer(double sample_rate, std::string sound_font)
    : sound_font_(std::move(sound_font)),
      synth_(std::make_unique<Synth>()),
      rest_after_(static_cast<int>(sample_rate * kRestAfterSeconds)) {
  const FluidApi* fluid = Fluid();
  if (!fluid) return;
  // FluidSynth's warnings (and its informational chatter) stay off stderr.
  fluid->set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid->set_log_function(FLUID_INFO, nullptr, nullptr);
  fluid->set_log_function(FLUID_DBG, nullptr, nullptr);
  synth_->settings.reset(fluid->new_settings());
  if (!synth_->settings) return;
  fluid->settings_setnum(synth_->settings.get(), "synth.sample-rate", sample_rate);
  fluid->settings_setnum(synth_->settings.get(), "synth.gain", kSynthGain);
  synth_->synth.reset(fluid->new_synth(synth_->settings.get()));
  if (synth_->synth && !LoadSoundFont(synth_->synth.get(), sound_font_)) synth_->synth.reset();
}

NoteRenderer::~NoteRenderer() = default;

bool NoteRenderer::Loaded() const { return synth_->synth != nullptr; }

void NoteRenderer::Play(int instrument, int note, int velocity) {
  if (!Loaded()) return;
  SendNote(synth_->synth.get(), program_, instrument, note, velocity);
  resting_ = false;
  quiet_frames_ = 0;
}

void NoteRenderer::Render(float* stereo, int frames) {
  if (resting_ || !Loaded()) {
    std::fill_n(stereo, 2 * frames, 0.0f);
    return;
  }
  const FluidApi* fluid = Fluid();
  fluid->write_float(synth_->synth.get(), frames, stereo, 0, 2, stereo, 1, 2);
  bool quiet = fluid->active_voice_count(synth_->synth.get()) == 0 &&
               std::all_of(stereo, stereo + 2 * frames,
                           [](float sample) { return std::fabs(sample) < kSilence; });
  quiet_frames_ = quiet ? quiet_frames_ + frames : 0;
  resting_ = quiet_frames_ >= rest_after_;
}

struct NoteSynth::Impl {
  struct Note {
    int instrument, note, velocity;
  };

  explicit Impl(RendererFactory make) : make_renderer(std::move(make)) {}

  RendererFactory make_renderer;
  std::unique_ptr<NoteRenderer> renderer;  // touched only under the device's lock
  SDL_AudioDeviceID device = 0;
  // Set by the opening thread once device and synth are ready; read by Play.
  std::atomic<bool> ready{false};
  // While the opening thread works, Play keeps the notes here; when it is
  // done, it hands them to the renderer, or drops them when there is none.
  std::mutex early_lock;
  bool opening = true;      // under early_lock
  std::vector<Note> early;  // under early_lock
  std::thread opener;

  static void Render(void* user, Uint8* stream, int len) {
    auto* self = static_cast<Impl*>(user);
    int frames = len / static_cast<int>(2 * sizeof(float));
    self->renderer->Render(reinterpret_cast<float*>(stream), frames);
  }

  // Runs on the opening thread.
  void Open() {
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      std::fprintf(stderr, "%s: no audio device, running without sound\n",
                   program_invocation_short_name);
      Done();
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
      Done();
      return;
    }
    renderer = make_renderer(have.freq);
    if (!renderer || !renderer->Loaded()) {
      std::fprintf(stderr, "%s: cannot load the sound font %s, running without sound\n",
                   program_invocation_short_name,
                   renderer ? renderer->SoundFont().c_str() : kSoundFont);
      SDL_CloseAudioDevice(device);
      device = 0;
      Done();
      return;
    }
    // The load leaves some 3 MB of freed scratch memory in this thread's
    // malloc arena; it goes back to the system.
    malloc_trim(0);
    Done();
    SDL_PauseAudioDevice(device, 0);
  }

  // The opening is over: the notes played meanwhile go to the renderer in
  // their order, or are dropped when there is no output.
  void Done() {
    std::lock_guard lock(early_lock);
    if (device != 0) {
      SDL_LockAudioDevice(device);
      for (const Note& n : early) renderer->Play(n.instrument, n.note, n.velocity);
      SDL_UnlockAudioDevice(device);
      ready.store(true, std::memory_order_release);
    }
    early = {};
    opening = false;
  }

  ~Impl() {
    if (opener.joinable()) opener.join();
    if (device != 0) SDL_CloseAudioDevice(device);
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

NoteSynth::NoteSynth()
    : NoteSynth([](double sample_rate) { return std::make_unique<NoteRenderer>(sample_rate); }) {}

NoteSynth::NoteSynth(RendererFactory make_renderer)
    : impl_(std::make_unique<Impl>(std::move(make_renderer))) {
  impl_->opener = std::thread([impl = impl_.get()] { impl->Open(); });
}

NoteSynth::~NoteSynth() = default;

bool NoteSynth::HasOutput() const { return impl_->ready.load(std::memory_order_acquire); }

void NoteSynth::Play(int instrument, int note, int velocity) {
  if (!impl_->ready.load(std::memory_order_acquire)) {
    std::lock_guard lock(impl_->early_lock);
    if (impl_->opening) {
      if (impl_->early.size() < kMaxEarlyNotes)
        impl_->early.push_back({instrument, note, velocity});
      return;
    }
    if (!impl_->ready.load(std::memory_order_relaxed)) return;  // no output
  }
  SDL_LockAudioDevice(impl_->device);
  impl_->renderer->Play(instrument, note, velocity);
  SDL_UnlockAudioDevice(impl_->device);
}

std::vector<float> RenderNotesOffline(int instrument, int note, int velocity, int frames) {
  NoteRenderer renderer(kSampleRate);
  if (!renderer.Loaded() || frames <= 0) return {};
  renderer.Play(instrument, note, velocity);
  std::vector<float> stereo(2 * static_cast<std::size_t>(frames));
  renderer.Render(stereo.data(), frames);
  std::vector<float> mono(static_cast<std::size_t>(frames));
  for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = (stereo[2 * i] + stereo[2 * i + 1]) / 2;
  return mono;
}

}  // namespace fw::sdl
