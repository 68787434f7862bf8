// Bundle pictures — see bundle_pictures.h.
#include "framework/backends/sdl/bundle_pictures.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>

#include "framework/resource_fork.h"

namespace fw::sdl {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uintmax_t kMaxFileSize = 64u * 1024u * 1024u;

std::optional<Bytes> ReadFile(const std::filesystem::path& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  // Empty files, files over 64 MiB and files whose size cannot be read give nullopt, so the caller
  // skips them.
  if (ec || size == 0 || size > kMaxFileSize) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  Bytes bytes(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
    return std::nullopt;
  return bytes;
}

}  // namespace

std::vector<Bytes> BundlePictures(const std::filesystem::path& executable) {
  // Goes from <bundle>/Contents/MacOS/<name> up two levels to Contents/Resources.
  const auto resources = executable.parent_path().parent_path() / "Resources";
  const std::string own_resource_file = executable.filename().string() + ".rsrc";
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // With the error_code overload, a missing Resources directory yields no entries instead of
  // throwing; every .rsrc file is skipped here, and only the program's own is read below.
  for (const auto& entry : std::filesystem::directory_iterator(resources, ec)) {
    if (entry.is_regular_file(ec) && entry.path().extension() != ".rsrc")
      files.push_back(entry.path());
  }
  // Sorting gives name order, which directory_iterator does not promise.
  std::sort(files.begin(), files.end());
  std::vector<Bytes> pictures;
  for (const auto& file : files)
    if (auto bytes = ReadFile(file)) pictures.push_back(std::move(*bytes));
  if (auto bytes = ReadFile(resources / own_resource_file)) {
    if (auto fork = ResourceFork::FromBytes(*bytes)) {
      for (const auto& e : fork->Entries()) {
        // Compares length with size minus offset so that offset plus length cannot overflow: with
        // 100 bytes, offset 90 and length 20, 20 > 10 skips the entry.
        if (e.type != "PICT" || e.offset > bytes->size() || e.length > bytes->size() - e.offset)
          continue;
        const auto* from = bytes->data() + e.offset;
        pictures.emplace_back(from, from + e.length);
      }
    }
  }
  return pictures;
}

}  // namespace fw::sdl
