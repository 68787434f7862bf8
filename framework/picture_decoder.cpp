#include "framework/picture_decoder.h"

#include <stdexcept>

namespace fw {

namespace {
PictureDecoder registered = nullptr;
}  // namespace

void SetPictureDecoder(PictureDecoder decoder) { registered = decoder; }

std::shared_ptr<Picture> DecodePicture(const std::uint8_t* data, std::size_t size) {
  if (!registered) throw std::logic_error("no picture decoder: a backend registers one");
  return registered(data, size);
}

}  // namespace fw
