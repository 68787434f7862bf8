// The picture accessors and the blank cursor, on temporary bundles: what each
// loads, when it loads, what it keeps, and how it fails.
#include "resources/pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "framework/framework.h"
#include "game/edition_numbers.h"
#include "harness/harness.h"
#include "resources/picture_table.h"

namespace {

namespace fs = std::filesystem;
using quarrix::test::ArtDir;
using quarrix::test::BundleOptions;
using quarrix::test::kThisEdition;
using quarrix::test::TestBundle;

// Selects one of two loading paths at compile time, the numbered resource file or loose files in
// Resources; most tests branch on it.
constexpr bool kFromResourceFile = kThisEdition.pictures_from_resource_file;

// Ties each accessor to its file name, used by the folder edition, and its resource number, used
// by the resource-file edition, along with whether it must come back transparent.
struct Accessor {
  const char* name;
  std::shared_ptr<fw::Picture> (*get)();
  const char* file;
  int number;
  bool transparent;
};

const Accessor kAccessors[] = {
    {"ball2", ball2, "ball2.bmp", 168, true},
    {"hintergrund", hintergrund, "hintergrund.jpg", 169, false},
    {"Hintergrund2", Hintergrund2, "Hintergrund2.jpg", 170, false},
    {"hinternis", hinternis, "hinternis.bmp", 171, true},
    {"m1", m1, "m1", 172, false},
    {"maus2", maus2, "maus2.bmp", 173, true},
    {"b1", b1, "b1.bmp", 174, false},
    {"e1", e1, "e1.bmp", 175, false},
    {"g1", g1, "g1.bmp", 176, false},
    {"l1", l1, "l1.bmp", 177, false},
    {"r1", r1, "r1.bmp", 178, false},
};

// An unknown name throws logic_error instead of returning a default.
const Accessor& Find(const std::string& name) {
  for (const Accessor& a : kAccessors)
    if (a.name == name) return a;
  throw std::logic_error(name);
}

// Same size and same pixels on a coarse grid.
bool SamePicture(const fw::Picture& a, const fw::Picture& b) {
  // Sizes are compared first, then every 7th pixel on each axis. A 100 x 30 picture compares x 0,
  // 7, … 98 by y 0, 7, 14, 21, 28, which is 75 pixels.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); y += 7)
    for (int x = 0; x < a.Width(); x += 7)
      if (a.PixelColor(x, y) != b.PixelColor(x, y)) return false;
  return true;
}

// A runtime on a bundle with the game's application object registered, and
// empty slots before and after.
class Pictures : public ::testing::Test {
 protected:
  // Slots and the cursor are released both before and after each test, so a picture kept by one
  // test never answers in another.
  void SetUp() override {
    quarrix::ReleasePictureSlots();
    quarrix::ReleaseLeerCursor();
  }
  void TearDown() override {
    quarrix::ReleasePictureSlots();
    quarrix::ReleaseLeerCursor();
    // The runtime is torn down before the bundle whose files it was given.
    runtime_.reset();
    bundle_.reset();
  }

  // The backend's executable path points into the bundle, so the accessors find the bundle's
  // pictures through it. Start must run before any accessor is called.
  void Start(const BundleOptions& options = {}) {
    bundle_ = std::make_unique<TestBundle>(options);
    auto backend = std::make_unique<fw::HeadlessBackend>();
    // Ownership of the backend passes to the runtime; this raw pointer stays usable only while
    // runtime_ lives.
    backend_ = backend.get();
    backend->SetExecutablePath(bundle_->Executable());
    runtime_ = std::make_unique<fw::Runtime>(std::move(backend));
    NewApp();
  }
  // A new application object reads the resource file afresh.
  void NewApp() { runtime_->RegisterApplication(std::make_unique<quarrix::App>()); }

  fs::path ResourceFile() const {
    return bundle_->Resources() / (std::string(kThisEdition.program) + ".rsrc");
  }
  // The picture as the accessor's source holds it, read past the accessor.
  std::shared_ptr<fw::Picture> Source(const Accessor& a) const {
    // Reads straight from ArtDir, bypassing both the bundle and the kept slots, so the result is a
    // reference for comparison.
    if constexpr (kFromResourceFile) {
      auto fork = fw::ResourceFork::Open(ArtDir() / "art.rsrc");
      return fork ? fork->GetPicture(a.number) : nullptr;
    } else {
      return fw::FolderItem(ArtDir() / a.file).OpenAsPicture();
    }
  }
  // Puts the picture back where the accessor reads it.
  void Restore(const Accessor& a) {
    // The resource-file edition copies the whole art file back and registers a new application
    // object to reread it. The folder edition only copies the single file back.
    if constexpr (kFromResourceFile) {
      fs::copy_file(ArtDir() / "art.rsrc", ResourceFile(), fs::copy_options::overwrite_existing);
      NewApp();
    } else {
      fs::copy_file(ArtDir() / a.file, bundle_->Resources() / a.file,
                    fs::copy_options::overwrite_existing);
    }
  }

