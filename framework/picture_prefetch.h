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
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace fw {

class Picture;

// Starts the prefetch for the program at `executable` (once; later calls do
// nothing). The thread ends by itself and is joined at exit.
void StartPicturePrefetch(const std::filesystem::path& executable);

// The picture prefetched from exactly these bytes, taken out of the store;
// nullptr when there is none. Waits while the prefetch still lists or decodes
// them, and, for bytes it does not hold, until it is done, so that no decode
// runs beside it. Called by DecodePicture before it decodes.
std::shared_ptr<Picture> TakePrefetchedPicture(const std::uint8_t* data, std::size_t size);

}  // namespace fw
