#include "framework/picture_decoder.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string_view>

namespace fw {

namespace {

PictureDecoder registered = nullptr;

// Bytes that are no picture, by length and hash. A picture that failed to
// decode fails again, and its decoder (libpng, for one) would print its
// complaint again each time the program asks for it: it is decoded once, and
// later requests for the same bytes get nullptr at once. Other bytes, say the
// same file mended, are decoded as usual.
struct Failure {
  std::size_t size;
  std::size_t hash;
  bool operator==(const Failure&) const = default;
};
constexpr std::size_t kFailuresKept = 64;  // the oldest go first
std::mutex failures_mutex;
std::deque<Failure> failures;

Failure FailureOf(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  return {size, std::hash<std::string_view>{}(bytes)};
}

}  // namespace

void SetPictureDecoder(PictureDecoder decoder) {
  registered = decoder;
  std::lock_guard lock(failures_mutex);
  failures.clear();
}

std::shared_ptr<Picture> DecodePicture(const std::uint8_t* data, std::size_t size) {
  if (!registered) throw std::logic_error("no picture decoder: a backend registers one");
  if (!data || size == 0) return registered(data, size);
  const Failure key = FailureOf(data, size);
  std::unique_lock lock(failures_mutex);
  if (std::find(failures.begin(), failures.end(), key) != failures.end()) return nullptr;
  lock.unlock();
  auto picture = registered(data, size);
  if (!picture) {
    lock.lock();
    if (std::find(failures.begin(), failures.end(), key) == failures.end()) {
      if (failures.size() == kFailuresKept) failures.pop_front();
      failures.push_back(key);
    }
  }
  return picture;
}

}  // namespace fw
