#pragma once
// SDL2_image, loaded at the first decode rather than with the program: it and
// the image libraries it brings (JPEG, TIFF, WebP and theirs) are then not
// loaded before main(), and the first decode usually runs on the picture
// prefetch's thread (framework/picture_prefetch.h), beside SDL's start. The library
// stays loaded.
#include <SDL.h>

namespace fw {

using LoadTypedRwFunction = SDL_Surface* (*)(SDL_RWops* src, int freesrc, const char* type);

// SDL2_image's IMG_LoadTyped_RW; nullptr when the library cannot be loaded.
LoadTypedRwFunction SdlImageLoadTyped();

}  // namespace fw
