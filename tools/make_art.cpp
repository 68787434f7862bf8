// make_art <outdir>: draws the game's pictures and writes them as the files the
// full edition loads by name, plus art.rsrc, the resource file with the blank
// cursor and the same pictures by number for the compact edition. Names,
// numbers and sizes come from resources/picture_table.h.
//
// Drawing is done with Cairo; the files are written with SDL (BMP) and
// SDL_image (JPEG, PNG). Every file is decoded again with the game's own
// decoder (the backends') before the tool reports success.
#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "framework/backends/decoder/sdl_image_decoder.h"
#include "framework/backends/sdl/sdl_handles.h"
#include "framework/cairo_handles.h"
#include "framework/mouse_cursor.h"
#include "framework/picture.h"
#include "framework/picture_decoder.h"
#include "framework/resource_fork.h"
#include "resources/picture_table.h"

namespace {

constexpr double kPi = std::numbers::pi;

// --- Small helpers ----------------------------------------------------------

struct Rgb {
  double r, g, b;  // 0..1
};

Rgb Hex(std::uint32_t c) {
  return {((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0};
}
Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Scale(Rgb a, double f) {
  return {std::clamp(a.r * f, 0.0, 1.0), std::clamp(a.g * f, 0.0, 1.0),
          std::clamp(a.b * f, 0.0, 1.0)};
}
Rgb Lighten(Rgb a, double t) { return Mix(a, {1, 1, 1}, t); }

void SetRgb(cairo_t* c, Rgb col, double alpha = 1.0) {
  cairo_set_source_rgba(c, col.r, col.g, col.b, alpha);
}
void AddStop(cairo_pattern_t* p, double at, Rgb col, double alpha = 1.0) {
  cairo_pattern_add_color_stop_rgba(p, at, col.r, col.g, col.b, alpha);
}

using Surface = fw::CairoSurfacePtr;
using Cairo = fw::CairoPtr;
using Pattern = fw::CairoPatternPtr;
using SdlSurface = fw::sdl::SurfacePtr;

Surface NewSurface(int w, int h) {
  return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
}

std::uint32_t* PixelsOf(cairo_surface_t* s) {
  cairo_surface_flush(s);
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s));
}

// A deterministic value noise, so the art is the same at every build.
double Hash(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}
double Noise(double x, double y, int seed) {
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  double fx = x - x0, fy = y - y0;
  auto smooth = [](double t) { return t * t * (3 - 2 * t); };
  double sx = smooth(fx), sy = smooth(fy);
  double a = Hash(x0, y0, seed), b = Hash(x0 + 1, y0, seed);
  double c = Hash(x0, y0 + 1, seed), d = Hash(x0 + 1, y0 + 1, seed);
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}
double Fbm(double x, double y, int seed, int octaves = 4) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * Noise(x, y, seed + i * 17);
    norm += amp;
    x *= 2.03;
    y *= 2.03;
    amp *= 0.5;
  }
  return sum / norm;
}

std::uint32_t Pack(Rgb c) {
  auto ch = [](double v) {
    return static_cast<std::uint32_t>(std::clamp(std::lround(v * 255.0), 0L, 255L));
  };
  return 0xFF000000u | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

// Fills every pixel of the surface from a function of its position.
void Shade(cairo_surface_t* s, const std::function<Rgb(int, int)>& f) {
  std::uint32_t* px = PixelsOf(s);
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  int stride = cairo_image_surface_get_stride(s) / 4;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) px[y * stride + x] = Pack(f(x, y));
  }
  cairo_surface_mark_dirty(s);
}

void RoundedRect(cairo_t* c, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(c);
  cairo_arc(c, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(c, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(c, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(c, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(c);
}

// Lays a sprite drawn on a transparent surface onto pure white. The sprite's
// outline is cut hard: a pixel is either sprite (fully) or white, so keying out
// white leaves no pale fringe. No pixel of the sprite itself is pure white.
Surface OnWhite(cairo_surface_t* sprite) {
  int w = cairo_image_surface_get_width(sprite), h = cairo_image_surface_get_height(sprite);
  Surface out = NewSurface(w, h);
  std::uint32_t* src = PixelsOf(sprite);
  std::uint32_t* dst = PixelsOf(out.get());
  int ss = cairo_image_surface_get_stride(sprite) / 4;
  int ds = cairo_image_surface_get_stride(out.get()) / 4;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint32_t p = src[y * ss + x];
      std::uint32_t a = p >> 24;
      std::uint32_t v;
      if (a < 128) {
        v = 0xFFFFFFFFu;
      } else {
        // Un-premultiply; the pixel becomes fully opaque.
        auto ch = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, c * 255 / a); };
        v = 0xFF000000u | (ch((p >> 16) & 0xFF) << 16) | (ch((p >> 8) & 0xFF) << 8) | ch(p & 0xFF);
        if ((v & 0xFFFFFFu) == 0xFFFFFFu) v = 0xFFFEFEFEu;
      }
      dst[y * ds + x] = v;
    }
  }
  cairo_surface_mark_dirty(out.get());
  return out;
}

