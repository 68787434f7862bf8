#pragma once
// Owning handles for Cairo objects: std::unique_ptr with Cairo's matching
// destroy function. Only the graphics implementation (graphics.cpp) and the
// tools include this: the rest of the core never sees Cairo.
#include <cairo.h>

#include <memory>

namespace fw {

struct CairoSurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct CairoPatternDeleter {
  void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};

using CairoSurfacePtr = std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter>;
using CairoPtr = std::unique_ptr<cairo_t, CairoDeleter>;
using CairoPatternPtr = std::unique_ptr<cairo_pattern_t, CairoPatternDeleter>;

}  // namespace fw
