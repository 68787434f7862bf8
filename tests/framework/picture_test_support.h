/*
 * Pixel checks mask off the top byte, so only the low 24 colour bits count, and failures print
 * colours as `&h` and six hex digits. `EncodeBmp` turns a picture into an uncompressed 24-bit BMP
 * with rows stored bottom-up. `WriteFile` can store those bytes and `ReadFile` can load them back.
 * `TempDir` gives each test a newly named folder for such files and deletes the folder with the
 * object.
 */
#pragma once
// Helpers for the drawing, picture, file and resource tests: pixel checks that
// name the position and both colours, a BMP writer for fixtures, and a
// temporary directory that removes itself.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/color.h"
#include "framework/picture.h"
#include "framework/pixel_buffer.h"

namespace quarrix_test {

inline std::string ColorName(std::uint32_t c) {
  char text[16];
  // Masking drops alpha: `0xFF663300` prints as `&h663300`.
  std::snprintf(text, sizeof text, "&h%06X", static_cast<unsigned>(c & 0xFFFFFFu));
  return text;
}

inline ::testing::AssertionResult PixelIs(const fw::PixelBuffer& buffer, int x, int y,
                                          fw::Color expected) {
  // Both sides are masked, so two colours that differ only in alpha pass.
  fw::Color actual = buffer.At(x, y) & 0xFFFFFFu;
  if (actual == (expected & 0xFFFFFFu)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is "
                                       << ColorName(actual) << ", expected " << ColorName(expected);
}

// Compares colours (not alpha) of two buffers of the same size; names the
// first differing pixel and how many differ.
inline ::testing::AssertionResult SamePixels(const fw::PixelBuffer& actual,
                                             const fw::PixelBuffer& expected) {
  if (actual.Width() != expected.Width() || actual.Height() != expected.Height()) {
    return ::testing::AssertionFailure()
           << "size " << actual.Width() << "x" << actual.Height() << ", expected "
           << expected.Width() << "x" << expected.Height();
  }
  int differing = 0;
  int fx = -1, fy = -1;
  for (int y = 0; y < actual.Height(); ++y) {
    for (int x = 0; x < actual.Width(); ++x) {
      if ((actual.At(x, y) & 0xFFFFFFu) != (expected.At(x, y) & 0xFFFFFFu)) {
        // `differing` counts every mismatch, but only the first one in row order, top row first,
        // sets the reported position.
        if (differing++ == 0) {
          fx = x;
          fy = y;
        }
      }
    }
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << differing << " pixel(s) differ; first at (" << fx << ", " << fy << "): actual "
         << ColorName(actual.At(fx, fy)) << ", expected " << ColorName(expected.At(fx, fy));
}

// A 24-bit Windows bitmap of the picture.
inline std::vector<std::uint8_t> EncodeBmp(const fw::Picture& picture) {
  const int w = picture.Width(), h = picture.Height();
  // BMP rows are padded to a multiple of 4 bytes: width 5 needs 15 bytes and takes 16, width 3
  // needs 9 and takes 12.
  const int row = (w * 3 + 3) / 4 * 4;
  const std::uint32_t image = static_cast<std::uint32_t>(row * h);
  std::vector<std::uint8_t> out;
  auto u16 = [&](unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  auto u32 = [&](std::uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  out.push_back('B');
  out.push_back('M');
  // File size is the 14-byte file header, the 40-byte info header and the pixel data; a 5x3
  // picture gives 54 + 48 = 102.
  u32(54 + image);
  // Two reserved 16-bit fields, both zero.
  u32(0);
  // Pixel data starts right after the two headers.
  u32(54);
  u32(40);
  u32(static_cast<std::uint32_t>(w));
  // A positive height tells readers the rows are stored bottom-up, which is why the loop below
  // starts at `h - 1`.
  u32(static_cast<std::uint32_t>(h));
  // One colour plane, 24 bits per pixel.
  u16(1);
  u16(24);
  // No compression.
  u32(0);
  u32(image);
  // Horizontal and vertical resolution in pixels per metre.
  u32(2835);
  u32(2835);
  // No palette, so both colour counts are zero.
  u32(0);
  u32(0);
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) {
      fw::Color c = picture.PixelColor(x, y);
      // BMP stores each pixel as blue, green, red.
      out.push_back(static_cast<std::uint8_t>(fw::Blue(c)));
      out.push_back(static_cast<std::uint8_t>(fw::Green(c)));
      out.push_back(static_cast<std::uint8_t>(fw::Red(c)));
    }
    // Zero bytes fill the row up to its padded length.
    for (int pad = w * 3; pad < row; ++pad) out.push_back(0);
  }
  return out;
}

inline void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// A fresh directory under the system's temporary folder, removed with
// everything in it when the object goes.
class TempDir {
 public:
  TempDir() {
    // The clock stamp and the shared counter together keep names apart even when two folders are
    // made in the same clock tick; the counter is atomic so tests on several threads get distinct
    // numbers.
    static std::atomic<int> counter{0};
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    path_ = std::filesystem::temp_directory_path() /
            ("quarrix-test-" + std::to_string(stamp) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    // The `error_code` overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(path_, ec);
  }
  // Copying is deleted so that only one object ever removes the folder.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace quarrix_test
