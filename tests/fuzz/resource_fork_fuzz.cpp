// Feeds arbitrary bytes to the resource file reader and reads every entry it
// lists, as a picture and as a cursor.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/backends/decoder/sdl_image_decoder.h"
#include "framework/mouse_cursor.h"
#include "framework/picture.h"
#include "framework/picture_decoder.h"
#include "framework/resource_fork.h"

// The pictures are decoded as the programs decode them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fw::SetPictureDecoder(fw::DecodeWithSdlImage);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto fork = fw::ResourceFork::FromBytes(std::vector<std::uint8_t>(data, data + size));
  if (!fork) return 0;
  std::size_t checked = 0;
  for (const auto& entry : fork->Entries()) {
    if (++checked > 64) break;  // a long directory adds nothing new
    if (auto picture = fork->GetPicture(entry.number)) {
      // Every pixel must be readable and opaque.
      const auto& pixels = picture->Pixels();
      std::uint32_t all = 0xFFFFFFFFu;
      for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) all &= pixels.At(x, y);
      }
      if ((all >> 24) != 0xFF) __builtin_trap();
    }
    if (auto cursor = fork->getCursor(entry.number)) {
      if (cursor->Pixels().size() !=
          static_cast<std::size_t>(cursor->Width()) * static_cast<std::size_t>(cursor->Height())) {
        __builtin_trap();
      }
      (void)cursor->Blank();
    }
  }
  return 0;
}
