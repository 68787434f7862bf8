// Time to the first frame from the process's start, to the microsecond.
//
// Takes CLOCK_MONOTONIC right before it spawns a program and reads back the
// CLOCK_MONOTONIC times the program reports on lines of their own:
//   main-monotonic-ns <n>          when its main() began (optional)
//   first-frame-monotonic-ns <n>   when its first frame was shown
//   first-frame-thread-cpu-ns <n>  its main thread's CPU time by then (optional)
// Runs the programs in turn, the round repeated, so that a change in the
// machine's load touches them all alike; prints min / median / max of each
// (spawn to main(), spawn to first frame, the main thread's CPU time to the
// first frame and the CPU the whole run took; a loaded machine disturbs the
// CPU times less than the wall clock) and the ratio of the medians to the
// first program's, the floor.
//
// Usage: first_frame <runs> <floor command> <command>...
//   a command is one argument, its words split at spaces, e.g.
//   first_frame 20 "bench/bare_sdl" "bench/SdlProbe.app/Contents/MacOS/sdl_probe_full
//   --first-frame"
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long MonotonicNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

struct Program {
  std::vector<std::string> words;
  std::vector<double> main_ms;    // spawn to main()
  std::vector<double> frame_ms;   // spawn to first frame
  std::vector<double> thread_ms;  // main thread's CPU time to the first frame
  std::vector<double> cpu_ms;     // user + system CPU of the whole run
  int failures = 0;
};

struct Run {
  std::optional<double> main_ms, frame_ms, thread_ms;
  double cpu_ms = 0;
};

std::optional<long long> Field(const std::string& out, const std::string& key) {
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind(key + " ", 0) == 0) return std::atoll(line.c_str() + key.size() + 1);
  }
  return std::nullopt;
}

// Spawns the program with its stdout on a pipe, reads all of it, waits.
std::optional<Run> RunOnce(const Program& p) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[1]);
  std::vector<char*> argv;
  for (const auto& w : p.words) argv.push_back(const_cast<char*>(w.c_str()));
  argv.push_back(nullptr);

  pid_t pid = 0;
  const long long spawned_ns = MonotonicNs();
  const int err = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_fds[1]);
  if (err != 0) {
    close(pipe_fds[0]);
    std::fprintf(stderr, "first_frame: cannot start %s\n", argv[0]);
    return std::nullopt;
  }
  std::string out;
  char buf[4096];
  for (ssize_t n; (n = read(pipe_fds[0], buf, sizeof buf)) > 0;) out.append(buf, n);
  close(pipe_fds[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;

  Run run;
  auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  run.cpu_ms = ms(usage.ru_utime) + ms(usage.ru_stime);
  if (auto ns = Field(out, "main-monotonic-ns")) run.main_ms = (*ns - spawned_ns) / 1e6;
  if (auto ns = Field(out, "first-frame-monotonic-ns")) run.frame_ms = (*ns - spawned_ns) / 1e6;
  if (auto ns = Field(out, "first-frame-thread-cpu-ns")) run.thread_ms = *ns / 1e6;
  if (!run.frame_ms) return std::nullopt;
  return run;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void PrintSpread(const char* what, const std::vector<double>& v, double floor_median) {
  if (v.empty()) return;
  std::printf("    %-22s min %6.1f  median %6.1f  max %6.1f ms", what,
              *std::min_element(v.begin(), v.end()), Median(v),
              *std::max_element(v.begin(), v.end()));
  if (floor_median > 0) std::printf("   (%.2fx the floor's median)", Median(v) / floor_median);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 0;
  if (argc < 3 || runs <= 0) {
    std::fprintf(stderr, "usage: %s <runs> <floor command> <command>...\n", argv[0]);
    return 2;
  }
  std::vector<Program> programs;
  for (int i = 2; i < argc; ++i) {
    Program p;
    std::istringstream words(argv[i]);
    for (std::string w; words >> w;) p.words.push_back(w);
    if (p.words.empty()) continue;
    programs.push_back(std::move(p));
  }
  for (int r = 0; r < runs; ++r) {
    for (auto& p : programs) {
      if (auto run = RunOnce(p)) {
        p.frame_ms.push_back(*run->frame_ms);
        p.cpu_ms.push_back(run->cpu_ms);
        if (run->thread_ms) p.thread_ms.push_back(*run->thread_ms);
        if (run->main_ms) p.main_ms.push_back(*run->main_ms);
      } else {
        ++p.failures;
      }
    }
  }
  const Program& floor = programs.front();
  const double floor_frame = floor.frame_ms.empty() ? 0 : Median(floor.frame_ms);
  const double floor_main = floor.main_ms.empty() ? 0 : Median(floor.main_ms);
  const double floor_cpu = floor.cpu_ms.empty() ? 0 : Median(floor.cpu_ms);
  const double floor_thread = floor.thread_ms.empty() ? 0 : Median(floor.thread_ms);
  int status = 0;
  for (std::size_t i = 0; i < programs.size(); ++i) {
    const Program& p = programs[i];
    std::string name;
    for (const auto& w : p.words) name += (name.empty() ? "" : " ") + w.substr(w.rfind('/') + 1);
    std::printf("  %s%s: %zu runs", name.c_str(), i == 0 ? " (the floor)" : "", p.frame_ms.size());
    if (p.failures) std::printf(", %d failed", p.failures);
    std::printf("\n");
    PrintSpread("spawn to main()", p.main_ms, i == 0 ? 0 : floor_main);
    PrintSpread("spawn to first frame", p.frame_ms, i == 0 ? 0 : floor_frame);
    PrintSpread("main thread cpu to it", p.thread_ms, i == 0 ? 0 : floor_thread);
    PrintSpread("cpu of the run", p.cpu_ms, i == 0 ? 0 : floor_cpu);
    if (p.failures || p.frame_ms.empty()) status = 1;
  }
  return status;
}
