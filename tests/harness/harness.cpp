/*
 * Builds throwaway application bundles in the temp directory and drives the program headlessly for
 * the tests. TestBundle lays out an empty executable and a Resources folder copied from the art
 * directory, optionally thinned out. RunProgram runs the whole program main against a backend the
 * caller keeps. Harness instead starts the program on its own HeadlessBackend and Runtime, then
 * feeds input events and simulated time through RunLoopUntil. Both first release the process-wide
 * picture slots, blank cursor and menu bar, because those outlive a run.
 */
#include "harness/harness.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <stdexcept>

#include "app/menubar1.h"
#include "app/startup.h"
#include "editions/edition.h"
#include "framework/program.h"
#include "resources/picture_table.h"
#include "resources/pictures.h"

namespace quarrix::test {

namespace fs = std::filesystem;

std::filesystem::path ArtDir() { return QUARRIX_ART_DIR; }

namespace {

fs::path UniqueTempDir() {
  // The process id plus a per-process counter keeps each bundle's folder distinct, e.g.
  // quarrix-test-<pid>-0 then -1, across parallel test processes and several bundles in one test.
  static std::atomic<int> counter{0};
  fs::path dir = fs::temp_directory_path() /
                 ("quarrix-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::create_directories(dir);
  return dir;
}

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The art's resource file with some entries left out.
std::vector<std::uint8_t> FilteredResourceFile(const BundleOptions& options) {
  auto fork = fw::ResourceFork::FromBytes(ReadFile(ArtDir() / "art.rsrc"));
  if (!fork) throw std::runtime_error("the art's resource file does not read");
  // Entry offsets index into the whole file, so the raw bytes are read again to cut each kept
  // entry out by offset and length.
  auto bytes = ReadFile(ArtDir() / "art.rsrc");
  std::vector<fw::ResourceFork::Item> items;
  for (const auto& e : fork->Entries()) {
    // Only PICT entries listed in omit_pictures and, without the cursor option, CURS entries are
    // dropped; every other entry is kept unchanged.
    if (e.type == "PICT" && options.omit_pictures.count(e.number)) continue;
    if (e.type == "CURS" && !options.cursor) continue;
    items.push_back(
        {e.type, e.number,
         std::vector<std::uint8_t>(bytes.begin() + e.offset, bytes.begin() + e.offset + e.length)});
  }
  return fw::ResourceFork::Build(items);
}

}  // namespace

TestBundle::TestBundle(const BundleOptions& options) : root_(UniqueTempDir()) {
  fs::path contents = root_ / "Quarrix.app" / "Contents";
  fs::create_directories(contents / "MacOS");
  executable_ = contents / "MacOS" / Edition.kProgramName;
  // The executable is created empty; the tests only ever use its path, which they hand to the
  // backend.
  std::ofstream(executable_) << "";
  // With no resources folder the bundle stops here, so a test can put a plain file where the
  // folder would be.
  if (!options.resources_folder) return;
  fs::path res = contents / "Resources";
  fs::create_directories(res);
  for (const PictureEntry& picture : kPictureTable) {
    const char* f = picture.file;
    // Each picture file named in the table is copied unless it is listed in omit_files.
    if (!options.omit_files.count(f)) fs::copy_file(ArtDir() / f, res / f);
  }
  if (options.resource_file) {
    auto bytes = FilteredResourceFile(options);
    std::ofstream out(res / (std::string(Edition.kProgramName) + ".rsrc"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
}

TestBundle::~TestBundle() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(root_, ec);
}

fs::path TestBundle::Resources() const { return root_ / "Quarrix.app" / "Contents" / "Resources"; }

int RunProgram(fw::HeadlessBackend& backend, const TestBundle& bundle) {
  quarrix::ReleasePictureSlots();
  quarrix::ReleaseLeerCursor();
  quarrix::ReleaseMenuBar1();
  backend.SetExecutablePath(bundle.Executable());
  // ProgramMain takes ownership of a backend. Handing it a forwarding wrapper leaves the caller's
  // backend alive for checks on errors, windows and cursor afterwards.
  return ProgramMain(std::make_unique<ForwardingBackend>(backend));
}

Harness::Harness() : own_bundle_(std::make_unique<TestBundle>()) {
  Start(own_bundle_->Executable());
}

Harness::Harness(const TestBundle& bundle) { Start(bundle.Executable()); }

void Harness::Start(const fs::path& executable) {
  // Every harness starts a fresh process state: no kept pictures, cursor or menu bar.
  quarrix::ReleasePictureSlots();
  quarrix::ReleaseLeerCursor();
  quarrix::ReleaseMenuBar1();
  auto backend = std::make_unique<fw::HeadlessBackend>();
  // The raw pointer is taken before ownership moves into the runtime, and stays valid only while
  // runtime_ lives.
  backend_ = backend.get();
  backend_->SetExecutablePath(executable);
  runtime_ = std::make_unique<fw::Runtime>(std::move(backend));
  // The program's own start: the full edition's start-up runs from the
  // runtime's start-up callback in the loop's first pass, the compact
  // edition's before the loop. Unlike _Main, an exception reaches the test.
  if constexpr (Edition.kStartupCallback) {
    runtime_->Initialise(_Startup);
  } else {
    RunStartupSteps();
  }
  // The loop's first pass, which takes no time and leaves whatever the
  // window's opening queued (a move) to the next pass.
  runtime_->RunOnce(backend_->NowMicros());
  // The first repaint gives Pixel a drawn frame to read from the start.
  Update();
}

Harness::~Harness() {
  quarrix::ReleaseLeerCursor();
  runtime_->ReleaseWindowLists();
  quarrix::ReleaseMenuBar1();
  quarrix::ReleasePictureSlots();
  runtime_.reset();
}

quarrix::Fenster1& Harness::W() {
  auto* w = ::Fenster1();
  if (!w) throw std::logic_error("no main window");
  return *w;
}

fw::Point Harness::WindowOrigin() const { return backend_->Position(); }

void Harness::Inject(fw::InputEvent e) {
  e.window = &W();
  backend_->Queue(std::move(e));
  RunLoopUntil(backend_->NowMicros());
}

void Harness::RunLoopUntil(std::int64_t target_us) {
  // The loop continues while no quit is requested and either events are queued or time is short of
  // the target. Each pass runs only to the earlier of the target and the runtime's next deadline,
  // so a timer due in 10 ms fires at 10 ms during a 2000 ms advance.
  while (!runtime_->QuitRequested() &&
         (backend_->HasQueued() || backend_->NowMicros() < target_us)) {
    std::int64_t deadline = target_us;
    if (auto next = runtime_->NextDeadline(); next && *next < deadline) deadline = *next;
    runtime_->RunOnce(deadline);
  }
}

void Harness::MoveTo(int x, int y) {
  pointer_ = {x, y};
  // The position is remembered so that Press and Release land where the pointer last moved.
  Inject({fw::InputEvent::Kind::MouseMove, nullptr, x, y});
}

void Harness::Press() {
  Inject({fw::InputEvent::Kind::MouseDown, nullptr, pointer_.x, pointer_.y});
}

void Harness::Release() {
  Inject({fw::InputEvent::Kind::MouseUp, nullptr, pointer_.x, pointer_.y});
}

void Harness::ClickAt(int x, int y) {
  MoveTo(x, y);
  Press();
  Release();
}

void Harness::ClickControl(const std::string& name, int index) {
  // kNoIndex selects a plain control; any other index selects that member of a control array.
  const auto& control = index == fw::Control::kNoIndex ? W().FindAs<fw::RectControl>(name)
                                                       : W().FindAs<fw::RectControl>(name, index);
  const fw::Rect r = control.Bounds();
  // The click lands at the centre, e.g. bounds x 10, y 20, w 100, h 40 click at 60,40.
  ClickAt(r.x + r.w / 2, r.y + r.h / 2);
}

void Harness::SetScreenMouse(int screen_x, int screen_y) {
  backend_->SetGlobalMouse({screen_x, screen_y});
}

void Harness::Key(const std::string& text, bool command) {
  fw::InputEvent e{fw::InputEvent::Kind::Key};
  e.text = text;
  e.command = command;
  Inject(e);
}

void Harness::CloseBox() { Inject({fw::InputEvent::Kind::CloseWindow}); }

void Harness::Advance(int ms) {
  const std::int64_t target = backend_->NowMicros() + std::int64_t{ms} * 1000;
  RunLoopUntil(target);
  // After a quit the loop has stopped; the time still passes.
  if (backend_->NowMicros() < target) backend_->SetNow(target);
}

void Harness::Update() { runtime_->UpdateWindows(true); }

fw::Color Harness::Pixel(int x, int y) {
  Update();
  // The mask drops the top byte and keeps the 24-bit colour for comparison.
  return W().FrameBuffer().At(x, y) & 0xFFFFFFu;
}

std::vector<fw::HeadlessBackend::Note> Harness::TakeNotes() {
  // The vector is cleared after the move because a moved-from vector's contents are not guaranteed
  // empty.
  auto notes = std::move(backend_->Notes());
  backend_->Notes().clear();
  return notes;
}

}  // namespace quarrix::test
