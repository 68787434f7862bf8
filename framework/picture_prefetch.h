#pragma once
// Pictures decoded ahead of their first use.
//
// A program decodes its pictures the first time it asks for each, most of
// them while its first window opens. A backend can start a prefetch that
// reads the program's pictures (sdl::BundlePictures) and decodes them on a
// thread of its own while the platform starts its video. What the program
// reads does not change: it still reads the file (or the resource file) at
// first use and hands the bytes to DecodePicture, which takes a prefetched
// picture only when those bytes are exactly the ones it was decoded from; any
// other decode runs as before. Each prefetched picture is handed out once, to
// the first decode of its bytes.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace fw {

class Picture;

class PicturePrefetch {
 public:
  // The encoded pictures to decode; called on the prefetch's thread.
  using Source = std::function<std::vector<std::vector<std::uint8_t>>()>;

  // Starts the thread that takes the pictures from `source` and decodes them.
  explicit PicturePrefetch(Source source);
  ~PicturePrefetch();  // waits for the thread
  PicturePrefetch(const PicturePrefetch&) = delete;
  PicturePrefetch& operator=(const PicturePrefetch&) = delete;

  // The picture prefetched from exactly these bytes, taken out of the store;
  // nullptr when there is none. Waits while the prefetch still lists or
  // decodes them, and, for bytes it does not hold, until it is done, so that
  // no decode runs beside it. nullptr at once on the prefetch's own thread.
  std::shared_ptr<Picture> Take(const std::uint8_t* data, std::size_t size);

 private:
  struct Entry;
  void Run(const Source& source);

  std::mutex mutex_;
  std::condition_variable changed_;
  bool listed_ = false;  // entries_ holds every picture the prefetch will decode
  bool running_ = true;  // the thread still decodes
  std::vector<std::shared_ptr<Entry>> entries_;
  std::thread worker_;
};

// The process's prefetch, started once (later calls do nothing); its thread
// ends by itself and is joined at exit.
void StartPicturePrefetch(PicturePrefetch::Source source);

// Take() of the process's prefetch; nullptr when none was started. Called by
// DecodePicture before it decodes.
std::shared_ptr<Picture> TakePrefetchedPicture(const std::uint8_t* data, std::size_t size);

}  // namespace fw
