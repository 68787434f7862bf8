// Graphics over a PixelBuffer. Rectangles, lines and picture copies are done
// on the pixels directly (exact, and cheap enough for sprites drawn a thousand
// times a second); rounded shapes and text go through Cairo on a surface that
// wraps the same pixels.
#include "framework/graphics.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

#include "framework/cairo_handles.h"
#include "framework/picture.h"

namespace fw {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr double kDefaultTextSize = 12.0;
constexpr double kMaxTextSize = 2048.0;
constexpr double kPi = std::numbers::pi;

// Intersection of a rectangle given in 64-bit coordinates with `limit`.
Rect ClipWide(long long x, long long y, long long w, long long h, const Rect& limit) {
  if (w <= 0 || h <= 0 || limit.Empty()) return {};
  long long l = std::max<long long>(x, limit.x);
  long long t = std::max<long long>(y, limit.y);
  long long r = std::min<long long>(x + w, limit.Right());
  long long b = std::min<long long>(y + h, limit.Bottom());
  if (r <= l || b <= t) return {};
  return {static_cast<int>(l), static_cast<int>(t), static_cast<int>(r - l),
          static_cast<int>(b - t)};
}

// Replaces every byte that is not part of well-formed UTF-8 with '?', so Cairo
// never sees a string it would refuse.
std::string SanitizeUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    auto c = static_cast<unsigned char>(text[i]);
    std::size_t len = 0;
    std::uint32_t min = 0;
    std::uint32_t cp = 0;
    if (c < 0x80) {
      len = 1;
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      len = 2;
      cp = c & 0x1F;
      min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3;
      cp = c & 0x0F;
      min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4;
      cp = c & 0x07;
      min = 0x10000;
    }
    bool ok = len > 0 && i + len <= text.size();
    for (std::size_t k = 1; ok && k < len; ++k) {
      auto cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (ok && len > 1 && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) {
      ok = false;
    }
    if (ok && cp == 0) ok = false;
    if (ok) {
      out.append(text, i, len);
      i += len;
    } else {
      out.push_back('?');
      ++i;
    }
  }
  return out;
}

// How much of a source pixel comes through: 0 for keyed-out white, otherwise
// 255 less the mask's grey.
struct Source {
  const PixelBuffer& pixels;
  const PixelBuffer* mask;
  bool transparent;

  int Coverage(int x, int y, std::uint32_t px) const {
    if (transparent && (px & 0xFFFFFFu) == 0xFFFFFFu) return 0;
    if (!mask) return 255;
    std::uint32_t m = mask->At(x, y);
    int grey = (static_cast<int>((m >> 16) & 0xFF) + static_cast<int>((m >> 8) & 0xFF) +
                static_cast<int>(m & 0xFF)) /
               3;
    return 255 - grey;
  }
};

inline std::uint32_t Mix(std::uint32_t src, std::uint32_t dst, int cov) {
  if (cov >= 255) return src | kOpaque;
  if (cov <= 0) return dst;
  int inv = 255 - cov;
  auto ch = [&](int shift) {
    int s = static_cast<int>((src >> shift) & 0xFF);
    int d = static_cast<int>((dst >> shift) & 0xFF);
    return static_cast<std::uint32_t>((s * cov + d * inv + 127) / 255) << shift;
  };
  return kOpaque | ch(16) | ch(8) | ch(0);
}

}  // namespace

struct Graphics::Impl {
  PixelBuffer& target;
  Point origin;
  Rect bounds;
  std::function<void(const Rect&)> on_draw;
  bool has_clip = false;
  Rect clip;  // surface coordinates

  CairoSurfacePtr surface;
  CairoPtr cr;
  const std::uint32_t* surface_data = nullptr;
  int surface_w = -1;
  int surface_h = -1;
  std::uint32_t scratch_pixel = 0;  // measuring surface when the target is empty

  Impl(PixelBuffer& t, Point o, Rect b, std::function<void(const Rect&)> d)
      : target(t), origin(o), bounds(b), on_draw(std::move(d)) {}

