// The picture prefetch: a bundle's pictures decoded on a thread, each handed
// out once, and only for exactly the bytes it was decoded from.
#include "framework/picture_prefetch.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/picture.h"
#include "framework/picture_decoder.h"
#include "framework/resource_fork.h"
#include "picture_test_support.h"

namespace {

using quarrix_test::EncodeBmp;
using quarrix_test::SamePixels;
using quarrix_test::TempDir;
using quarrix_test::WriteFile;
using Bytes = std::vector<std::uint8_t>;

Bytes Bitmap(int width, int height, std::uint32_t corner) {
  auto p = fw::NewPicture(width, height, 32);
  p->Pixels().Set(0, 0, corner);
  p->Pixels().Set(width - 1, height - 1, 0xFF00FF00u);
  return EncodeBmp(*p);
}

Bytes ResourceFile(int number, const Bytes& picture) {
  return fw::ResourceFork::Build({{"PICT", number, picture}});
}

// <dir>/Contents/MacOS/prog and its Resources folder: two picture files, a
// file that is no picture, the program's resource file and another program's.
class PicturePrefetchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_.Path() / "Contents" / "MacOS");
    std::filesystem::create_directories(Resources());
    WriteFile(Resources() / "a.bmp", file_a_);
    WriteFile(Resources() / "m1", file_m1_);
    WriteFile(Resources() / "notes.txt", {'h', 'i'});
    WriteFile(Resources() / "prog.rsrc", ResourceFile(170, own_rsrc_));
    WriteFile(Resources() / "other.rsrc", ResourceFile(170, other_rsrc_));
  }
  std::filesystem::path Resources() const { return dir_.Path() / "Contents" / "Resources"; }
  std::filesystem::path Executable() const { return dir_.Path() / "Contents" / "MacOS" / "prog"; }

  TempDir dir_;
  const Bytes file_a_ = Bitmap(5, 3, 0xFF663300u);
  const Bytes file_m1_ = Bitmap(4, 4, 0xFF0000FFu);
  const Bytes own_rsrc_ = Bitmap(3, 2, 0xFFFF0000u);
  const Bytes other_rsrc_ = Bitmap(2, 2, 0xFF123456u);
};

TEST_F(PicturePrefetchTest, HandsOutEachPictureOnceWithTheDecodersPixels) {
  fw::PicturePrefetch prefetch(Executable());
  for (const Bytes* bytes : {&file_a_, &file_m1_, &own_rsrc_}) {
    auto taken = prefetch.Take(bytes->data(), bytes->size());
    ASSERT_NE(taken, nullptr);
    auto decoded = fw::DecodePicture(bytes->data(), bytes->size());
    ASSERT_NE(decoded, nullptr);
    EXPECT_TRUE(SamePixels(taken->Pixels(), decoded->Pixels()));
    EXPECT_EQ(taken->Transparent, 0);
    EXPECT_EQ(prefetch.Take(bytes->data(), bytes->size()), nullptr) << "handed out twice";
  }
}

TEST_F(PicturePrefetchTest, OnlyExactlyTheSameBytesTakeAPicture) {
  fw::PicturePrefetch prefetch(Executable());
  Bytes changed = file_a_;
  changed[54] ^= 0x01;  // the same size, one pixel's blue differs
  const Bytes longer = [&] {
    Bytes b = file_a_;
    b.push_back(0);
    return b;
  }();
  const Bytes notes = {'h', 'i'};
  struct Case {
    const char* what;
    const Bytes& bytes;
  } cases[] = {{"one byte changed", changed},
               {"one byte more", longer},
               {"another program's resource file", other_rsrc_},
               {"no picture", notes}};
  for (const auto& c : cases)
    EXPECT_EQ(prefetch.Take(c.bytes.data(), c.bytes.size()), nullptr) << c.what;
  EXPECT_NE(prefetch.Take(file_a_.data(), file_a_.size()), nullptr) << "left for its own bytes";
}

TEST(PicturePrefetch, WithoutAResourcesFolderHoldsNothing) {
  TempDir dir;
  fw::PicturePrefetch prefetch(dir.Path() / "MacOS" / "prog");
  const Bytes bmp = Bitmap(2, 2, 0xFF000000u);
  EXPECT_EQ(prefetch.Take(bmp.data(), bmp.size()), nullptr);
}

}  // namespace