// --- The pictures -------------------------------------------------------------

// A steel ball, lit from the upper left, with a warm reflection of the wooden
// frame along its lower rim.
Surface DrawBall(int w, int h) {
  Surface s = NewSurface(w, h);
  Cairo c(cairo_create(s.get()));
  cairo_t* cr = c.get();
  const double cx = w / 2.0, cy = h / 2.0, r = 14.6;
  // The silhouette, cut hard, in the dark rim colour; the shaded body lies
  // inside it with a smooth edge, so the rim is an even ring all round.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  SetRgb(cr, Hex(0x1C1F24));
  cairo_fill(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  cairo_arc(cr, cx, cy, r - 1.1, 0, 2 * kPi);
  cairo_clip(cr);

  Pattern body(cairo_pattern_create_radial(cx - 4.5, cy - 5.5, 1.0, cx, cy, r));
  AddStop(body.get(), 0.0, Hex(0xF4F6F8));
  AddStop(body.get(), 0.35, Hex(0xB9C2CC));
  AddStop(body.get(), 0.75, Hex(0x5E6873));
  AddStop(body.get(), 1.0, Hex(0x2A2F36));
  cairo_set_source(cr, body.get());
  cairo_paint(cr);

  // Warm bounce light from below.
  Pattern warm(cairo_pattern_create_radial(cx + 2, cy + 13, 1, cx + 2, cy + 13, 12));
  AddStop(warm.get(), 0, Hex(0xC98A4B), 0.55);
  AddStop(warm.get(), 1, Hex(0xC98A4B), 0.0);
  cairo_set_source(cr, warm.get());
  cairo_paint(cr);

  // Specular spot.
  Pattern spot(cairo_pattern_create_radial(cx - 5, cy - 6, 0, cx - 5, cy - 6, 4.5));
  AddStop(spot.get(), 0, Hex(0xFCFCFC), 0.95);
  AddStop(spot.get(), 1, Hex(0xFCFCFC), 0.0);
  cairo_set_source(cr, spot.get());
  cairo_paint(cr);

  return OnWhite(s.get());
}

// The paddle: a copper bar with rounded ends, dark steel caps and a glossy top.
Surface DrawPaddle(int w, int h) {
  Surface s = NewSurface(w, h);
  Cairo c(cairo_create(s.get()));
  cairo_t* cr = c.get();
  const double top = 2, height = 21, radius = 10.5;
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  RoundedRect(cr, 0, top, w, height, radius);
  cairo_clip(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);

  Pattern body(cairo_pattern_create_linear(0, top, 0, top + height));
  AddStop(body.get(), 0.0, Hex(0xFFC27A));
  AddStop(body.get(), 0.25, Hex(0xE8893A));
  AddStop(body.get(), 0.6, Hex(0xB4561B));
  AddStop(body.get(), 1.0, Hex(0x5A2608));
  cairo_set_source(cr, body.get());
  cairo_paint(cr);

  // Steel end caps.
  for (int side = 0; side < 2; ++side) {
    double x0 = side == 0 ? 0 : w - 18;
    cairo_save(cr);
    cairo_rectangle(cr, x0, 0, 18, h);
    cairo_clip(cr);
    Pattern cap(cairo_pattern_create_linear(0, top, 0, top + height));
    AddStop(cap.get(), 0.0, Hex(0xE6EAEE));
    AddStop(cap.get(), 0.35, Hex(0x9AA3AD));
    AddStop(cap.get(), 1.0, Hex(0x343A41));
    cairo_set_source(cr, cap.get());
    cairo_paint(cr);
    cairo_restore(cr);
    double gx = side == 0 ? 18 : w - 18;
    cairo_rectangle(cr, gx - 1, 0, 2, h);
    SetRgb(cr, Hex(0x2B1406), 0.85);
    cairo_fill(cr);
  }

  // Gloss stripe along the top.
  RoundedRect(cr, 6, top + 2.5, w - 12, 5, 2.5);
  Pattern gloss(cairo_pattern_create_linear(0, top + 2.5, 0, top + 7.5));
  AddStop(gloss.get(), 0, Hex(0xFFFFFF), 0.75);
  AddStop(gloss.get(), 1, Hex(0xFFFFFF), 0.05);
  cairo_set_source(cr, gloss.get());
  cairo_fill(cr);

  // Dark outline.
  RoundedRect(cr, 0.7, top + 0.7, w - 1.4, height - 1.4, radius - 0.7);
  SetRgb(cr, Hex(0x2B1406));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  return OnWhite(s.get());
}

// The obstacle: a riveted steel beam with yellow and black warning stripes.
Surface DrawObstacle(int w, int h) {
  Surface s = NewSurface(w, h);
  Cairo c(cairo_create(s.get()));
  cairo_t* cr = c.get();
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  RoundedRect(cr, 0, 0, w, h, 3);
  cairo_clip(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);

  // Steel frame.
  Pattern steel(cairo_pattern_create_linear(0, 0, 0, h));
  AddStop(steel.get(), 0, Hex(0xC9CFD6));
  AddStop(steel.get(), 0.5, Hex(0x7D8690));
  AddStop(steel.get(), 1, Hex(0x3A4048));
  cairo_set_source(cr, steel.get());
  cairo_paint(cr);

  // Stripes in the inner panel.
  const double px = 4, py = 4, pw = w - 8, ph = h - 8;
  cairo_save(cr);
  cairo_rectangle(cr, px, py, pw, ph);
  cairo_clip(cr);
  SetRgb(cr, Hex(0xF2C118));
  cairo_paint(cr);
  SetRgb(cr, Hex(0x1A1A1A));
  for (double x = -30; x < w + 30; x += 16) {
    cairo_move_to(cr, x, py + ph);
    cairo_line_to(cr, x + 8, py + ph);
    cairo_line_to(cr, x + 8 + ph, py);
    cairo_line_to(cr, x + ph, py);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  // A little shading on the stripes.
  Pattern shade(cairo_pattern_create_linear(0, py, 0, py + ph));
  AddStop(shade.get(), 0, Hex(0xFFFFFF), 0.25);
  AddStop(shade.get(), 0.5, Hex(0xFFFFFF), 0.0);
  AddStop(shade.get(), 1, Hex(0x000000), 0.3);
  cairo_set_source(cr, shade.get());
  cairo_paint(cr);
  cairo_restore(cr);

  // Panel edge and rivets.
  cairo_rectangle(cr, px - 0.5, py - 0.5, pw + 1, ph + 1);
  SetRgb(cr, Hex(0x22262B));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (double rx : {2.0, w - 2.0}) {
    for (double ry : {6.5, h - 6.5}) {
      cairo_arc(cr, rx, ry, 1.3, 0, 2 * kPi);
      SetRgb(cr, Hex(0x2A2E33));
      cairo_fill(cr);
    }
  }
  RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, 3);
  SetRgb(cr, Hex(0x16181B));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  return OnWhite(s.get());
}

// A brick: bevelled edges, a soft gloss over the upper half.
Surface DrawBrick(int w, int h, std::uint32_t base_hex) {
  const Rgb base = Hex(base_hex);
  Surface s = NewSurface(w, h);
  Cairo c(cairo_create(s.get()));
  cairo_t* cr = c.get();

  Pattern body(cairo_pattern_create_linear(0, 0, 0, h));
  AddStop(body.get(), 0, Lighten(base, 0.25));
  AddStop(body.get(), 0.5, base);
  AddStop(body.get(), 1, Scale(base, 0.7));
  cairo_set_source(cr, body.get());
  cairo_paint(cr);

  // Bevel: light top and left, dark bottom and right.
  const double b = 4;
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, w, 0);
  cairo_line_to(cr, w - b, b);
  cairo_line_to(cr, b, b);
  cairo_line_to(cr, b, h - b);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  SetRgb(cr, Lighten(base, 0.55));
  cairo_fill(cr);
  cairo_move_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_line_to(cr, b, h - b);
  cairo_line_to(cr, w - b, h - b);
  cairo_line_to(cr, w - b, b);
  cairo_line_to(cr, w, 0);
  cairo_close_path(cr);
  SetRgb(cr, Scale(base, 0.5));
  cairo_fill(cr);
  // Darker bottom strip than the right one, for light from the top.
  cairo_move_to(cr, 0, h);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, w - b, h - b);
  cairo_line_to(cr, b, h - b);
  cairo_close_path(cr);
  SetRgb(cr, Scale(base, 0.4));
  cairo_fill(cr);

  // Gloss on the face.
  RoundedRect(cr, b + 2, b + 1, w - 2 * b - 4, (h - 2 * b) * 0.45, 3);
  Pattern gloss(cairo_pattern_create_linear(0, b + 1, 0, b + 1 + (h - 2 * b) * 0.45));
  AddStop(gloss.get(), 0, Hex(0xFFFFFF), 0.45);
  AddStop(gloss.get(), 1, Hex(0xFFFFFF), 0.05);
  cairo_set_source(cr, gloss.get());
  cairo_fill(cr);
  return s;
}

