// Picture decoding through SDL2_image. Only BMP, PNG and JPEG are accepted,
// told apart by their first bytes; the image size is read from the header
// first, so a file claiming an enormous picture is refused before anything
// is allocated for it.
#include "framework/backends/decoder/sdl_image_decoder.h"

#include <SDL.h>

#include <cstring>

#include "framework/backends/decoder/sdl_image_loader.h"
#include "framework/backends/sdl/sdl_handles.h"
#include "framework/picture.h"

namespace fw {

namespace {

constexpr long long kMaxSide = 16384;
constexpr long long kMaxPixels = 16LL * 1024 * 1024;

using sdl::SurfacePtr;

std::uint32_t Le32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint32_t Be32(const std::uint8_t* p) {
  return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
         (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
}
unsigned Le16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
unsigned Be16(const std::uint8_t* p) { return (p[0] << 8) | p[1]; }

bool SizeAcceptable(long long w, long long h) {
  if (w < 0) w = -w;
  if (h < 0) h = -h;
  return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide && w * h <= kMaxPixels;
}

enum class Format { None, Bmp, Png, Jpeg };

// The format and the picture size as the header states them.
Format Sniff(const std::uint8_t* d, std::size_t n, long long& w, long long& h) {
  static const std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (n >= 24 && std::memcmp(d, kPng, 8) == 0 && std::memcmp(d + 12, "IHDR", 4) == 0) {
    w = Be32(d + 16);
    h = Be32(d + 20);
    return Format::Png;
  }
  if (n >= 26 && d[0] == 'B' && d[1] == 'M') {
    std::uint32_t header = Le32(d + 14);
    if (header == 12) {
      w = Le16(d + 18);
      h = Le16(d + 20);
    } else {
      w = static_cast<std::int32_t>(Le32(d + 18));
      h = static_cast<std::int32_t>(Le32(d + 22));
    }
    return Format::Bmp;
  }
  if (n >= 4 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF) {
    // Walk the marker segments to the frame header.
    std::size_t i = 2;
    while (i + 4 <= n) {
      if (d[i] != 0xFF) return Format::None;
      std::uint8_t marker = d[i + 1];
      if (marker == 0xFF) {
        ++i;
        continue;
      }
      std::size_t len = Be16(d + i + 2);
      bool frame =
          marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
      if (frame) {
        if (i + 9 > n) return Format::None;
        h = Be16(d + i + 5);
        w = Be16(d + i + 7);
        return Format::Jpeg;
      }
      if (len < 2) return Format::None;
      i += 2 + len;
    }
  }
  return Format::None;
}

// Makes a decoded pixel opaque: anything see-through is laid over white.
std::uint32_t Opaque(std::uint32_t px) {
  const std::uint32_t a = px >> 24;
  if (a == 0xFF) return px;
  auto over_white = [a](std::uint32_t c) { return (c * a + 255 * (255 - a) + 127) / 255; };
  return 0xFF000000u | (over_white((px >> 16) & 0xFF) << 16) | (over_white((px >> 8) & 0xFF) << 8) |
         over_white(px & 0xFF);
}

// Writes the loaded surface as opaque ARGB into `out` (w * h pixels, no
// padding). Three-byte pixels (every JPEG) are unpacked directly, other
// direct-colour surfaces go through one SDL conversion straight into `out`;
// palettes and colour keys take SDL's full surface conversion, which turns a
// colour key into transparency.
bool DecodeInto(SDL_Surface& loaded, std::uint32_t* out) {
  const int w = loaded.w, h = loaded.h;
  const Uint32 format = loaded.format->format;
  const auto* rows = static_cast<const std::uint8_t*>(loaded.pixels);
  if (format == SDL_PIXELFORMAT_RGB24 || format == SDL_PIXELFORMAT_BGR24) {
    // RGB24 holds R, G, B in memory order; BGR24 the other way round.
    const int r = format == SDL_PIXELFORMAT_RGB24 ? 0 : 2, b = 2 - r;
    for (int y = 0; y < h; ++y) {
      const std::uint8_t* in = rows + static_cast<std::size_t>(y) * loaded.pitch;
      std::uint32_t* to = out + static_cast<std::size_t>(y) * w;
      for (int x = 0; x < w; ++x, in += 3)
        to[x] = 0xFF000000u | (static_cast<std::uint32_t>(in[r]) << 16) |
                (static_cast<std::uint32_t>(in[1]) << 8) | in[b];
    }
    return true;
  }
  const std::size_t count = static_cast<std::size_t>(w) * h;
  if (!SDL_ISPIXELFORMAT_INDEXED(format) && !SDL_HasColorKey(&loaded)) {
    if (SDL_ConvertPixels(w, h, format, loaded.pixels, loaded.pitch, SDL_PIXELFORMAT_ARGB8888, out,
                          w * 4) != 0)
      return false;
    for (std::size_t i = 0; i < count; ++i) out[i] = Opaque(out[i]);
    return true;
  }
  SurfacePtr argb(SDL_ConvertSurfaceFormat(&loaded, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) return false;
  if (SDL_MUSTLOCK(argb.get()) && SDL_LockSurface(argb.get()) != 0) return false;
  const auto* argb_rows = static_cast<const std::uint8_t*>(argb->pixels);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        argb_rows + static_cast<std::size_t>(y) * argb->pitch);
    for (int x = 0; x < w; ++x) out[static_cast<std::size_t>(y) * w + x] = Opaque(row[x]);
  }
  if (SDL_MUSTLOCK(argb.get())) SDL_UnlockSurface(argb.get());
  return true;
}

}  // namespace

std::shared_ptr<Picture> DecodeWithSdlImage(const std::uint8_t* data, std::size_t size) {
  if (!data || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) return nullptr;
  long long w = 0, h = 0;
  Format format = Sniff(data, size, w, h);
  if (format == Format::None || !SizeAcceptable(w, h)) return nullptr;
  const char* type = format == Format::Bmp ? "BMP" : format == Format::Png ? "PNG" : "JPG";

  const auto load_typed = SdlImageLoadTyped();
  if (!load_typed) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (!rw) return nullptr;
  SurfacePtr loaded(load_typed(rw, 1, type));
  if (!loaded) return nullptr;
  if (!SizeAcceptable(loaded->w, loaded->h)) return nullptr;
  if (SDL_MUSTLOCK(loaded.get()) && SDL_LockSurface(loaded.get()) != 0) return nullptr;
  auto picture = std::make_shared<Picture>(loaded->w, loaded->h, 32);
  const bool decoded = DecodeInto(*loaded, picture->Pixels().Data());
  if (SDL_MUSTLOCK(loaded.get())) SDL_UnlockSurface(loaded.get());
  if (!decoded) return nullptr;
  return picture;
}

}  // namespace fw
