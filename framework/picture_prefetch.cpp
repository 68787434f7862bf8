// Picture prefetch — see picture_prefetch.h.
#include "framework/picture_prefetch.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/picture.h"
#include "framework/picture_decoder.h"
#include "framework/resource_fork.h"

namespace fw {
namespace {

constexpr std::uintmax_t kMaxFileSize = 64u * 1024u * 1024u;

using Bytes = std::vector<std::uint8_t>;

// True on the prefetch's own thread, whose decodes must not wait for it.
thread_local bool on_prefetch_thread = false;

std::optional<Bytes> ReadFile(const std::filesystem::path& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size == 0 || size > kMaxFileSize) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  Bytes bytes(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
    return std::nullopt;
  return bytes;
}

// The encoded pictures of the bundle: its Resources folder's files, in name
// order, then the picture entries of the program's resource file. Other
// programs' resource files are left alone.
std::vector<Bytes> BundlePictures(const std::filesystem::path& executable) {
  const auto resources = executable.parent_path().parent_path() / "Resources";
  const std::string own_resource_file = executable.filename().string() + ".rsrc";
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(resources, ec)) {
    if (entry.is_regular_file(ec) && entry.path().extension() != ".rsrc")
      files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<Bytes> pictures;
  for (const auto& file : files)
    if (auto bytes = ReadFile(file)) pictures.push_back(std::move(*bytes));
  if (auto bytes = ReadFile(resources / own_resource_file)) {
    if (auto fork = ResourceFork::FromBytes(*bytes)) {
      for (const auto& e : fork->Entries()) {
        if (e.type != "PICT" || e.offset > bytes->size() || e.length > bytes->size() - e.offset)
          continue;
        const auto* from = bytes->data() + e.offset;
        pictures.emplace_back(from, from + e.length);
      }
    }
  }
  return pictures;
}

}  // namespace

struct PicturePrefetch::Entry {
  Bytes bytes;
  std::shared_ptr<Picture> picture;
  bool done = false;
};

PicturePrefetch::PicturePrefetch(const std::filesystem::path& executable)
    : worker_([this, executable] { Run(executable); }) {}

PicturePrefetch::~PicturePrefetch() {
  if (worker_.joinable()) worker_.join();
}

std::shared_ptr<Picture> PicturePrefetch::Take(const std::uint8_t* data, std::size_t size) {
  if (on_prefetch_thread) return nullptr;
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return listed_; });
  for (;;) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) {
      return e->bytes.size() == size && std::memcmp(e->bytes.data(), data, size) == 0;
    });
    if (it == entries_.end()) {
      changed_.wait(lock, [&] { return !running_; });
      return nullptr;
    }
    if ((*it)->done) {
      auto picture = std::move((*it)->picture);
      entries_.erase(it);
      return picture;
    }
    changed_.wait(lock);
  }
}

void PicturePrefetch::Run(const std::filesystem::path& executable) {
  on_prefetch_thread = true;
  std::vector<Bytes> pictures;
  try {
    pictures = BundlePictures(executable);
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
    listed_ = true;
  }
  changed_.notify_all();
  for (const auto& entry : todo) {
    std::shared_ptr<Picture> picture;
    try {
      picture = DecodePicture(entry->bytes.data(), entry->bytes.size());
    } catch (...) {
      picture = nullptr;  // decoded again, and failing again, at first use
    }
    {
      std::lock_guard lock(mutex_);
      entry->picture = std::move(picture);
      entry->done = true;
    }
    changed_.notify_all();
  }
  {
    std::lock_guard lock(mutex_);
    running_ = false;
  }
  changed_.notify_all();
}

namespace {

std::atomic<PicturePrefetch*> process_prefetch{nullptr};

}  // namespace

void StartPicturePrefetch(const std::filesystem::path& executable) {
  static std::once_flag once;
  std::call_once(once, [&] {
    static PicturePrefetch prefetch(executable);
    process_prefetch = &prefetch;
  });
}

std::shared_ptr<Picture> TakePrefetchedPicture(const std::uint8_t* data, std::size_t size) {
  PicturePrefetch* prefetch = process_prefetch.load();
  return prefetch ? prefetch->Take(data, size) : nullptr;
}

}  // namespace fw
