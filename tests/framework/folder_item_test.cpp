// FolderItem lookups and pictures opened by their content, in temporary folders.
#include "framework/folder_item.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "framework/backends/decoder/sdl_image_decoder.h"
#include "framework/picture.h"
#include "framework/picture_decoder.h"
#include "picture_test_support.h"

namespace {

using fw::FolderItem;
using quarrix_test::PixelIs;
using quarrix_test::TempDir;
using quarrix_test::WriteFile;

// A 5 by 3 picture with two coloured pixels, at (0,0) and (4,2). The tests below expect every
// other pixel to read back as opaque white.
std::shared_ptr<fw::Picture> Swatch() {
  auto p = fw::NewPicture(5, 3, 32);
  p->Pixels().Set(0, 0, 0xFF663300u);
  p->Pixels().Set(4, 2, 0xFF00FF00u);
  return p;
}

// Stream callback for cairo_surface_write_to_png_stream. The closure is the output vector; each
// chunk is appended in order and the callback always reports success.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

// Wraps the picture's own pixel memory as an RGB24 cairo surface, four bytes per pixel, so a
// 5-wide picture has rows of 20 bytes. It then writes that surface as PNG into a byte vector.
std::vector<std::uint8_t> EncodePng(fw::Picture& picture) {
  cairo_surface_t* s = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(picture.Pixels().Data()), CAIRO_FORMAT_RGB24,
      picture.Width(), picture.Height(), picture.Width() * 4);
  std::vector<std::uint8_t> out;
  cairo_surface_write_to_png_stream(s, AppendBytes, &out);
  cairo_surface_destroy(s);
  return out;
}

// Builds Contents/MacOS and Contents/Resources in a fresh temporary folder. Resources gets "m1"
// and "Hintergrund2.jpg", both holding the swatch as BMP bytes, plus a text file that is no
// picture.
class FolderItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_.Path() / "Contents" / "MacOS");
    std::filesystem::create_directories(dir_.Path() / "Contents" / "Resources");
    WriteFile(Resources() / "m1", quarrix_test::EncodeBmp(*Swatch()));
    WriteFile(Resources() / "Hintergrund2.jpg", quarrix_test::EncodeBmp(*Swatch()));
    WriteFile(Resources() / "notes.txt", {'h', 'e', 'l', 'l', 'o'});
  }
  std::filesystem::path Resources() const { return dir_.Path() / "Contents" / "Resources"; }

  TempDir dir_;
};

// Child returns a non-null item for any single name, but only exact matches exist, case and
// extension included. The near misses still give an item, and its OpenAsPicture returns null.
TEST_F(FolderItemTest, ChildNamesTheExactEntryWhetherItExistsOrNot) {
  FolderItem resources(Resources());
  auto m1 = resources.Child("m1");
  ASSERT_NE(m1, nullptr);
  EXPECT_EQ(m1->NativePath(), Resources() / "m1");
  EXPECT_EQ(m1->Name(), "m1");
  EXPECT_TRUE(m1->Exists());
  EXPECT_FALSE(m1->Directory());
  EXPECT_NE(resources.Child("Hintergrund2.jpg"), nullptr);
  for (const char* name : {"M1", "m1.bmp", "hintergrund2.jpg", "Hintergrund2.JPG", "missing"}) {
    auto child = resources.Child(name);
    ASSERT_NE(child, nullptr) << name;
    EXPECT_FALSE(child->Exists()) << name;
    EXPECT_EQ(child->OpenAsPicture(), nullptr) << name;
  }
}

// Names that are empty, ".", "..", contain a slash or hold an embedded NUL (the 4-byte "m1\0x")
// give null instead of an item.
TEST_F(FolderItemTest, NamesThatAreNoSingleEntryFindNothing) {
  FolderItem contents(dir_.Path() / "Contents");
  EXPECT_NE(contents.Child("Resources"), nullptr);
  for (const std::string& name :
       {std::string(""), std::string("."), std::string(".."), std::string("Resources/m1"),
        std::string("/"), std::string("Resources/"), std::string("m1\0x", 4)}) {
    EXPECT_EQ(contents.Child(name), nullptr) << '"' << name << '"';
  }
  // A file has no children; a missing folder names children that do not exist.
  EXPECT_EQ(FolderItem(Resources() / "m1").Child("x"), nullptr);
  auto nowhere = FolderItem(dir_.Path() / "nowhere").Child("m1");
  ASSERT_NE(nowhere, nullptr);
  EXPECT_FALSE(nowhere->Exists());
}

