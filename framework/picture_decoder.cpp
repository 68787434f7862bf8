#include "framework/picture_decoder.h"

#include <stdexcept>

#include "framework/picture_prefetch.h"

namespace fw {

namespace {
PictureDecoder registered = nullptr;
}  // namespace

void SetPictureDecoder(PictureDecoder decoder) { registered = decoder; }

std::shared_ptr<Picture> DecodePicture(const std::uint8_t* data, std::size_t size) {
  if (!registered) throw std::logic_error("no picture decoder: a backend registers one");
  if (data && size > 0)
    if (auto prefetched = TakePrefetchedPicture(data, size)) return prefetched;
  return registered(data, size);
}

}  // namespace fw
