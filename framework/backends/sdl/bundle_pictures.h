#pragma once
// The encoded pictures of an application bundle, for the picture prefetch
// (framework/picture_prefetch.h): every file of <bundle>/Contents/Resources,
// in name order, then the picture entries of the program's resource file
// there (<bundle>/Contents/MacOS/<name> -> Contents/Resources/<name>.rsrc).
// Other programs' resource files are left alone.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace fw::sdl {

std::vector<std::vector<std::uint8_t>> BundlePictures(const std::filesystem::path& executable);

}  // namespace fw::sdl
