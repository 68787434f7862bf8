// The resource file reader: valid files, every way a file can be cut short,
// oversized or corrupted, and the cursor round trip.
#include "framework/resource_fork.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "framework/mouse_cursor.h"
#include "framework/picture.h"
#include "picture_test_support.h"

namespace {

using fw::MouseCursor;
using fw::ResourceFork;
using quarrix_test::PixelIs;

// Tests the resource file reader. `ResourceFork::Build` writes a file from type, number and data
// entries, `FromBytes` or `Open` parse it, and `getCursor` and `GetPicture` look a number up
// within its own type. The file has a 12-byte header with the entry count at byte 8, then 16-byte
// directory entries with the data offset at +8 and the length at +12. A broken header or directory
// refuses the whole file. Bad entry data only makes that one lookup give null. `SmallBmp` is a 3x2
// picture with its two opposite corners set.
std::vector<std::uint8_t> SmallBmp() {
  auto p = fw::NewPicture(3, 2, 32);
  p->Pixels().Set(0, 0, 0xFFFF0000u);
  p->Pixels().Set(2, 1, 0xFF0000FFu);
  return quarrix_test::EncodeBmp(*p);
}

MouseCursor SampleCursor() {
  // One pixel is nonzero with partial alpha, so the cursor is not blank and the round trip has a
  // real pixel to compare.
  std::vector<std::uint32_t> pixels(4 * 3, 0);
  pixels[5] = 0x80FF8040u;
  return MouseCursor(4, 3, 1, 2, pixels);
}

// A valid file: cursor 168, picture 168, picture 170.
std::vector<std::uint8_t> SampleFile() {
  // Cursor and picture share number 168, so lookups must keep types apart.
  return ResourceFork::Build({{"CURS", 168, ResourceFork::EncodeCursor(SampleCursor())},
                              {"PICT", 168, SmallBmp()},
                              {"PICT", 170, SmallBmp()}});
}

void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t v) {
  // Numbers are written least significant byte first, the order the tests assume the file uses.
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
void PutU16(std::vector<std::uint8_t>& bytes, std::size_t at, unsigned v) {
  bytes[at] = static_cast<std::uint8_t>(v);
  bytes[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// Directory entry i starts at 12 + 16 i: type, number, offset, length.
std::size_t EntryAt(int i) { return 12 + 16 * static_cast<std::size_t>(i); }

TEST(ResourceFork, AValidFileGivesItsCursorAndPicturesByTypeAndNumber) {
  auto fork = ResourceFork::FromBytes(SampleFile());
  ASSERT_NE(fork, nullptr);
  ASSERT_EQ(fork->Entries().size(), 3u);
  EXPECT_EQ(fork->Entries()[0].type, "CURS");
  EXPECT_EQ(fork->Entries()[2].number, 170);

  auto picture = fork->GetPicture(168);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), 3);
  EXPECT_EQ(picture->Height(), 2);
  EXPECT_TRUE(PixelIs(picture->Pixels(), 0, 0, 0xFF0000));
  EXPECT_TRUE(PixelIs(picture->Pixels(), 2, 1, 0x0000FF));
  // A pixel left unset comes back as `0xFFFFFF` after encoding and reading.
  EXPECT_TRUE(PixelIs(picture->Pixels(), 1, 0, 0xFFFFFF));
  EXPECT_NE(fork->GetPicture(170), nullptr);

  // Cursor 168 and picture 168 are different resources; 169 is neither.
  EXPECT_NE(fork->getCursor(168), nullptr);
  EXPECT_EQ(fork->getCursor(170), nullptr);
  EXPECT_EQ(fork->GetPicture(169), nullptr);
  EXPECT_EQ(fork->getCursor(169), nullptr);
}

TEST(ResourceFork, ACursorSurvivesTheRoundTrip) {
  auto fork = ResourceFork::FromBytes(SampleFile());
  ASSERT_NE(fork, nullptr);
  auto cursor = fork->getCursor(168);
  ASSERT_NE(cursor, nullptr);
  MouseCursor original = SampleCursor();
  EXPECT_EQ(cursor->Width(), 4);
  EXPECT_EQ(cursor->Height(), 3);
  EXPECT_EQ(cursor->HotX(), 1);
  EXPECT_EQ(cursor->HotY(), 2);
  EXPECT_EQ(cursor->Pixels(), original.Pixels());
  EXPECT_FALSE(cursor->Blank());
  // A cursor read from data matches none of the standard kinds.
  EXPECT_EQ(cursor->StandardKind(), MouseCursor::Standard::None);
}

TEST(ResourceFork, ACursorIsBlankExactlyWhenEveryPixelIsFullyTransparent) {
  std::vector<std::uint32_t> clear(16 * 16, 0x00FFFFFFu);
  EXPECT_TRUE(MouseCursor(16, 16, 0, 0, clear).Blank());
  // Index 255 is the last of 256 pixels; an alpha of 1 there is enough to stop the cursor being
  // blank.
  clear[255] = 0x01000000u;
  EXPECT_FALSE(MouseCursor(16, 16, 0, 0, clear).Blank());
  EXPECT_FALSE(MouseCursor::MakeStandard(MouseCursor::Standard::Pointer)->Blank());
}

TEST(ResourceFork, EveryTruncationOfAValidFileIsReadSafely) {
  const std::vector<std::uint8_t> full = SampleFile();
  // 12 + 3 * 16 = 60 bytes; any shorter prefix cannot hold the three directory entries.
  const std::size_t directory_end = EntryAt(3);
  for (std::size_t n = 0; n < full.size(); ++n) {
    SCOPED_TRACE(testing::Message() << "first " << n << " of " << full.size() << " bytes");
    auto fork = ResourceFork::FromBytes({full.begin(), full.begin() + static_cast<long>(n)});
    if (n < directory_end) {
      EXPECT_EQ(fork, nullptr) << "the directory does not fit";
      continue;
    }
    ASSERT_NE(fork, nullptr);
    // The last picture's data ends the file: it is out of range.
    EXPECT_EQ(fork->GetPicture(170), nullptr);
    const auto& cursor_entry = fork->Entries()[0];
    // The cursor loads once the prefix covers its offset plus length, so ranges are checked per
    // entry, not against the whole file.
    if (n < std::size_t{cursor_entry.offset} + cursor_entry.length) {
      EXPECT_EQ(fork->getCursor(168), nullptr);
    } else {
      EXPECT_NE(fork->getCursor(168), nullptr);
    }
  }
}

TEST(ResourceFork, BrokenHeadersAndDirectoriesAreRefused) {
  struct Case {
    const char* what;
    std::size_t at;  // where to write
    std::uint32_t value;
    // -1 means set the entry count to one more than the file can hold.
    int bytes;  // 1, 2 or 4; 0 means cut the file to `at` bytes
  } cases[] = {
      {"empty file", 0, 0, 0},
      {"header cut short", 11, 0, 0},
      {"wrong magic", 0, 'Q' | 'R' << 8 | 'S' << 16 | 'G' << 24, 4},
      {"magic in lower case", 0, 'q', 1},
      {"version 2", 4, 2, 4},
      {"version 0", 4, 0, 4},
      {"one entry more than the file holds", 8, 0, -1},
      {"entry count 2^32 - 1", 8, 0xFFFFFFFFu, 4},
      {"entry count whose size overflows 32 bits", 8, 0x10000001u, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint8_t> bytes = SampleFile();
    if (c.bytes == 0) {
      bytes.resize(c.at);
    } else if (c.bytes == -1) {
      // As many entries as fill the file, plus one.
      PutU32(bytes, 8, static_cast<std::uint32_t>((bytes.size() - 12) / 16 + 1));
    } else if (c.bytes == 1) {
      bytes[c.at] = static_cast<std::uint8_t>(c.value);
    } else {
      PutU32(bytes, c.at, c.value);
    }
    EXPECT_EQ(ResourceFork::FromBytes(bytes), nullptr);
  }
}

TEST(ResourceFork, AnEmptyDirectoryIsAValidFileWithNothingInIt) {
  auto fork = ResourceFork::FromBytes(ResourceFork::Build({}));
  ASSERT_NE(fork, nullptr);
  EXPECT_TRUE(fork->Entries().empty());
  EXPECT_EQ(fork->getCursor(168), nullptr);
  EXPECT_EQ(fork->GetPicture(168), nullptr);
}

TEST(ResourceFork, EntriesWhoseDataIsOutOfRangeOrMalformedGiveNil) {
  struct Case {
    const char* what;
    int entry;          // 0: the cursor, 1: picture 168
    // Field 100 and up patches a 16-bit value inside the cursor data at `field - 100`: 100 width,
    // 102 height, 104 hot x, 106 hot y. A 4x3 cursor's data is an 8-byte header plus 4 bytes per
    // pixel, 56 bytes in all.
    std::size_t field;  // 8: offset, 12: length, or a byte position in the cursor data (100+)
    std::uint32_t value;
  } cases[] = {
      {"cursor offset past the end", 0, 8, 0x7FFFFFFFu},
      {"cursor offset and length overflow 32 bits", 0, 8, 0xFFFFFFF0u},
      {"cursor length past the end", 0, 12, 0xFFFFFFFFu},
      {"cursor length one short", 0, 12, 8 + 4 * 3 * 4 - 1},
      {"cursor length one long", 0, 12, 8 + 4 * 3 * 4 + 1},
      {"cursor length only the header", 0, 12, 8},
      {"cursor length zero", 0, 12, 0},
      {"cursor width 0", 0, 100, 0},
      {"cursor width 257", 0, 100, 257},
      {"cursor height 65535", 0, 102, 65535},
      {"cursor hot spot right of the image", 0, 104, 4},
      {"cursor hot spot below the image", 0, 106, 3},
      {"picture offset past the end", 1, 8, 0xFFFFFFFFu},
      {"picture length past the end", 1, 12, 0x10000000u},
      {"picture length zero", 1, 12, 0},
      {"picture length cuts the image", 1, 12, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint8_t> bytes = SampleFile();
    const std::size_t entry = EntryAt(c.entry);
    if (c.field >= 100) {
      std::uint32_t data = 0;
      // Reading the stored offset straight into memory gives the right value only on a
      // little-endian host, matching the file's byte order.
      std::memcpy(&data, &bytes[entry + 8], 4);  // little-endian host
      PutU16(bytes, data + (c.field - 100), c.value);
    } else {
      PutU32(bytes, entry + c.field, c.value);
    }
    auto fork = ResourceFork::FromBytes(bytes);
    // Only entry data is touched, so the file still opens and the other resource still loads: the
    // damage stays with one entry.
    ASSERT_NE(fork, nullptr) << "the directory itself is sound";
    if (c.entry == 0) {
      EXPECT_EQ(fork->getCursor(168), nullptr);
      EXPECT_NE(fork->GetPicture(168), nullptr);
    } else {
      EXPECT_EQ(fork->GetPicture(168), nullptr);
      EXPECT_NE(fork->getCursor(168), nullptr);
    }
  }
}

TEST(ResourceFork, PictureDataThatIsNoPictureGivesNil) {
  std::vector<std::uint8_t> junk(64, 0x5A);
  std::vector<std::uint8_t> bmp = SmallBmp();
  // Byte 18 of a BMP holds the width, after the 14-byte file header and the 4-byte info size.
  PutU32(bmp, 18, 1000000);  // width absurd for the data
  auto fork = ResourceFork::FromBytes(
      ResourceFork::Build({{"PICT", 1, junk}, {"PICT", 2, bmp}, {"PICT", 3, {'B', 'M'}}}));
  ASSERT_NE(fork, nullptr);
  EXPECT_EQ(fork->GetPicture(1), nullptr);
  EXPECT_EQ(fork->GetPicture(2), nullptr);
  EXPECT_EQ(fork->GetPicture(3), nullptr);
}

TEST(ResourceFork, OpenReadsAFileAndRefusesMissingOrBrokenOnes) {
  quarrix_test::TempDir dir;
  const auto good = dir.Path() / "Quarrix.rsrc";
  quarrix_test::WriteFile(good, SampleFile());
  auto fork = ResourceFork::Open(good);
  ASSERT_NE(fork, nullptr);
  EXPECT_NE(fork->getCursor(168), nullptr);

  EXPECT_EQ(ResourceFork::Open(dir.Path() / "missing.rsrc"), nullptr);
  EXPECT_EQ(ResourceFork::Open(dir.Path()), nullptr) << "a folder is no resource file";
  const auto bad = dir.Path() / "bad.rsrc";
  // A 12-byte header that claims nine entries, with no directory after it.
  quarrix_test::WriteFile(bad, {'Q', 'R', 'S', 'F', 1, 0, 0, 0, 9, 0, 0, 0});
  EXPECT_EQ(ResourceFork::Open(bad), nullptr);
}

#ifdef QUARRIX_ART_DIR
TEST(ResourceFork, TheGamesResourceFileHoldsTheBlankCursorAndElevenPictures) {
  const std::filesystem::path art = QUARRIX_ART_DIR;
  // Without the built art file, the test is skipped rather than failed.
  if (!std::filesystem::exists(art / "art.rsrc")) GTEST_SKIP() << "the art is not built";
  auto fork = ResourceFork::Open(art / "art.rsrc");
  ASSERT_NE(fork, nullptr);
  auto cursor = fork->getCursor(168);
  ASSERT_NE(cursor, nullptr);
  EXPECT_TRUE(cursor->Blank());
  const struct {
    int number, w, h;
  } pictures[] = {{168, 30, 30},  {169, 600, 900}, {170, 900, 940}, {171, 100, 25}, {173, 100, 25},
                  {174, 100, 30}, {175, 100, 30},  {176, 100, 30},  {177, 100, 30}, {178, 100, 30}};
  for (const auto& p : pictures) {
    auto picture = fork->GetPicture(p.number);
    ASSERT_NE(picture, nullptr) << "picture " << p.number;
    EXPECT_EQ(picture->Width(), p.w) << "picture " << p.number;
    EXPECT_EQ(picture->Height(), p.h) << "picture " << p.number;
  }
  // Picture 172 is checked only for being present, making eleven pictures with the ten listed
  // above.
  EXPECT_NE(fork->GetPicture(172), nullptr) << "the button mask m1";
}
#endif

}  // namespace
