#pragma once
// Pictures decoded ahead of their first use.
//
// A program decodes its pictures the first time it asks for each, most of
// them while its first window opens. StartPicturePrefetch reads the pictures
// of the program's bundle and decodes them on a thread of its own while the
// platform starts its video. What the program reads does not change: it still
// reads the file (or the resource file) at first use and hands the bytes to
// DecodePicture, which takes a prefetched picture only when those bytes are
// exactly the ones it was decoded from; any other decode runs as before. Each
// prefetched picture is handed out once, to the first decode of its bytes.
//
// The pictures of a bundle: every file of <bundle>/Contents/Resources, and
// the picture entries of the program's resource file there
// (<bundle>/Contents/MacOS/<name> -> Contents/Resources/<name>.rsrc).
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace fw {

class Picture;

class PicturePrefetch {
 public:
  // Starts reading and decoding the pictures of the bundle `executable` is in.
  explicit PicturePrefetch(const std::filesystem::path& executable);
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
  void Run(const std::filesystem::path& executable);

  std::mutex mutex_;
  std::condition_variable changed_;
  bool listed_ = false;  // entries_ holds every picture the prefetch will decode
  bool running_ = true;  // the thread still decodes
  std::vector<std::shared_ptr<Entry>> entries_;
  std::thread worker_;
};

// The process's prefetch, started once (later calls do nothing); its thread
// ends by itself and is joined at exit.
void StartPicturePrefetch(const std::filesystem::path& executable);

// Take() of the process's prefetch; nullptr when none was started. Called by
// DecodePicture before it decodes.
std::shared_ptr<Picture> TakePrefetchedPicture(const std::uint8_t* data, std::size_t size);

}  // namespace fw
