#pragma once
// Decoding an encoded image (BMP, JPEG, PNG ... told apart by content, not by
// name) into a Picture. Image formats are a platform matter: the core decodes
// nothing itself but calls the decoder the backend registers when it starts
// (backends/decoder/: SDL_image, for every backend).
#include <cstddef>
#include <cstdint>
#include <memory>

namespace fw {

class Picture;

// nullptr when the bytes are no picture.
using PictureDecoder = std::shared_ptr<Picture> (*)(const std::uint8_t* data, std::size_t size);

// The decoder for the rest of the run (nullptr: none).
void SetPictureDecoder(PictureDecoder decoder);

// Decodes with the registered decoder; nullptr when the bytes are no picture.
// Bytes that failed are not handed to the decoder again (until the next
// SetPictureDecoder): each broken picture is tried, and complained about by
// the decoder's libraries, once, and gives nullptr at every later request.
// Throws std::logic_error when no decoder is registered.
std::shared_ptr<Picture> DecodePicture(const std::uint8_t* data, std::size_t size);

}  // namespace fw
