// SDL2_image loader — see sdl_image_loader.h.
#include "framework/backends/decoder/sdl_image_loader.h"

#include <SDL_image.h>
#include <dlfcn.h>

#include <type_traits>

namespace fw {

// The cast of the dlsym result relies on this type matching IMG_LoadTyped_RW.
static_assert(std::is_same_v<LoadTypedRwFunction, decltype(&IMG_LoadTyped_RW)>);

LoadTypedRwFunction SdlImageLoadTyped() {
  // The library is looked up once; a failed lookup is cached as nullptr and not retried.
  static const LoadTypedRwFunction load = []() -> LoadTypedRwFunction {
    void* lib = dlopen("libSDL2_image-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return nullptr;
    return reinterpret_cast<LoadTypedRwFunction>(dlsym(lib, "IMG_LoadTyped_RW"));
  }();
  return load;
}

}  // namespace fw
