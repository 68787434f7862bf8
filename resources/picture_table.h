#pragma once
// The game's pictures, one line each: the accessor that loads it, its file in
// the bundle's Resources folder, its number in the resource file, the size
// the art is drawn at, and whether white is transparent in it. Read by the
// accessors (resources/pictures.cpp), the art tool (tools/make_art.cpp), the
// test bundles and the build: CMakeLists.txt takes the file names from the
// lines of kPictureTable below, so each picture keeps a line of its own in
// this shape.
#include <cstddef>
#include <string_view>

namespace quarrix {

struct PictureEntry {
  const char* accessor;
  const char* file;  // case included
  int number;
  int width, height;
  bool transparent;
};

// In the order of the accessors and of the resource numbers.
inline constexpr PictureEntry kPictureTable[] = {
    {"ball2", "ball2.bmp", 168, 30, 30, true},
    {"hintergrund", "hintergrund.jpg", 169, 600, 900, false},
    {"Hintergrund2", "Hintergrund2.jpg", 170, 900, 940, false},
    {"hinternis", "hinternis.bmp", 171, 100, 25, true},
    {"m1", "m1", 172, 64, 64, false},
    {"maus2", "maus2.bmp", 173, 100, 25, true},
    {"b1", "b1.bmp", 174, 100, 30, false},
    {"e1", "e1.bmp", 175, 100, 30, false},
    {"g1", "g1.bmp", 176, 100, 30, false},
    {"l1", "l1.bmp", 177, 100, 30, false},
    {"r1", "r1.bmp", 178, 100, 30, false},
};

// The blank cursor's number in the resource file.
inline constexpr int kBlankCursorNumber = 168;

// The line of the picture that `accessor` loads; naming one that is not in
// the table does not compile.
consteval const PictureEntry& PictureOf(std::string_view accessor) {
  for (const PictureEntry& entry : kPictureTable) {
    if (entry.accessor == accessor) return entry;
  }
  throw "no such picture";
}

// Its place in the table.
consteval std::size_t PictureIndex(std::string_view accessor) {
  return static_cast<std::size_t>(&PictureOf(accessor) - kPictureTable);
}

}  // namespace quarrix