// The field: a deep blue-green night, lighter in the middle, with a faint grid.
Surface DrawField(int w, int h) {
  Surface s = NewSurface(w, h);
  const Rgb top = Hex(0x1E3A47), bottom = Hex(0x0B171E);
  Shade(s.get(), [&](int x, int y) {
    double t = static_cast<double>(y) / (h - 1);
    Rgb c = Mix(top, bottom, t);
    double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h * 0.4) / (h * 0.7);
    double glow = std::max(0.0, 1.0 - std::sqrt(dx * dx + dy * dy));
    c = Mix(c, Hex(0x2F5A68), 0.35 * glow * glow);
    double n = Fbm(x / 90.0, y / 90.0, 7) - 0.5;
    c = Scale(c, 1.0 + 0.18 * n);
    bool grid = (x % 50 == 25) || (y % 50 == 25);
    if (grid) c = Mix(c, Hex(0x4F8A9C), 0.10);
    return c;
  });
  return s;
}

// The window: light maple planks, with a soft shadow where the field frame lies.
Surface DrawWindowBackground(int w, int h) {
  Surface s = NewSurface(w, h);
  const Rgb light = Hex(0xE7CFA4), dark = Hex(0xC9A26E);
  const int plank = 150;
  Shade(s.get(), [&](int x, int y) {
    int k = x / plank;
    double local = x - k * plank;
    double warp = 18 * Fbm(x / 70.0, y / 260.0, 11 + k);
    double grain = 0.5 + 0.5 * std::sin((local + warp) * 0.45 + k * 1.7);
    grain = std::pow(grain, 3.0);
    double fine = Fbm(x / 3.0, y / 60.0, 31 + k) - 0.5;
    Rgb c = Mix(light, dark, 0.25 + 0.5 * grain + 0.35 * fine);
    c = Scale(c, 0.96 + 0.08 * Hash(k, 0, 5));                // planks differ a little
    if (local < 1 || local >= plank - 1) c = Scale(c, 0.78);  // seams
    double vy = (y - h / 2.0) / (h / 2.0), vx = (x - w / 2.0) / (w / 2.0);
    c = Scale(c, 1.0 - 0.10 * (vx * vx + vy * vy) / 2);
    return c;
  });
  // A soft shadow of the field frame on the wood, right and below it (the
  // frame covers 10..630 x 10..930; only the ring outside it is darkened).
  Cairo c(cairo_create(s.get()));
  cairo_t* cr = c.get();
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  for (int i = 1; i <= 6; ++i) {
    RoundedRect(cr, 10 + i * 0.5, 10 + i * 0.5, 620 + i, 920 + i, 3 + i);
    cairo_rectangle(cr, 10, 10, 620, 920);
    SetRgb(cr, Hex(0x2A1606), 0.07);
    cairo_fill(cr);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // A quiet panel behind the side controls.
  RoundedRect(cr, 658, 22, 206, 902, 12);
  SetRgb(cr, Hex(0xFFF6E6), 0.22);
  cairo_fill_preserve(cr);
  SetRgb(cr, Hex(0x8A5A2B), 0.35);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  return s;
}

// The button shading mask: light at the top (the face mostly white there),
// a glassy step just above the middle, then dark (the button colour) below.
Surface DrawButtonMask(int w, int h) {
  Surface s = NewSurface(w, h);
  Shade(s.get(), [&](int, int y) {
    double t = (y + 0.5) / h;
    double grey;
    if (t < 0.45) {
      grey = 0.86 - 0.36 * (t / 0.45);  // 0.86 .. 0.50
    } else {
      grey = 0.30 - 0.30 * ((t - 0.45) / 0.55);     // 0.30 .. 0.0
      if (t > 0.9) grey += 0.25 * (t - 0.9) / 0.1;  // a faint lower rim light
    }
    return Rgb{grey, grey, grey};
  });
  return s;
}

// --- Writing ------------------------------------------------------------------

SdlSurface ToSdl(cairo_surface_t* s) {
  cairo_surface_flush(s);
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  SdlSurface wrapped(SDL_CreateRGBSurfaceWithFormatFrom(
      cairo_image_surface_get_data(s), w, h, 32, cairo_image_surface_get_stride(s),
      SDL_PIXELFORMAT_RGB888));  // the alpha byte is ignored: every picture is opaque
  if (!wrapped) return nullptr;
  return SdlSurface(SDL_ConvertSurfaceFormat(wrapped.get(), SDL_PIXELFORMAT_BGR24, 0));
}

enum class Format { Bmp, Jpeg, Png };

bool Write(cairo_surface_t* s, const std::filesystem::path& path, Format format) {
  SdlSurface sdl = ToSdl(s);
  if (!sdl) return false;
  const std::string file = path.string();
  switch (format) {
    case Format::Bmp:
      return SDL_SaveBMP(sdl.get(), file.c_str()) == 0;
    case Format::Jpeg:
      return IMG_SaveJPG(sdl.get(), file.c_str(), 92) == 0;
    case Format::Png:
      return IMG_SavePNG(sdl.get(), file.c_str()) == 0;
  }
  return false;
}

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

bool WriteAll(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// How each picture of the table is drawn and written, by its accessor's name.
struct Art {
  const char* accessor;
  Format format;
  std::function<Surface(int width, int height)> draw;
};

const Art kArt[] = {
    {"ball2", Format::Bmp, DrawBall},
    {"hintergrund", Format::Jpeg, DrawField},
    {"Hintergrund2", Format::Jpeg, DrawWindowBackground},
    {"hinternis", Format::Bmp, DrawObstacle},
    {"m1", Format::Png, DrawButtonMask},
    {"maus2", Format::Bmp, DrawPaddle},
    {"b1", Format::Bmp, [](int w, int h) { return DrawBrick(w, h, 0x2F6FE0); }},
    {"e1", Format::Bmp, [](int w, int h) { return DrawBrick(w, h, 0xF2C230); }},
    {"g1", Format::Bmp, [](int w, int h) { return DrawBrick(w, h, 0x3DAA3F); }},
    {"l1", Format::Bmp, [](int w, int h) { return DrawBrick(w, h, 0xA46BD8); }},
    {"r1", Format::Bmp, [](int w, int h) { return DrawBrick(w, h, 0xD9342B); }},
};

const Art* ArtOf(const quarrix::PictureEntry& picture) {
  for (const Art& a : kArt) {
    if (std::string(a.accessor) == picture.accessor) return &a;
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_art <outdir>\n");
    return 2;
  }
  fw::SetPictureDecoder(fw::DecodeWithSdlImage);
  const std::filesystem::path outdir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(outdir, ec);
  if (ec) {
    std::fprintf(stderr, "make_art: cannot create %s\n", outdir.string().c_str());
    return 1;
  }

  std::vector<fw::ResourceFork::Item> items;
  // The blank cursor, so the pointer disappears over the field.
  fw::MouseCursor blank(16, 16, 0, 0, std::vector<std::uint32_t>(16 * 16, 0));
  items.push_back({"CURS", quarrix::kBlankCursorNumber, fw::ResourceFork::EncodeCursor(blank)});

  for (const quarrix::PictureEntry& picture : quarrix::kPictureTable) {
    const Art* a = ArtOf(picture);
    if (!a) {
      std::fprintf(stderr, "make_art: no drawing for %s\n", picture.accessor);
      return 1;
    }
    Surface s = a->draw(picture.width, picture.height);
    const std::filesystem::path path = outdir / picture.file;
    if (!s || cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS ||
        !Write(s.get(), path, a->format)) {
      std::fprintf(stderr, "make_art: cannot write %s: %s\n", path.string().c_str(),
                   SDL_GetError());
      return 1;
    }
    std::vector<std::uint8_t> bytes = ReadAll(path);
    auto decoded = fw::DecodePicture(bytes.data(), bytes.size());
    if (!decoded || decoded->Width() != picture.width || decoded->Height() != picture.height) {
      std::fprintf(stderr, "make_art: %s does not read back at %dx%d\n", path.string().c_str(),
                   picture.width, picture.height);
      return 1;
    }
    items.push_back({"PICT", picture.number, std::move(bytes)});
  }

  const std::filesystem::path rsrc = outdir / "art.rsrc";
  std::vector<std::uint8_t> fork_bytes = fw::ResourceFork::Build(items);
  auto check = fw::ResourceFork::FromBytes(fork_bytes);
  bool complete = check && check->getCursor(quarrix::kBlankCursorNumber);
  for (const quarrix::PictureEntry& picture : quarrix::kPictureTable) {
    complete = complete && check->GetPicture(picture.number);
  }
  if (!WriteAll(rsrc, fork_bytes) || !complete) {
    std::fprintf(stderr, "make_art: cannot write %s\n", rsrc.string().c_str());
    return 1;
  }
  return 0;
}
