// What the SDL backend prefetches: the pictures of the program's bundle.
#include "framework/backends/sdl/bundle_pictures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

#include "framework/resource_fork.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Opens in binary mode and truncates, so an empty vector leaves an empty file, as the "empty"
// entry below needs.
void Write(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

class BundlePicturesTest : public ::testing::Test {
 protected:
  // The steady-clock count gives each test its own root. Creating Contents/MacOS lets Executable()
  // name a file in a real folder, and Resources/sub puts a subfolder among the files.
  void SetUp() override {
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    root_ = std::filesystem::temp_directory_path() / ("quarrix-bundle-" + std::to_string(stamp));
    std::filesystem::create_directories(root_ / "Contents" / "MacOS");
    std::filesystem::create_directories(Resources() / "sub");
  }
  // Uses the error_code overload so that a failed removal does not throw out of TearDown.
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  std::filesystem::path Resources() const { return root_ / "Contents" / "Resources"; }
  std::filesystem::path Executable() const { return root_ / "Contents" / "MacOS" / "prog"; }

  std::filesystem::path root_;
};

// The expected list puts "Z" before "b" before "m", a byte-wise name order. It leaves out the
// empty file, sub/deeper.bmp and both .rsrc files. It takes only PICT entries, in number order,
// and only from prog.rsrc, the file named after the executable "prog"; its CURS entry and
// other.rsrc's PICT 170 stay out.
TEST_F(BundlePicturesTest, ListsTheFilesByNameThenTheProgramsOwnPictureEntries) {
  Write(Resources() / "m1", {'m'});
  Write(Resources() / "b.bmp", {'b'});
  Write(Resources() / "Z.jpg", {'Z'});
  Write(Resources() / "empty", {});
  Write(Resources() / "sub" / "deeper.bmp", {'d'});
  Write(Resources() / "prog.rsrc",
        fw::ResourceFork::Build(
            {{"CURS", 1, {'c'}}, {"PICT", 170, {'p', '1'}}, {"PICT", 171, {'p', '2'}}}));
  Write(Resources() / "other.rsrc", fw::ResourceFork::Build({{"PICT", 170, {'o'}}}));
  const std::vector<Bytes> expected = {{'Z'}, {'b'}, {'m'}, {'p', '1'}, {'p', '2'}};
  EXPECT_EQ(fw::sdl::BundlePictures(Executable()), expected);
}

// First a Resources folder whose prog.rsrc is not a resource fork and which holds only the empty
// "sub" besides it. Then a path with no bundle folders at all. Both give an empty list.
TEST_F(BundlePicturesTest, ABundleWithoutResourcesOrAValidResourceFileListsWhatThereIs) {
  Write(Resources() / "prog.rsrc", {'n', 'o', 't'});
  EXPECT_TRUE(fw::sdl::BundlePictures(Executable()).empty());
  EXPECT_TRUE(fw::sdl::BundlePictures(root_ / "nowhere" / "MacOS" / "prog").empty());
}

}  // namespace