  // Where drawing may land, in buffer coordinates.
  Rect Clip() const {
    Rect r = bounds.Intersect(target.Bounds());
    if (has_clip) {
      r = r.Intersect(ClipWide(static_cast<long long>(clip.x) + origin.x,
                               static_cast<long long>(clip.y) + origin.y, clip.w, clip.h,
                               target.Bounds()));
    }
    return r;
  }

  // A surface-coordinate rectangle in buffer coordinates, clipped.
  Rect ToBuffer(long long x, long long y, long long w, long long h) const {
    return ClipWide(x + origin.x, y + origin.y, w, h, Clip());
  }

  void Changed(const Rect& r) {
    if (r.Empty()) return;
    if (surface) cairo_surface_mark_dirty_rectangle(surface.get(), r.x, r.y, r.w, r.h);
    if (on_draw) on_draw(r);
  }

  void BeforeDirectAccess() {
    if (surface) cairo_surface_flush(surface.get());
  }

  // The Cairo context, reset to the surface's origin, clip and colour.
  cairo_t* Cairo(Color color) {
    bool empty = target.Width() == 0 || target.Height() == 0;
    const std::uint32_t* data = empty ? &scratch_pixel : target.Data();
    int w = empty ? 1 : target.Width();
    int h = empty ? 1 : target.Height();
    if (!surface || !cr || data != surface_data || w != surface_w || h != surface_h ||
        cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
      cr.reset();
      surface.reset(cairo_image_surface_create_for_data(
          reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(data)), CAIRO_FORMAT_ARGB32,
          w, h, w * 4));
      cr.reset(cairo_create(surface.get()));
      surface_data = data;
      surface_w = w;
      surface_h = h;
    }
    cairo_t* c = cr.get();
    cairo_reset_clip(c);
    cairo_identity_matrix(c);
    cairo_new_path(c);
    Rect r = Clip();
    cairo_rectangle(c, r.x, r.y, r.w, r.h);
    cairo_clip(c);
    cairo_translate(c, origin.x, origin.y);
    cairo_set_antialias(c, CAIRO_ANTIALIAS_NONE);
    cairo_set_operator(c, CAIRO_OPERATOR_OVER);
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_WINDING);
    cairo_set_source_rgb(c, Red(color) / 255.0, Green(color) / 255.0, Blue(color) / 255.0);
    return c;
  }

  void SetFont(cairo_t* c, const std::string& /*font*/, bool bold, bool italic, double size) {
    // Every font name maps to DejaVu Sans, "System" included.
    cairo_select_font_face(c, "DejaVu Sans",
                           italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    double px = size > 0 && std::isfinite(size) ? std::min(size, kMaxTextSize) : kDefaultTextSize;
    cairo_set_font_size(c, px);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(c, options);
    cairo_font_options_destroy(options);
  }

  void Fill(const Rect& r, Color color) {
    if (r.Empty()) return;
    BeforeDirectAccess();
    std::uint32_t v = kOpaque | (color & 0xFFFFFFu);
    std::uint32_t* data = target.Data();
    for (int y = r.y; y < r.Bottom(); ++y) {
      std::uint32_t* row = data + static_cast<std::size_t>(y) * target.Width();
      std::fill(row + r.x, row + r.Right(), v);
    }
  }

  void Plot(long long x, long long y, std::uint32_t v, const Rect& c) {
    if (x < c.x || y < c.y || x >= c.Right() || y >= c.Bottom()) return;
    target.Data()[static_cast<std::size_t>(y) * target.Width() + static_cast<std::size_t>(x)] = v;
  }
};

Graphics::Graphics(PixelBuffer& target, Point origin, Rect bounds,
                   std::function<void(const Rect&)> on_draw)
    : impl_(std::make_unique<Impl>(target, origin, bounds, std::move(on_draw))), bounds_(bounds) {}

