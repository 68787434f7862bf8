// The picture prefetch: pictures decoded on a thread, each handed out once,
// and only for exactly the bytes it was decoded from.
#include "framework/picture_prefetch.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/picture.h"
#include "framework/picture_decoder.h"
#include "picture_test_support.h"

namespace {

using quarrix_test::EncodeBmp;
using quarrix_test::SamePixels;
using Bytes = std::vector<std::uint8_t>;

// Tests that a prefetch fed byte blocks by its source hands out a decoded picture only for a span
// equal to one of those blocks. Each such span gives at most one picture, even though `a_` is
// listed twice, and the picture matches what `DecodePicture` gives for the same bytes. Blocks that
// are no picture, near-miss spans and a throwing source give null. `Bitmap` sets two opposite
// corners of a 32-bit picture, so fixtures of different sizes or corner colours encode to
// different bytes.
Bytes Bitmap(int width, int height, std::uint32_t corner) {
  auto p = fw::NewPicture(width, height, 32);
  p->Pixels().Set(0, 0, corner);
  p->Pixels().Set(width - 1, height - 1, 0xFF00FF00u);
  return EncodeBmp(*p);
}

class PicturePrefetchTest : public ::testing::Test {
 protected:
  const Bytes a_ = Bitmap(5, 3, 0xFF663300u);
  const Bytes b_ = Bitmap(4, 4, 0xFF0000FFu);
  const Bytes notes_ = {'h', 'i'};  // no picture
  // `a` twice, as a picture file and its copy in the resource file.
  fw::PicturePrefetch::Source source_ = [this] { return std::vector<Bytes>{a_, notes_, b_, a_}; };
};

TEST_F(PicturePrefetchTest, HandsOutEachPictureOnceWithTheDecodersPixels) {
  fw::PicturePrefetch prefetch(source_);
  for (const Bytes* bytes : {&a_, &b_}) {
    auto taken = prefetch.Take(bytes->data(), bytes->size());
    ASSERT_NE(taken, nullptr);
    auto decoded = fw::DecodePicture(bytes->data(), bytes->size());
    ASSERT_NE(decoded, nullptr);
    EXPECT_TRUE(SamePixels(taken->Pixels(), decoded->Pixels()));
    EXPECT_EQ(taken->Transparent, 0);
    // The second `Take` for the same bytes gives null, even though the source lists `a_` twice: a
    // duplicate block adds no second copy.
    EXPECT_EQ(prefetch.Take(bytes->data(), bytes->size()), nullptr) << "handed out twice";
  }
  EXPECT_EQ(prefetch.Take(notes_.data(), notes_.size()), nullptr) << "no picture";
}

TEST_F(PicturePrefetchTest, OnlyExactlyTheSameBytesTakeAPicture) {
  fw::PicturePrefetch prefetch(source_);
  Bytes changed = a_;
  // `EncodeBmp` writes a 54-byte header, so byte 54 is the first stored pixel byte: the blue of
  // the bottom-left pixel, because rows are stored bottom-up.
  changed[54] ^= 0x01;  // the same size, one pixel's blue differs
  Bytes longer = a_;
  longer.push_back(0);
  const Bytes other = Bitmap(2, 2, 0xFF123456u);
  struct Case {
    const char* what;
    const Bytes& bytes;
  } cases[] = {{"one byte changed", changed}, {"one byte more", longer}, {"not listed", other}};
  for (const auto& c : cases)
    EXPECT_EQ(prefetch.Take(c.bytes.data(), c.bytes.size()), nullptr) << c.what;
  // The refused near-misses must not use up the picture: `a_`'s own bytes still take it
  // afterwards.
  EXPECT_NE(prefetch.Take(a_.data(), a_.size()), nullptr) << "left for its own bytes";
}

TEST(PicturePrefetch, ASourceThatFailsLeavesNothingToTake) {
  // Building the prefetch with a source that throws must not fail the test, and afterwards every
  // `Take` finds nothing.
  fw::PicturePrefetch prefetch([]() -> std::vector<Bytes> { throw std::runtime_error("gone"); });
  const Bytes bmp = Bitmap(2, 2, 0xFF000000u);
  EXPECT_EQ(prefetch.Take(bmp.data(), bmp.size()), nullptr);
}

}  // namespace