  std::unique_ptr<TestBundle> bundle_;
  fw::HeadlessBackend* backend_ = nullptr;
  std::unique_ptr<fw::Runtime> runtime_;
};

// The build reads the picture files from the table's lines, to draw them and
// copy them into the bundles: it finds every one, in the table's order.
TEST(PictureTable, TheBuildFindsEveryPictureFileOfTheTable) {
  std::vector<std::string> build_files;
  // Splits the comma-separated build list. "a,b" gives "a" and "b". Because the loop runs while at
  // <= size, a trailing comma yields an empty last entry and an empty list yields one empty entry.
  std::string list = QUARRIX_ART_FILES;
  for (std::size_t at = 0; at <= list.size();) {
    const std::size_t comma = std::min(list.find(',', at), list.size());
    build_files.push_back(list.substr(at, comma - at));
    at = comma + 1;
  }
  std::vector<std::string> table_files;
  for (const quarrix::PictureEntry& picture : quarrix::kPictureTable) {
    table_files.push_back(picture.file);
  }
  EXPECT_EQ(build_files, table_files);
}

TEST_F(Pictures, EachAccessorLoadsItsOwnPicture) {
  Start();
  for (const Accessor& a : kAccessors) {
    auto pic = a.get();
    ASSERT_NE(pic, nullptr) << a.name;
    auto source = Source(a);
    ASSERT_NE(source, nullptr) << a.name;
    EXPECT_TRUE(SamePicture(*pic, *source)) << a.name << " is not its own picture";
  }
  // The two backgrounds must be different pictures, so a mix-up between them cannot pass.
  EXPECT_FALSE(SamePicture(*hintergrund(), *Hintergrund2()));
}

TEST_F(Pictures, OnlyBall2HinternisAndMaus2MakeWhiteTransparent) {
  Start();
  for (const Accessor& a : kAccessors) {
    EXPECT_EQ(a.get()->Transparent, a.transparent ? 1 : 0) << a.name;
  }
}

TEST_F(Pictures, AKeptPictureOutlivesItsSource) {
  Start();
  std::shared_ptr<fw::Picture> first[std::size(kAccessors)];
  for (std::size_t i = 0; i < std::size(kAccessors); ++i) first[i] = kAccessors[i].get();
  // Take every source away: a second call reads nothing.
  fs::remove_all(bundle_->Resources());
  NewApp();
  for (std::size_t i = 0; i < std::size(kAccessors); ++i) {
    EXPECT_EQ(kAccessors[i].get(), first[i]) << kAccessors[i].name;
  }
}

TEST_F(Pictures, APictureThatDoesNotOpenComesBackNilAtEveryCallUntilItOpens) {
  BundleOptions o;
  if constexpr (kFromResourceFile) o.omit_pictures = {178};
  Start(o);
  if constexpr (!kFromResourceFile) {
    std::ofstream(bundle_->Resources() / "r1.bmp", std::ios::trunc) << "no picture";
  }
  // Called twice to show a failed load is not kept: after Restore, the next call must load the
  // picture and keep that same pointer.
  EXPECT_EQ(r1(), nullptr);
  EXPECT_EQ(r1(), nullptr);
  Restore(Find("r1"));
  auto loaded = r1();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(r1(), loaded);
}

TEST_F(Pictures, AMissingTransparentPictureIsNilOrFailsAtEveryCallUntilItAppears) {
  BundleOptions o;
  if constexpr (kFromResourceFile) {
    o.omit_pictures = {168};
  } else {
    o.omit_files = {"ball2.bmp"};
  }
  Start(o);
  for (int call = 0; call < 2; ++call) {
    if constexpr (kFromResourceFile) {
      // Its Transparent is set on an empty slot.
      EXPECT_THROW(ball2(), fw::NilObjectException);
    } else {
      EXPECT_EQ(ball2(), nullptr);
    }
  }
  Restore(Find("ball2"));
  auto loaded = ball2();
  ASSERT_NE(loaded, nullptr);
  // The restored picture must come back transparent, not only present.
  EXPECT_EQ(loaded->Transparent, 1);
  EXPECT_EQ(ball2(), loaded);
}

TEST_F(Pictures, AMissingOtherPictureIsNilAtEveryCallUntilItAppears) {
  BundleOptions o;
  if constexpr (kFromResourceFile) {
    o.omit_pictures = {169};
  } else {
    o.omit_files = {"hintergrund.jpg"};
  }
  Start(o);
  // Two calls, each finding nothing, show that a missing picture is not remembered as missing.
  EXPECT_EQ(hintergrund(), nullptr);
  EXPECT_EQ(hintergrund(), nullptr);
  Restore(Find("hintergrund"));
  EXPECT_NE(hintergrund(), nullptr);
}

TEST_F(Pictures, WithoutTheirSourceEveryAccessorComesBackNilOrFails) {
  BundleOptions o;
  if constexpr (kFromResourceFile) {
    o.resource_file = false;
  } else {
    o.resources_folder = false;
  }
  Start(o);
  for (const Accessor& a : kAccessors) {
    for (int call = 0; call < 2; ++call) {
      if constexpr (kFromResourceFile) {
        EXPECT_THROW(a.get(), fw::NilObjectException) << a.name;
      } else {
        // No Resources folder: nil, and the next call looks again.
        EXPECT_EQ(a.get(), nullptr) << a.name;
      }
    }
  }
}

TEST_F(Pictures, AnUnknownExecutableFails) {
  Start();
  // An executable path of nullopt leaves the accessors nothing to start from, and they must throw
  // rather than return null.
  backend_->SetExecutablePath(std::nullopt);
  NewApp();
  EXPECT_THROW(ball2(), fw::NilObjectException);
  EXPECT_THROW(r1(), fw::NilObjectException);
}

TEST_F(Pictures, LoadingOnePictureLoadsNoOther) {
  BundleOptions o;
  // Every picture except r1 is left out in both forms, file and number, whichever edition runs.
  for (const Accessor& a : kAccessors) {
    if (std::string(a.name) == "r1") continue;
    o.omit_files.insert(a.file);
    o.omit_pictures.insert(a.number);
  }
  Start(o);
  // After r1 loads, the others must still fail, so a load does not bring in the rest.
  ASSERT_NE(r1(), nullptr);
  // Every other accessor still finds nothing kept.
  if constexpr (kFromResourceFile) {
    EXPECT_THROW(ball2(), fw::NilObjectException);
    EXPECT_THROW(hinternis(), fw::NilObjectException);
  } else {
    EXPECT_EQ(ball2(), nullptr);
    EXPECT_EQ(hinternis(), nullptr);
  }
}

TEST_F(Pictures, FileNamesAreTakenLetterForLetter) {
  if constexpr (kFromResourceFile) GTEST_SKIP() << "the compact edition reads numbered pictures";
  Start();
  const fs::path res = bundle_->Resources();
  // Adding an extension to m1 and lowering the first letter of Hintergrund2.jpg must each make the
  // file unfindable. Renaming them back must make both load again.
  fs::rename(res / "m1", res / "m1.bmp");
  fs::rename(res / "Hintergrund2.jpg", res / "hintergrund2.jpg");
  EXPECT_EQ(m1(), nullptr) << "m1 has no extension";
  EXPECT_EQ(Hintergrund2(), nullptr) << "Hintergrund2.jpg begins with a capital";
  EXPECT_NE(hintergrund(), nullptr);
  fs::rename(res / "m1.bmp", res / "m1");
  fs::rename(res / "hintergrund2.jpg", res / "Hintergrund2.jpg");
  EXPECT_NE(m1(), nullptr);
  EXPECT_NE(Hintergrund2(), nullptr);
}

TEST_F(Pictures, TheBlankCursorIsLoadedOnceFromCursor168) {
  Start();
  auto cursor = leerCursor();
  ASSERT_NE(cursor, nullptr);
  EXPECT_TRUE(cursor->Blank());
  // With the resource file gone and the application renewed, the kept cursor must still be
  // returned.
  fs::remove(ResourceFile());
  NewApp();
  EXPECT_EQ(leerCursor(), cursor);
  quarrix::ReleaseLeerCursor();
  EXPECT_THROW(leerCursor(), fw::NilObjectException)
      << "released, it reads the resource file again";
}

TEST_F(Pictures, WithoutCursor168TheBlankCursorIsNilAtEveryCall) {
  BundleOptions o;
  o.cursor = false;
  Start(o);
  EXPECT_EQ(leerCursor(), nullptr);
  EXPECT_EQ(leerCursor(), nullptr);
  // Cursor 168 and picture 168 are different resources.
  EXPECT_NE(ball2(), nullptr);
}

// The cursor needs two things in turn: the resource file, and an application object of the game's
// own class, since a plain fw::Application is not enough. Only with both does leerCursor succeed.
TEST_F(Pictures, TheBlankCursorNeedsTheGamesApplicationAndItsResourceFile) {
  BundleOptions o;
  o.resource_file = false;
  Start(o);
  EXPECT_THROW(leerCursor(), fw::NilObjectException) << "no resource file";
  fs::copy_file(ArtDir() / "art.rsrc", ResourceFile());
  runtime_->RegisterApplication(std::make_unique<fw::Application>());
  EXPECT_THROW(leerCursor(), fw::NilObjectException) << "no application object of the game";
  NewApp();
  EXPECT_NE(leerCursor(), nullptr);
}

}  // namespace
