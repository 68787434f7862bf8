#pragma once
// ResourceFork: the application's resource file, a small binary file of typed,
// numbered entries (pictures and cursors).
//
// Format (all integers little-endian):
//   header   : magic "QRSF" (4 bytes), u32 version (1), u32 entry count N
//   directory: N entries of 16 bytes each:
//              4-byte type ("PICT" or "CURS"), i32 number, u32 offset, u32 length
//              (offset and length locate the entry's data within the file)
//   data     : PICT data is an encoded image (BMP, JPEG, PNG), decoded by content.
//              CURS data is u16 width, u16 height, u16 hot x, u16 hot y, then
//              width*height u32 pixels 0xAARRGGBB, row by row.
// The reader checks every count, offset and length against the file before it
// reads: a directory that does not fit makes Open/FromBytes fail (nullptr);
// an entry whose data does not fit, or does not decode, gives nil.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fw {

class Picture;
class MouseCursor;

class ResourceFork {
 public:
  struct Entry {
    std::string type;  // "PICT" or "CURS" (any 4 bytes are kept)
    std::int32_t number = 0;
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
  };

  // nullptr when the file is missing, unreadable or not a valid resource file.
  static std::unique_ptr<ResourceFork> Open(const std::filesystem::path& path);
  static std::unique_ptr<ResourceFork> FromBytes(std::vector<std::uint8_t> bytes);

  // The picture resource of that number, or nullptr when there is none or it
  // does not decode.
  std::shared_ptr<Picture> GetPicture(int number) const;
  // The cursor resource of that number, or nullptr.
  std::shared_ptr<MouseCursor> getCursor(int number) const;

  const std::vector<Entry>& Entries() const { return entries_; }

  // Writing, for the build's tools: the bytes of a resource file.
  struct Item {
    std::string type;
    std::int32_t number;
    std::vector<std::uint8_t> data;
  };
  static std::vector<std::uint8_t> Build(const std::vector<Item>& items);
  static std::vector<std::uint8_t> EncodeCursor(const MouseCursor& cursor);

 private:
  ResourceFork() = default;
  const Entry* Find(const char* type, int number) const;
  std::vector<std::uint8_t> bytes_;
  std::vector<Entry> entries_;
};

}  // namespace fw
