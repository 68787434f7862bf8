// DecodePicture: a broken picture goes to the decoder once, and its
// libraries' complaint is printed once, however often it is asked for.
#include "framework/picture_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/backends/decoder/sdl_image_decoder.h"
#include "framework/picture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A decoder that counts its calls and takes only bytes that begin with 'P'.
int decoder_calls = 0;
std::shared_ptr<fw::Picture> CountingDecoder(const std::uint8_t* data, std::size_t size) {
  ++decoder_calls;
  if (size == 0 || data[0] != 'P') return nullptr;
  return fw::NewPicture(1, 1, 32);
}

class PictureDecoderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fw::SetPictureDecoder(CountingDecoder);
    decoder_calls = 0;
  }
  // The other framework tests use the backends' decoder.
  void TearDown() override { fw::SetPictureDecoder(fw::DecodeWithSdlImage); }

  static std::shared_ptr<fw::Picture> Decode(const Bytes& bytes) {
    return fw::DecodePicture(bytes.data(), bytes.size());
  }
};

TEST_F(PictureDecoderTest, BytesThatFailedAreNilAtEveryCallWithoutAnotherDecode) {
  const Bytes broken = {'x', 1, 2, 3};
  const Bytes picture = {'P', 1, 2, 3};
  struct Case {
    const char* what;
    Bytes bytes;
    bool decodes;  // handed to the decoder (again)
    bool picture;
  };
  const Case cases[] = {
      {"broken, first time", broken, true, false},
      {"broken, again", broken, false, false},
      {"broken, a third time", broken, false, false},
      {"one byte other, same length", {'x', 1, 2, 4}, true, false},
      {"a longer start of the same", {'x', 1, 2, 3, 0}, true, false},
      {"a picture", picture, true, true},
      {"the picture again (the program keeps what it loaded)", picture, true, true},
      {"broken, after the others", broken, false, false},
  };
  for (const Case& c : cases) {
    const int before = decoder_calls;
    const auto got = Decode(c.bytes);
    EXPECT_EQ(decoder_calls - before, c.decodes ? 1 : 0) << c.what;
    EXPECT_EQ(got != nullptr, c.picture) << c.what;
  }
}

TEST_F(PictureDecoderTest, ANewDecoderTriesFailedBytesAgain) {
  const Bytes broken = {'x', 9};
  EXPECT_EQ(Decode(broken), nullptr);
  fw::SetPictureDecoder(CountingDecoder);
  EXPECT_EQ(Decode(broken), nullptr);
  EXPECT_EQ(decoder_calls, 2);
}

TEST_F(PictureDecoderTest, ManyBrokenPicturesKeepFailingAndTheOldestIsDecodedAgain) {
  std::vector<Bytes> broken;
  for (int i = 0; i < 200; ++i) broken.push_back({'x', static_cast<std::uint8_t>(i)});
  for (const Bytes& b : broken) EXPECT_EQ(Decode(b), nullptr);
  decoder_calls = 0;
  EXPECT_EQ(Decode(broken.back()), nullptr);
  EXPECT_EQ(decoder_calls, 0) << "the latest failure is remembered";
  EXPECT_EQ(Decode(broken.front()), nullptr);
  EXPECT_EQ(decoder_calls, 1) << "only so many failures are kept";
}

// The real decoder: libpng prints its error on stderr at each decode of a
// PNG whose header chunk is damaged.
TEST(PictureDecoder, ABrokenPngsErrorIsPrintedOnce) {
  fw::SetPictureDecoder(fw::DecodeWithSdlImage);
  // The signature, then a header chunk (2x2, 8-bit RGB) whose CRC is wrong.
  Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  const Bytes header = {0, 0, 0, 13, 'I', 'H', 'D', 'R', 0,    0,    0,    2,   0,
                        0, 0, 2, 8,  2,   0,   0,   0,   0xDE, 0xAD, 0xBE, 0xEF};
  png.insert(png.end(), header.begin(), header.end());
  ::testing::internal::CaptureStderr();
  for (int call = 0; call < 3; ++call)
    EXPECT_EQ(fw::DecodePicture(png.data(), png.size()), nullptr) << "call " << call;
  const std::string printed = ::testing::internal::GetCapturedStderr();
  std::size_t errors = 0;
  for (auto at = printed.find("libpng error"); at != std::string::npos;
       at = printed.find("libpng error", at + 1))
    ++errors;
  EXPECT_EQ(errors, 1u) << "printed:\n" << printed;
}

}  // namespace
