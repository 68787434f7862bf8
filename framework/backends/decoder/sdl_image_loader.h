#pragma once
// SDL2_image, loaded at the first decode rather than with the program: it and
// the image libraries it brings (JPEG, TIFF, WebP and theirs) are then not
// loaded before main(), but when the program first asks for a picture. The
// library stays loaded.
#include <SDL.h>

namespace fw {

using LoadTypedRwFunction = SDL_Surface* (*)(SDL_RWops* src, int freesrc, const char* type);

// SDL2_image's IMG_LoadTyped_RW; nullptr when the library cannot be loaded.
LoadTypedRwFunction SdlImageLoadTyped();

}  // namespace fw