Graphics::~Graphics() = default;

void Graphics::SetPlace(Point origin, Rect bounds) {
  impl_->origin = origin;
  impl_->bounds = bounds;
  bounds_ = bounds;
}

void Graphics::FillRect(int x, int y, int width, int height) {
  Rect r = impl_->ToBuffer(x, y, width, height);
  impl_->Fill(r, ForeColor);
  impl_->Changed(r);
}

void Graphics::DrawRect(int x, int y, int width, int height) {
  if (width <= 0 || height <= 0) return;
  if (width <= 2 || height <= 2) {
    FillRect(x, y, width, height);
    return;
  }
  long long lx = x, ly = y, w = width, h = height;
  Rect sides[] = {impl_->ToBuffer(lx, ly, w, 1), impl_->ToBuffer(lx, ly + h - 1, w, 1),
                  impl_->ToBuffer(lx, ly + 1, 1, h - 2),
                  impl_->ToBuffer(lx + w - 1, ly + 1, 1, h - 2)};
  Rect changed;
  for (const Rect& r : sides) {
    impl_->Fill(r, ForeColor);
    changed = changed.Union(r);
  }
  impl_->Changed(changed);
}

namespace {

// A rectangle with elliptic corners of radii rx, ry (a plain rectangle when
// either is 0), as a new sub-path.
void RoundRectPath(cairo_t* c, double x, double y, double w, double h, double rx, double ry) {
  rx = std::min(rx, w / 2);
  ry = std::min(ry, h / 2);
  cairo_new_sub_path(c);
  if (rx <= 0 || ry <= 0) {
    cairo_rectangle(c, x, y, w, h);
    return;
  }
  auto corner = [&](double cx, double cy, double a1, double a2) {
    cairo_save(c);
    cairo_translate(c, cx, cy);
    cairo_scale(c, rx, ry);
    cairo_arc(c, 0, 0, 1, a1, a2);
    cairo_restore(c);
  };
  corner(x + w - rx, y + ry, -kPi / 2, 0);
  corner(x + w - rx, y + h - ry, 0, kPi / 2);
  corner(x + rx, y + h - ry, kPi / 2, kPi);
  corner(x + rx, y + ry, kPi, 3 * kPi / 2);
  cairo_close_path(c);
}

// Cairo's coordinates are fixed-point; shapes far outside any surface are
// pulled in to a size that still covers everything visible.
bool ShapeWithinLimits(long long x, long long y, long long w, long long h) {
  constexpr long long kLimit = 1 << 22;
  return x > -kLimit && y > -kLimit && x + w < kLimit && y + h < kLimit;
}

}  // namespace

void Graphics::FillRoundRect(int x, int y, int width, int height, int arc_width, int arc_height) {
  if (width <= 0 || height <= 0) return;
  if (arc_width <= 0 || arc_height <= 0 || !ShapeWithinLimits(x, y, width, height)) {
    FillRect(x, y, width, height);
    return;
  }
  Rect r = impl_->ToBuffer(x, y, width, height);
  if (r.Empty()) return;
  cairo_t* c = impl_->Cairo(ForeColor);
  RoundRectPath(c, x, y, width, height, arc_width / 2.0, arc_height / 2.0);
  cairo_fill(c);
  impl_->Changed(r);
}

