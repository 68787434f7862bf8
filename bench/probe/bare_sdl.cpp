// The floor for the time to the first frame: a bare SDL2 program that shows
// one frame of the full edition's window size through the same steps as the
// SDL backend (the hints it sets, SDL_Init of the video, a centred window of
// 900 x 940 plus the 22 px menu strip, its window surface filled and shown
// with SDL_UpdateWindowSurfaceRects), then exits.
//
// It prints, each on a line of its own, the CLOCK_MONOTONIC times at which
// main() began and the frame was shown, and the CPU time the main thread had
// taken by then (loading the libraries included), as
// bench/probe/first_frame.cpp reads them:
//   main-monotonic-ns <n>
//   first-frame-monotonic-ns <n>
//   first-frame-thread-cpu-ns <n>
//
// With --idle SECONDS it is also the floor for a game that sits idle: it
// opens an audio device as the note player does (44.1 kHz, float stereo, 512
// frames) with a callback that writes silence, shows its frame and then waits
// for events for SECONDS before it exits.
#include <SDL.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kWidth = 900;
constexpr int kHeight = 940 + 22;  // content and menu strip

long long ClockNs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

void Silence(void*, Uint8* stream, int len) {
  std::memset(stream, 0, static_cast<std::size_t>(len));
}

// An audio device like the note player's, playing silence; 0 when none opens.
SDL_AudioDeviceID OpenSilentAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;
  want.callback = &Silence;
  SDL_AudioSpec have{};
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device != 0) SDL_PauseAudioDevice(device, 0);
  return device;
}

// Waits for events (and the audio thread plays) for `seconds`.
void Idle(int seconds) {
  const Uint32 end = SDL_GetTicks() + static_cast<Uint32>(seconds) * 1000;
  SDL_Event e;
  for (Uint32 now = SDL_GetTicks(); now < end; now = SDL_GetTicks())
    SDL_WaitEventTimeout(&e, static_cast<int>(end - now));
}

}  // namespace

int main(int argc, char** argv) {
  const long long main_ns = ClockNs(CLOCK_MONOTONIC);
  const int idle_seconds =
      argc == 3 && std::strcmp(argv[1], "--idle") == 0 ? std::atoi(argv[2]) : 0;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_sdl: SDL_Init: %s\n", SDL_GetError());
    return 1;
  }
  SDL_StopTextInput();
  SDL_AudioDeviceID audio = 0;
  if (idle_seconds > 0 && (audio = OpenSilentAudio()) == 0)
    std::fprintf(stderr, "bare_sdl: no audio device: %s\n", SDL_GetError());
  SDL_Window* window = SDL_CreateWindow("bare_sdl", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        kWidth, kHeight, SDL_WINDOW_SHOWN);
  if (!window) {
    std::fprintf(stderr, "bare_sdl: SDL_CreateWindow: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  int status = 1;
  if (SDL_Surface* surface = SDL_GetWindowSurface(window)) {
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0xDD, 0xDD, 0xDD));
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    const SDL_Rect all{0, 0, surface->w, surface->h};
    if (SDL_UpdateWindowSurfaceRects(window, &all, 1) == 0) {
      const long long frame_ns = ClockNs(CLOCK_MONOTONIC);
      const long long cpu_ns = ClockNs(CLOCK_THREAD_CPUTIME_ID);
      std::printf("main-monotonic-ns %lld\nfirst-frame-monotonic-ns %lld\n", main_ns, frame_ns);
      std::printf("first-frame-thread-cpu-ns %lld\n", cpu_ns);
      std::printf("bare_sdl: first frame %.1f ms after main() began\n", (frame_ns - main_ns) / 1e6);
      status = 0;
    }
  }
  if (status != 0) std::fprintf(stderr, "bare_sdl: no frame: %s\n", SDL_GetError());
  std::fflush(stdout);
  if (status == 0 && idle_seconds > 0) Idle(idle_seconds);
  if (audio != 0) SDL_CloseAudioDevice(audio);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return status;
}
