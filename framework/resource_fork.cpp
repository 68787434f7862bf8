/*
 * Reads and writes the resource file. Open loads the whole file, within a size cap, and passes the
 * bytes to FromBytes, which checks the header and copies the directory into entries_. GetPicture
 * and getCursor look an entry up through Find, which drops entries whose data lies outside the
 * bytes, and then decode that entry's data. Build and EncodeCursor write the same layout, so their
 * output reads back through FromBytes and getCursor. Integers are read and written byte by byte in
 * little-endian order, so the layout does not depend on the host's byte order.
 */
#include "framework/resource_fork.h"

#include <cstring>
#include <fstream>
#include <limits>
#include <stdexcept>

#include "framework/mouse_cursor.h"
#include "framework/picture.h"
#include "framework/picture_decoder.h"

namespace fw {

namespace {

constexpr char kMagic[4] = {'Q', 'R', 'S', 'F'};
constexpr std::uint32_t kVersion = 1;
constexpr std::uint64_t kHeaderSize = 12;
constexpr std::uint64_t kEntrySize = 16;
constexpr std::uint64_t kCursorHeaderSize = 8;
constexpr int kMaxCursorSide = 256;
// Larger files are no resource file of ours; refusing them keeps Open cheap.
constexpr std::uintmax_t kMaxFileSize = 256u * 1024u * 1024u;

std::uint32_t ReadU32(const std::uint8_t* p) {
  // Little-endian: the bytes 01 02 00 00 give 0x0201, that is 513.
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
// Gives 0..65535, so every 16-bit field reads as non-negative.
int ReadU16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<std::uint8_t>& out, int v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void PutType(std::vector<std::uint8_t>& out, const std::string& type) {
  for (std::size_t i = 0; i < 4; ++i) {
    // A short type is padded with spaces and a long one cut to 4 bytes. For example, "PIC" is
    // written as "PIC ".
    out.push_back(i < type.size() ? static_cast<std::uint8_t>(type[i]) : ' ');
  }
}

}  // namespace

std::unique_ptr<ResourceFork> ResourceFork::Open(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
  std::uintmax_t size = std::filesystem::file_size(path, ec);
  // A failed size query or an oversize file gives nullptr before anything is read.
  if (ec || size > kMaxFileSize) return nullptr;
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  // An empty file skips the read; FromBytes then rejects it as shorter than the header.
  if (size > 0 &&
      !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    return nullptr;
  }
  return FromBytes(std::move(bytes));
}

std::unique_ptr<ResourceFork> ResourceFork::FromBytes(std::vector<std::uint8_t> bytes) {
  const std::uint64_t size = bytes.size();
  if (size < kHeaderSize || std::memcmp(bytes.data(), kMagic, 4) != 0) return nullptr;
  if (ReadU32(bytes.data() + 4) != kVersion) return nullptr;
  const std::uint64_t count = ReadU32(bytes.data() + 8);
  // Dividing instead of multiplying means count * 16 cannot overflow. For example, a 44-byte file
  // has room for (44 - 12) / 16 = 2 entries.
  if (count > (size - kHeaderSize) / kEntrySize) return nullptr;  // directory must fit

  // The constructor is private; the object is owned from the moment it exists.
  std::unique_ptr<ResourceFork> fork(new ResourceFork());
  fork->entries_.reserve(static_cast<std::size_t>(count));
  for (std::uint64_t i = 0; i < count; ++i) {
    // Offsets and lengths are not checked here; Find checks them when an entry is asked for.
    const std::uint8_t* e = bytes.data() + kHeaderSize + i * kEntrySize;
    Entry entry;
    entry.type.assign(reinterpret_cast<const char*>(e), 4);
    // Stored as unsigned, read back as signed, so negative numbers written by Build round-trip.
    entry.number = static_cast<std::int32_t>(ReadU32(e + 4));
    entry.offset = ReadU32(e + 8);
    entry.length = ReadU32(e + 12);
    fork->entries_.push_back(std::move(entry));
  }
  fork->bytes_ = std::move(bytes);
  return fork;
}

const ResourceFork::Entry* ResourceFork::Find(const char* type, int number) const {
  for (const Entry& e : entries_) {
    // The first entry with this type and number decides. A later duplicate is never reached, even
    // when the first one lies outside the file.
    if (e.number == number && e.type.compare(0, 4, type, 4) == 0) {
      // An entry whose data lies outside the file counts as absent.
      std::uint64_t end = static_cast<std::uint64_t>(e.offset) + e.length;
      if (end > bytes_.size()) return nullptr;
      return &e;
    }
  }
  return nullptr;
}

std::shared_ptr<Picture> ResourceFork::GetPicture(int number) const {
  const Entry* e = Find("PICT", number);
  // A zero-length entry never reaches DecodePicture.
  if (!e || e->length == 0) return nullptr;
  return DecodePicture(bytes_.data() + e->offset, e->length);
}

std::shared_ptr<MouseCursor> ResourceFork::getCursor(int number) const {
  const Entry* e = Find("CURS", number);
  if (!e || e->length < kCursorHeaderSize) return nullptr;
  const std::uint8_t* d = bytes_.data() + e->offset;
  int w = ReadU16(d), h = ReadU16(d + 2), hot_x = ReadU16(d + 4), hot_y = ReadU16(d + 6);
  if (w < 1 || h < 1 || w > kMaxCursorSide || h > kMaxCursorSide) return nullptr;
  // The hot spot must lie inside the image.
  if (hot_x >= w || hot_y >= h) return nullptr;
  const std::uint64_t pixel_count = static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h);
  // The length must match exactly. A 2x2 cursor is 8 + 2 * 2 * 4 = 24 bytes.
  if (e->length != kCursorHeaderSize + pixel_count * 4) return nullptr;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(pixel_count));
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    pixels[i] = ReadU32(d + kCursorHeaderSize + i * 4);
  }
  return std::make_shared<MouseCursor>(w, h, hot_x, hot_y, std::move(pixels));
}