// The first part walks up from an executable path that is never created on disk. The second climbs
// from the temp folder until Parent returns null, capped at 100 steps so an endless chain of
// parents fails instead of looping.
TEST_F(FolderItemTest, ParentWalksUpFromTheExecutableToTheRoot) {
  // Executable -> MacOS -> Contents, whose child "Resources" is the folder.
  FolderItem executable(dir_.Path() / "Contents" / "MacOS" / "Quarrix");
  auto macos = executable.Parent();
  ASSERT_NE(macos, nullptr);
  EXPECT_EQ(macos->Name(), "MacOS");
  auto contents = macos->Parent();
  ASSERT_NE(contents, nullptr);
  auto resources = contents->Child("Resources");
  ASSERT_NE(resources, nullptr);
  EXPECT_TRUE(resources->Directory());

  std::unique_ptr<FolderItem> item = std::make_unique<FolderItem>(dir_.Path());
  int steps = 0;
  while (auto up = item->Parent()) {
    item = std::move(up);
    ASSERT_LT(++steps, 100);
  }
  EXPECT_EQ(item->NativePath(), item->NativePath().root_path());
  EXPECT_EQ(FolderItem("/").Parent(), nullptr);
}

// The PNG bytes are written under a .bmp name, so only the content can tell the decoder what the
// file is. Each result must be 5 by 3 and opaque, with Transparent left at 0.
TEST_F(FolderItemTest, OpenAsPictureDecodesByContentNotByName) {
  // "m1" has no extension; "Hintergrund2.jpg" holds a BMP; "x.bmp" holds a PNG.
  auto swatch = Swatch();
  WriteFile(Resources() / "x.bmp", EncodePng(*swatch));
  for (const char* name : {"m1", "Hintergrund2.jpg", "x.bmp"}) {
    SCOPED_TRACE(name);
    auto picture = FolderItem(Resources() / name).OpenAsPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 5);
    EXPECT_EQ(picture->Height(), 3);
    EXPECT_TRUE(PixelIs(picture->Pixels(), 0, 0, 0x663300));
    EXPECT_TRUE(PixelIs(picture->Pixels(), 4, 2, 0x00FF00));
    EXPECT_TRUE(PixelIs(picture->Pixels(), 2, 1, 0xFFFFFF));
    EXPECT_EQ(picture->Pixels().At(2, 1) >> 24, 0xFFu);
    EXPECT_EQ(picture->Transparent, 0);
  }
}

TEST_F(FolderItemTest, OpenAsPictureGivesNilForWhatIsNoPicture) {
  WriteFile(Resources() / "empty", {});
  for (const char* name : {"notes.txt", "missing.bmp", "empty"}) {
    EXPECT_EQ(FolderItem(Resources() / name).OpenAsPicture(), nullptr) << name;
  }
  EXPECT_EQ(FolderItem(Resources()).OpenAsPicture(), nullptr) << "a folder";
}

// Offsets 18 and 22 hold the little-endian width and height of the BMP info header. Each case
// overwrites one of them, or both for 100000 x 100000, and DecodePicture must return null. Null
// data, zero length and a cut at 30 bytes must also give null.
TEST(DecodePicture, RefusesJunkAndHeadersClaimingHugePictures) {
  EXPECT_EQ(fw::DecodePicture(nullptr, 0), nullptr);
  std::vector<std::uint8_t> bmp = quarrix_test::EncodeBmp(*Swatch());
  ASSERT_NE(fw::DecodePicture(bmp.data(), bmp.size()), nullptr);
  EXPECT_EQ(fw::DecodePicture(bmp.data(), 0), nullptr);
  EXPECT_EQ(fw::DecodePicture(bmp.data(), 30), nullptr) << "cut inside the header";

  struct Case {
    const char* what;
    std::size_t at;
    std::uint32_t value;
  } cases[] = {{"width 2^31 - 1", 18, 0x7FFFFFFFu},
               {"height -2^31", 22, 0x80000000u},
               {"100000 x 100000", 18, 100000},
               {"width 0", 18, 0}};
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bad = bmp;
    // Writes the value low byte first, so 100000 (0x000186A0) becomes A0 86 01 00.
    for (int i = 0; i < 4; ++i) bad[c.at + i] = static_cast<std::uint8_t>(c.value >> (8 * i));
    if (c.at == 18 && c.value == 100000) {
      for (int i = 0; i < 4; ++i) bad[22 + i] = static_cast<std::uint8_t>(c.value >> (8 * i));
    }
    EXPECT_EQ(fw::DecodePicture(bad.data(), bad.size()), nullptr) << c.what;
  }
}

// Without a decoder every picture would come out nil, far from the cause.
TEST(DecodePicture, WithNoDecoderRegisteredIsAnErrorNotANilPicture) {
  std::vector<std::uint8_t> bmp = quarrix_test::EncodeBmp(*Swatch());
  // With no decoder set, DecodePicture throws std::logic_error. The next line puts the SDL_image
  // decoder back so later tests in the same process still decode.
  fw::SetPictureDecoder(nullptr);
  EXPECT_THROW(fw::DecodePicture(bmp.data(), bmp.size()), std::logic_error);
  fw::SetPictureDecoder(fw::DecodeWithSdlImage);
}

}  // namespace