void Graphics::DrawRoundRect(int x, int y, int width, int height, int arc_width, int arc_height) {
  if (width <= 0 || height <= 0) return;
  if (arc_width <= 0 || arc_height <= 0 || !ShapeWithinLimits(x, y, width, height)) {
    DrawRect(x, y, width, height);
    return;
  }
  if (width <= 2 || height <= 2) {
    FillRoundRect(x, y, width, height, arc_width, arc_height);
    return;
  }
  Rect r = impl_->ToBuffer(x, y, width, height);
  if (r.Empty()) return;
  cairo_t* c = impl_->Cairo(ForeColor);
  // The ring between the shape and the shape one pixel in: exactly the
  // shape's border pixels along the straight sides.
  double rx = arc_width / 2.0, ry = arc_height / 2.0;
  RoundRectPath(c, x, y, width, height, rx, ry);
  RoundRectPath(c, x + 1, y + 1, width - 2.0, height - 2.0, rx - 1, ry - 1);
  cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(c);
  impl_->Changed(r);
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2) {
  long long ax = x1, ay = y1, bx = x2, by = y2;
  if (ax == bx || ay == by) {
    Rect r = impl_->ToBuffer(std::min(ax, bx), std::min(ay, by), std::llabs(bx - ax) + 1,
                             std::llabs(by - ay) + 1);
    impl_->Fill(r, ForeColor);
    impl_->Changed(r);
    return;
  }
  Rect clip = impl_->Clip();
  if (clip.Empty()) return;
  impl_->BeforeDirectAccess();
  std::uint32_t v = kOpaque | (ForeColor & 0xFFFFFFu);
  long long ox = impl_->origin.x, oy = impl_->origin.y;
  bool x_major = std::llabs(bx - ax) >= std::llabs(by - ay);
  // Walk the major axis only across the clip; the minor coordinate is the
  // line's value there rounded to the nearest pixel, so both end points are on it.
  if (!x_major) {
    std::swap(ax, ay);
    std::swap(bx, by);
    std::swap(ox, oy);
  }
  if (ax > bx) {
    std::swap(ax, bx);
    std::swap(ay, by);
  }
  long long lo = x_major ? clip.x : clip.y;
  long long hi = x_major ? clip.Right() - 1 : clip.Bottom() - 1;
  long long from = std::max(ax, lo - ox), to = std::min(bx, hi - ox);
  __int128 dx = bx - ax, dy = by - ay;
  Rect changed;
  for (long long m = from; m <= to; ++m) {
    __int128 num = 2 * static_cast<__int128>(m - ax) * dy + dx;
    __int128 q = num / (2 * dx);
    if (num % (2 * dx) != 0 && num < 0) --q;  // floor division
    long long n = ay + static_cast<long long>(q);
    long long px = x_major ? m + ox : n + oy;
    long long py = x_major ? n + oy : m + ox;
    if (px >= clip.x && py >= clip.y && px < clip.Right() && py < clip.Bottom()) {
      impl_->Plot(px, py, v, clip);
      changed = changed.Union(Rect{static_cast<int>(px), static_cast<int>(py), 1, 1});
    }
  }
  impl_->Changed(changed);
}

namespace {

// Copies `dest` (buffer coordinates, inside the target) pixel for pixel from
// the picture, its top-left pixel taken from `from`.
void CopyPictureExact(const Source& source, Point from, PixelBuffer& target, const Rect& dest) {
  const PixelBuffer& src = source.pixels;
  const std::size_t src_w = static_cast<std::size_t>(src.Width());
  const std::size_t out_w = static_cast<std::size_t>(target.Width());
  const bool plain = !source.transparent && !source.mask;
  for (int row = 0; row < dest.h; ++row) {
    const int sy = from.y + row;
    const std::uint32_t* srow = src.Data() + static_cast<std::size_t>(sy) * src_w + from.x;
    std::uint32_t* orow = target.Data() + static_cast<std::size_t>(dest.y + row) * out_w + dest.x;
    if (plain) {
      for (int i = 0; i < dest.w; ++i) orow[i] = srow[i] | kOpaque;
    } else {
      for (int i = 0; i < dest.w; ++i) {
        orow[i] = Mix(srow[i], orow[i], source.Coverage(from.x + i, sy, srow[i]));
      }
    }
  }
}

// One axis of a scaled draw: the destination starts at `start` (surface
// coordinates, the surface starting at `origin` of the buffer) and covers the
// source rectangle from `source_start` at `factor` destination pixels per
// source pixel; only source pixels `first`..`last` lie inside the picture.
struct ScaleAxis {
  int start;
  int origin;
  int source_start;
  double factor;
  int first;
  int last;

