// The picture accessors and the blank cursor. The full edition opens each
// picture by file name in the bundle's Resources folder; the compact edition
// takes numbered pictures from the application's resource file. Names and
// numbers come from resources/picture_table.h.
#include "resources/pictures.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <memory>
#include <string>

#include "app/app.h"
#include "editions/edition.h"
#include "framework/framework.h"
#include "resources/picture_table.h"

namespace {

using quarrix::kPictureTable;
using quarrix::PictureEntry;
using quarrix::PictureIndex;

// What each accessor keeps, in the order of the table, which is also the
// order of their release.
std::array<std::shared_ptr<fw::Picture>, std::size(kPictureTable)> slots;

std::shared_ptr<fw::MouseCursor> cursor_slot;

fw::Application* Application() { return fw::Runtime::Running() ? fw::App() : nullptr; }

// The Resources folder beside the executable's folder is looked up anew at
// every load attempt.
std::shared_ptr<fw::Picture> FromResourcesFolder(const PictureEntry& entry,
                                                 std::shared_ptr<fw::Picture>& slot) {
  auto exe = fw::NotNil(Application(), "application").ExecutableFile();
  auto folder = fw::NotNil(exe, "executable file").Parent();
  auto contents = fw::NotNil(folder, "folder of the executable").Parent();
  auto resources = fw::NotNil(contents, "parent of the executable's folder").Child("Resources");
  if (resources) {
    auto file = resources->Child(entry.file);
    slot = fw::NotNil(file, std::string("picture file ") + entry.file).OpenAsPicture();
  }
  if (entry.transparent && slot) slot->Transparent = 1;
  return slot;
}

std::shared_ptr<fw::Picture> FromResourceFile(const PictureEntry& entry,
                                              std::shared_ptr<fw::Picture>& slot) {
  fw::ResourceFork* fork = fw::NotNil(Application(), "application").ResourceFork();
  slot = fw::NotNil(fork, "resource file").GetPicture(entry.number);
  // No test for nil first: a missing transparent picture fails here.
  if (entry.transparent) fw::NotNil(slot, std::string("picture ") + entry.accessor).Transparent = 1;
  return slot;
}

std::shared_ptr<fw::Picture> Load(std::size_t index) {
  std::shared_ptr<fw::Picture>& slot = slots[index];
  if (slot) return slot;
  if constexpr (quarrix::Edition.kPicturesFromResourceFile) {
    return FromResourceFile(kPictureTable[index], slot);
  } else {
    return FromResourcesFolder(kPictureTable[index], slot);
  }
}

}  // namespace

std::shared_ptr<fw::Picture> ball2() { return Load(PictureIndex("ball2")); }
std::shared_ptr<fw::Picture> hintergrund() { return Load(PictureIndex("hintergrund")); }
std::shared_ptr<fw::Picture> Hintergrund2() { return Load(PictureIndex("Hintergrund2")); }
std::shared_ptr<fw::Picture> hinternis() { return Load(PictureIndex("hinternis")); }
std::shared_ptr<fw::Picture> m1() { return Load(PictureIndex("m1")); }
std::shared_ptr<fw::Picture> maus2() { return Load(PictureIndex("maus2")); }
std::shared_ptr<fw::Picture> b1() { return Load(PictureIndex("b1")); }
std::shared_ptr<fw::Picture> e1() { return Load(PictureIndex("e1")); }
std::shared_ptr<fw::Picture> g1() { return Load(PictureIndex("g1")); }
std::shared_ptr<fw::Picture> l1() { return Load(PictureIndex("l1")); }
std::shared_ptr<fw::Picture> r1() { return Load(PictureIndex("r1")); }

std::shared_ptr<fw::MouseCursor> leerCursor() {
  if (cursor_slot) return cursor_slot;
  quarrix::App* app = ::App();
  fw::ResourceFork* fork = fw::NotNil(app, "application object App").ResourceFork();
  cursor_slot = fw::NotNil(fork, "resource file").getCursor(quarrix::kBlankCursorNumber);
  return cursor_slot;
}

namespace quarrix {

void ReleaseLeerCursor() { cursor_slot.reset(); }

void ReleasePictureSlots() {
  for (std::shared_ptr<fw::Picture>& slot : slots) slot.reset();
}

}  // namespace quarrix
