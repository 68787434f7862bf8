// Picture prefetch — see picture_prefetch.h.
#include "framework/picture_prefetch.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/picture.h"
#include "framework/picture_decoder.h"

namespace fw {
namespace {

using Bytes = std::vector<std::uint8_t>;

// True on the prefetch's own thread, whose decodes must not wait for it.
thread_local bool on_prefetch_thread = false;

}  // namespace

// The bytes stay with the entry so that Take can match a request against them. Run sets picture,
// and then done, under mutex_ once the decode has finished. picture stays nullptr when the bytes
// did not decode.
struct PicturePrefetch::Entry {
  Bytes bytes;
  std::shared_ptr<Picture> picture;
  bool done = false;
};

// The worker starts in the initializer list. worker_ is declared after mutex_, changed_, the flags
// and entries_, so all of these exist before Run touches them.
PicturePrefetch::PicturePrefetch(Source source)
    : worker_([this, source = std::move(source)] { Run(source); }) {}

PicturePrefetch::~PicturePrefetch() {
  if (worker_.joinable()) worker_.join();
}

std::shared_ptr<Picture> PicturePrefetch::Take(const std::uint8_t* data, std::size_t size) {
  // On the prefetch thread, waiting would never end, because only that thread raises listed_, done
  // and running_.
  if (on_prefetch_thread) return nullptr;
  std::unique_lock lock(mutex_);
  // A request made before the list is complete could otherwise miss bytes that are about to be
  // listed.
  changed_.wait(lock, [&] { return listed_; });
  for (;;) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) {
      return e->bytes.size() == size && std::memcmp(e->bytes.data(), data, size) == 0;
    });
    if (it == entries_.end()) {
      // These bytes are not held, so this waits until every prefetch decode has finished. The
      // caller's own decode then runs alone.
      changed_.wait(lock, [&] { return !running_; });
      return nullptr;
    }
    if ((*it)->done) {
      auto picture = std::move((*it)->picture);
      // Erasing the entry hands each picture out once. A second request for the same bytes finds
      // nothing and gets nullptr after running_ falls.
      entries_.erase(it);
      return picture;
    }
    // The lock is released while waiting, and another taker may erase entries meanwhile. The
    // search is therefore done again instead of reusing the iterator.
    changed_.wait(lock);
  }
}

void PicturePrefetch::Run(const Source& source) {
  on_prefetch_thread = true;
  std::vector<Bytes> pictures;
  try {
    pictures = source();
  } catch (...) {
    pictures.clear();  // nothing prefetched: every picture is decoded at first use
  }
  std::vector<std::shared_ptr<Entry>> todo;
  {
    std::lock_guard lock(mutex_);
    for (auto& bytes : pictures) {
      // Pictures with the same bytes (a file and its copy in the resource
      // file) are decoded once.
      if (std::any_of(entries_.begin(), entries_.end(),
                      [&](const auto& e) { return e->bytes == bytes; }))
        continue;
      auto entry = std::make_shared<Entry>();
      entry->bytes = std::move(bytes);
      entries_.push_back(entry);
      todo.push_back(entry);
    }
    // listed_ is raised before any decode starts, so takers match against the full list while the
    // decodes run.
    listed_ = true;
  }
  changed_.notify_all();
  for (const auto& entry : todo) {
    std::shared_ptr<Picture> picture;
    try {
      // The decode runs without the lock; only storing the result takes it.
      picture = DecodePicture(entry->bytes.data(), entry->bytes.size());
    } catch (...) {
      picture = nullptr;  // decoded again, and failing again, at first use
    }
    {
      std::lock_guard lock(mutex_);
      entry->picture = std::move(picture);
      // done is raised even for a failed decode, so a taker waiting on these bytes wakes and gets
      // nullptr.
      entry->done = true;
    }
    changed_.notify_all();
  }
  {
    std::lock_guard lock(mutex_);
    // Takers waiting for bytes the prefetch does not hold are released here.
    running_ = false;
  }
  changed_.notify_all();
}

namespace {

// It is atomic because it is set once inside call_once and read from any thread by
// TakePrefetchedPicture.
std::atomic<PicturePrefetch*> process_prefetch{nullptr};

}  // namespace

void StartPicturePrefetch(PicturePrefetch::Source source) {
  static std::once_flag once;
  std::call_once(once, [&] {
    // A function-local static is destroyed at exit, and its destructor joins the thread. Only the
    // first call's source is ever used.
    static PicturePrefetch prefetch(std::move(source));
    process_prefetch = &prefetch;
  });
}

std::shared_ptr<Picture> TakePrefetchedPicture(const std::uint8_t* data, std::size_t size) {
  PicturePrefetch* prefetch = process_prefetch.load();
  return prefetch ? prefetch->Take(data, size) : nullptr;
}

}  // namespace fw
