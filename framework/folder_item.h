#pragma once
// FolderItem: a file or folder on disk.
#include <filesystem>
#include <memory>
#include <string>

namespace fw {

class Picture;

class FolderItem {
 public:
  explicit FolderItem(std::filesystem::path path);

  const std::filesystem::path& NativePath() const { return path_; }
  std::string Name() const { return path_.filename().string(); }
  bool Exists() const;
  bool Directory() const;

  // The folder that holds this item; nullptr at the root.
  std::unique_ptr<FolderItem> Parent() const;
  // The item of exactly that name (case included) inside this folder, whether
  // it exists or not (Exists tells); nullptr when this item is a file, or when
  // the name is not a single plain entry ("", ".", "..", or one holding a '/').
  std::unique_ptr<FolderItem> Child(const std::string& name) const;
  // The file decoded as a picture by its content (BMP, JPEG, PNG ...), or
  // nullptr when it is missing or no picture.
  std::shared_ptr<Picture> OpenAsPicture() const;

 private:
  std::filesystem::path path_;
};

}  // namespace fw
