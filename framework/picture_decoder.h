#pragma once
// Decodes an encoded image (BMP, JPEG, PNG ... told apart by content, not by
// name) into a Picture. nullptr when the bytes are no picture.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace fw {

class Picture;

std::shared_ptr<Picture> DecodePicture(const std::uint8_t* data, std::size_t size);

}  // namespace fw