std::vector<std::uint8_t> ResourceFork::Build(const std::vector<Item>& items) {
  // Data begins right after the directory. With two items the first data starts at 12 + 2 * 16 =
  // 44.
  std::uint64_t offset = kHeaderSize + kEntrySize * items.size();
  std::uint64_t total = offset;
  for (const Item& item : items) total += item.data.size();
  // Offsets and lengths are stored as u32, so a larger file could not be described.
  if (total > std::numeric_limits<std::uint32_t>::max()) {
    throw std::length_error("resource file too large");
  }
  std::vector<std::uint8_t> out;
  out.reserve(static_cast<std::size_t>(total));
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(kMagic[i]));
  PutU32(out, kVersion);
  PutU32(out, static_cast<std::uint32_t>(items.size()));
  for (const Item& item : items) {
    PutType(out, item.type);
    // A negative number is stored in two's complement and read back by FromBytes's signed cast.
    PutU32(out, static_cast<std::uint32_t>(item.number));
    PutU32(out, static_cast<std::uint32_t>(offset));
    PutU32(out, static_cast<std::uint32_t>(item.data.size()));
    offset += item.data.size();
  }
  // The data follows in directory order, back to back, which matches the offsets written above.
  for (const Item& item : items) out.insert(out.end(), item.data.begin(), item.data.end());
  return out;
}

std::vector<std::uint8_t> ResourceFork::EncodeCursor(const MouseCursor& cursor) {
  // Only the size is checked here. When reading back, getCursor also requires the hot spot to lie
  // inside the image and the data length to match exactly.
  if (cursor.Width() < 1 || cursor.Height() < 1 || cursor.Width() > kMaxCursorSide ||
      cursor.Height() > kMaxCursorSide) {
    throw std::invalid_argument("a cursor image must be 1..256 pixels on each side");
  }
  std::vector<std::uint8_t> out;
  PutU16(out, cursor.Width());
  PutU16(out, cursor.Height());
  PutU16(out, cursor.HotX());
  PutU16(out, cursor.HotY());
  for (std::uint32_t px : cursor.Pixels()) PutU32(out, px);
  return out;
}

}  // namespace fw
