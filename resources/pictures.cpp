// The picture accessors and the blank cursor. The full edition opens each
// picture by file name in the bundle's Resources folder; the compact edition
// takes numbered pictures from the application's resource file.
#include "resources/pictures.h"

#include <array>
#include <string>

#include "app/app.h"
#include "editions/edition.h"
#include "framework/framework.h"

namespace {

struct PictureSlot {
  const char* name;  // the accessor's name
  const char* file;  // file name in the Resources folder, case included
  int number;        // picture number in the resource file
  bool transparent;  // white is transparent
  std::shared_ptr<fw::Picture> pic;
};

// In the order of the accessors, which is also the order of their release.
std::array<PictureSlot, 11> slots = {{
    {"ball2", "ball2.bmp", 168, true, nullptr},
    {"hintergrund", "hintergrund.jpg", 169, false, nullptr},
    {"Hintergrund2", "Hintergrund2.jpg", 170, false, nullptr},
    {"hinternis", "hinternis.bmp", 171, true, nullptr},
    {"m1", "m1", 172, false, nullptr},
    {"maus2", "maus2.bmp", 173, true, nullptr},
    {"b1", "b1.bmp", 174, false, nullptr},
    {"e1", "e1.bmp", 175, false, nullptr},
    {"g1", "g1.bmp", 176, false, nullptr},
    {"l1", "l1.bmp", 177, false, nullptr},
    {"r1", "r1.bmp", 178, false, nullptr},
}};

std::shared_ptr<fw::MouseCursor> cursor_slot;

constexpr int kBlankCursor = 168;

fw::Application* Application() { return fw::Runtime::Running() ? fw::App() : nullptr; }

// The Resources folder beside the executable's folder is looked up anew at
// every load attempt.
std::shared_ptr<fw::Picture> FromResourcesFolder(PictureSlot& slot) {
  auto exe = fw::NotNil(Application(), "application").ExecutableFile();
  auto folder = fw::NotNil(exe, "executable file").Parent();
  auto contents = fw::NotNil(folder, "folder of the executable").Parent();
  auto resources = fw::NotNil(contents, "parent of the executable's folder").Child("Resources");
  if (resources) {
    auto file = resources->Child(slot.file);
    slot.pic = fw::NotNil(file, std::string("picture file ") + slot.file).OpenAsPicture();
  }
  if (slot.transparent && slot.pic) slot.pic->Transparent = 1;
  return slot.pic;
}

std::shared_ptr<fw::Picture> FromResourceFile(PictureSlot& slot) {
  fw::ResourceFork* fork = fw::NotNil(Application(), "application").ResourceFork();
  slot.pic = fw::NotNil(fork, "resource file").GetPicture(slot.number);
  // No test for nil first: a missing transparent picture fails here.
  if (slot.transparent) fw::NotNil(slot.pic, std::string("picture ") + slot.name).Transparent = 1;
  return slot.pic;
}

std::shared_ptr<fw::Picture> Load(PictureSlot& slot) {
  if (slot.pic) return slot.pic;
  if constexpr (quarrix::Edition.kPicturesFromResourceFile) {
    return FromResourceFile(slot);
  } else {
    return FromResourcesFolder(slot);
  }
}

}  // namespace

std::shared_ptr<fw::Picture> ball2() { return Load(slots[0]); }
std::shared_ptr<fw::Picture> hintergrund() { return Load(slots[1]); }
std::shared_ptr<fw::Picture> Hintergrund2() { return Load(slots[2]); }
std::shared_ptr<fw::Picture> hinternis() { return Load(slots[3]); }
std::shared_ptr<fw::Picture> m1() { return Load(slots[4]); }
std::shared_ptr<fw::Picture> maus2() { return Load(slots[5]); }
std::shared_ptr<fw::Picture> b1() { return Load(slots[6]); }
std::shared_ptr<fw::Picture> e1() { return Load(slots[7]); }
std::shared_ptr<fw::Picture> g1() { return Load(slots[8]); }
std::shared_ptr<fw::Picture> l1() { return Load(slots[9]); }
std::shared_ptr<fw::Picture> r1() { return Load(slots[10]); }

std::shared_ptr<fw::MouseCursor> leerCursor() {
  if (cursor_slot) return cursor_slot;
  quarrix::App* app = ::App();
  fw::ResourceFork* fork = fw::NotNil(app, "application object App").ResourceFork();
  cursor_slot = fw::NotNil(fork, "resource file").getCursor(kBlankCursor);
  return cursor_slot;
}

namespace quarrix {

void ReleaseLeerCursor() { cursor_slot.reset(); }

void ReleasePictureSlots() {
  for (PictureSlot& slot : slots) slot.pic.reset();
}

}  // namespace quarrix