  // Where source coordinate `at` lands, in surface coordinates.
  long long Edge(long long at) const {
    return std::llround(start + static_cast<double>(at - source_start) * factor);
  }

  // The two source pixels around the centre of buffer pixel `dest` and the
  // weight of the second.
  struct Taps {
    int i0;
    int i1;
    double frac;
  };
  Taps Sample(long long dest) const {
    double pos = source_start + (static_cast<double>(dest - origin - start) + 0.5) / factor - 0.5;
    pos = std::clamp(pos, static_cast<double>(first), static_cast<double>(last));
    const int i0 = static_cast<int>(std::floor(pos));
    return {i0, std::min(i0 + 1, last), pos - i0};
  }
};

// Fills `dest` (buffer coordinates, inside the target) with the picture
// scaled along `ax` and `ay`, bilinear: each of the four source pixels around
// a destination pixel's centre counts by its weight times its coverage, and
// the target shows through whatever coverage is left.
void ScalePicture(const Source& source, const ScaleAxis& ax, const ScaleAxis& ay,
                  PixelBuffer& target, const Rect& dest) {
  const PixelBuffer& src = source.pixels;
  const std::size_t src_w = static_cast<std::size_t>(src.Width());
  const std::size_t out_w = static_cast<std::size_t>(target.Width());
  for (int by = dest.y; by < dest.Bottom(); ++by) {
    const ScaleAxis::Taps ty = ay.Sample(by);
    std::uint32_t* orow = target.Data() + static_cast<std::size_t>(by) * out_w;
    for (int bx = dest.x; bx < dest.Right(); ++bx) {
      const ScaleAxis::Taps tx = ax.Sample(bx);
      double acc[3] = {0, 0, 0};
      double cov = 0;
      const int xs[2] = {tx.i0, tx.i1};
      const int ys[2] = {ty.i0, ty.i1};
      const double wxs[2] = {1 - tx.frac, tx.frac};
      const double wys[2] = {1 - ty.frac, ty.frac};
      for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
          double w = wxs[i] * wys[j];
          if (w <= 0) continue;
          std::uint32_t px =
              src.Data()[static_cast<std::size_t>(ys[j]) * src_w + static_cast<std::size_t>(xs[i])];
          double c = w * source.Coverage(xs[i], ys[j], px);
          cov += c;
          acc[0] += c * ((px >> 16) & 0xFF);
          acc[1] += c * ((px >> 8) & 0xFF);
          acc[2] += c * (px & 0xFF);
        }
      }
      std::uint32_t dst = orow[bx];
      double a = cov / 255.0;
      auto ch = [&](int k, int shift) {
        double d_c = static_cast<double>((dst >> shift) & 0xFF);
        double v = acc[k] / 255.0 + d_c * (1 - a);
        return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L)) << shift;
      };
      orow[bx] = kOpaque | ch(0, 16) | ch(1, 8) | ch(2, 0);
    }
  }
}

}  // namespace

void Graphics::DrawPicture(const Picture* picture, int x, int y) {
  if (!picture) return;
  DrawPicture(picture, x, y, picture->Width(), picture->Height(), 0, 0, picture->Width(),
              picture->Height());
}

