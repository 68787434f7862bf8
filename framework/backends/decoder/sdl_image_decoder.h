#pragma once
// The picture decoder of every backend, on SDL2_image: BMP, PNG and JPEG, told
// apart by their first bytes. The headless backend decodes with it too, so the
// tests see the pixels the game shows.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace fw {

class Picture;

// A PictureDecoder (framework/picture_decoder.h): nullptr when the bytes are no
// picture, or claim one larger than 16384 pixels a side or 16 Mi pixels.
std::shared_ptr<Picture> DecodeWithSdlImage(const std::uint8_t* data, std::size_t size);

}  // namespace fw
