#include "framework/folder_item.h"

#include <fstream>
#include <system_error>
#include <vector>

#include "framework/picture.h"
#include "framework/picture_decoder.h"

namespace fw {

namespace {
// No picture of ours comes near this; larger files are not read at all.
constexpr std::uintmax_t kMaxPictureFileSize = 64u * 1024u * 1024u;
}  // namespace

FolderItem::FolderItem(std::filesystem::path path) : path_(std::move(path)) {}

bool FolderItem::Exists() const {
  std::error_code ec;
  return std::filesystem::exists(path_, ec);
}

bool FolderItem::Directory() const {
  std::error_code ec;
  return std::filesystem::is_directory(path_, ec);
}

std::unique_ptr<FolderItem> FolderItem::Parent() const {
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(path_, ec);
  if (ec) return nullptr;
  full = full.lexically_normal();
  if (!full.has_filename()) full = full.parent_path();  // "a/b/" names b
  std::filesystem::path parent = full.parent_path();
  if (parent.empty() || parent == full) return nullptr;
  return std::make_unique<FolderItem>(parent);
}

std::unique_ptr<FolderItem> FolderItem::Child(const std::string& name) const {
  if (name.empty() || name == "." || name == ".." ||
      name.find_first_of(std::string("/\0", 2)) != std::string::npos) {
    return nullptr;
  }
  // A file has no children; a folder (or a place where one may yet be made)
  // names any child, whether it exists or not.
  std::error_code ec;
  if (std::filesystem::exists(path_, ec) && !std::filesystem::is_directory(path_, ec)) {
    return nullptr;
  }
  return std::make_unique<FolderItem>(path_ / name);
}

std::shared_ptr<Picture> FolderItem::OpenAsPicture() const {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path_, ec)) return nullptr;
  std::uintmax_t size = std::filesystem::file_size(path_, ec);
  if (ec || size == 0 || size > kMaxPictureFileSize) return nullptr;
  std::ifstream in(path_, std::ios::binary);
  if (!in) return nullptr;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    return nullptr;
  }
  return DecodePicture(bytes.data(), bytes.size());
}

}  // namespace fw