void Graphics::DrawPicture(const Picture* picture, int x, int y, int width, int height,
                           int source_x, int source_y, int source_width, int source_height) {
  if (!picture || width <= 0 || height <= 0 || source_width <= 0 || source_height <= 0) return;
  const Picture* mask = picture->Mask();
  Source source{picture->Pixels(), mask ? &mask->Pixels() : nullptr, picture->Transparent == 1};
  // The part of the source rectangle that lies inside the picture.
  Rect s = ClipWide(source_x, source_y, source_width, source_height, source.pixels.Bounds());
  if (s.Empty()) return;
  Impl& im = *impl_;
  Rect d;
  if (width == source_width && height == source_height) {
    // Pixel for pixel: the part lands where it lies in the source rectangle.
    long long dx = static_cast<long long>(x) + s.x - source_x;
    long long dy = static_cast<long long>(y) + s.y - source_y;
    d = im.ToBuffer(dx, dy, s.w, s.h);
    if (d.Empty()) return;
    im.BeforeDirectAccess();
    // Buffer (bx, by) takes source (bx - shift_x, by - shift_y).
    long long shift_x = dx + im.origin.x - s.x, shift_y = dy + im.origin.y - s.y;
    CopyPictureExact(source, {static_cast<int>(d.x - shift_x), static_cast<int>(d.y - shift_y)},
                     im.target, d);
  } else {
    // Scaled: the destination covers the source rectangle; the part of it
    // that maps into the picture is drawn.
    const ScaleAxis ax{.start = x,
                       .origin = im.origin.x,
                       .source_start = source_x,
                       .factor = static_cast<double>(width) / source_width,
                       .first = s.x,
                       .last = s.Right() - 1};
    const ScaleAxis ay{.start = y,
                       .origin = im.origin.y,
                       .source_start = source_y,
                       .factor = static_cast<double>(height) / source_height,
                       .first = s.y,
                       .last = s.Bottom() - 1};
    long long l = ax.Edge(s.x), r = ax.Edge(s.Right());
    long long t = ay.Edge(s.y), b = ay.Edge(s.Bottom());
    d = im.ToBuffer(l, t, r - l, b - t);
    if (d.Empty()) return;
    im.BeforeDirectAccess();
    ScalePicture(source, ax, ay, im.target, d);
  }
  im.Changed(d);
}

int Graphics::TextHeight() {
  cairo_t* c = impl_->Cairo(ForeColor);
  impl_->SetFont(c, TextFont, Bold, Italic, TextSize);
  cairo_font_extents_t fe;
  cairo_font_extents(c, &fe);
  return static_cast<int>(std::lround(fe.ascent + fe.descent));
}

double Graphics::StringWidth(const std::string& text) {
  cairo_t* c = impl_->Cairo(ForeColor);
  impl_->SetFont(c, TextFont, Bold, Italic, TextSize);
  cairo_text_extents_t te;
  cairo_text_extents(c, SanitizeUtf8(text).c_str(), &te);
  return te.x_advance;
}

void Graphics::DrawString(const std::string& text, int x, int y, int /*wrap_width*/,
                          bool /*condense*/) {
  if (text.empty()) return;
  if (impl_->Clip().Empty() || !ShapeWithinLimits(x, y, 0, 0)) return;
  std::string utf8 = SanitizeUtf8(text);
  cairo_t* c = impl_->Cairo(ForeColor);
  impl_->SetFont(c, TextFont, Bold, Italic, TextSize);
  cairo_text_extents_t te;
  cairo_text_extents(c, utf8.c_str(), &te);
  cairo_move_to(c, x, y);
  cairo_show_text(c, utf8.c_str());
  cairo_new_path(c);
  long long l = static_cast<long long>(std::floor(x + std::min(0.0, te.x_bearing))) - 2;
  long long t = static_cast<long long>(std::floor(y + te.y_bearing)) - 2;
  long long w = static_cast<long long>(std::ceil(std::max(te.width, te.x_advance))) + 4;
  long long h = static_cast<long long>(std::ceil(te.height)) + 4;
  Rect changed = impl_->ToBuffer(l, t, w, h);
  if (Underline) {
    long long uw = static_cast<long long>(std::ceil(te.x_advance));
    Rect u = impl_->ToBuffer(x, static_cast<long long>(y) + 1, uw, 1);
    impl_->Fill(u, ForeColor);
    changed = changed.Union(u);
  }
  impl_->Changed(changed);
}

void Graphics::SetClip(const Rect& clip) {
  impl_->has_clip = true;
  impl_->clip = clip;
}

void Graphics::ResetClip() { impl_->has_clip = false; }

}  // namespace fw
