// Knopf: the face, caption and icon of the drawn button, and its mouse looks.
#include "widgets/knopf.h"

#include <algorithm>
#include <cstdint>

#include "resources/pictures.h"
#include "widgets/int32.h"

namespace quarrix {

namespace {

constexpr fw::Color kBlack = 0x000000;
constexpr fw::Color kWhite = 0xFFFFFF;
constexpr fw::Color kOutlineGrey = 0x4C4C4C;
constexpr fw::Color kHoverColor = 0x00FF00;
constexpr fw::Color kPressedColor = 0xFF0000;

// Int32 sum or difference, held to the Int32 range instead of overflowing.
std::int32_t Clamped(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

// The rounded rectangle of the button's shape: all four corners rounded when
// links equals rechts, otherwise reaching Radius past the square side.
struct Shape {
  std::int32_t x, y, w, h, arc;
};

Shape ShapeOf(std::int32_t w, std::int32_t h, std::int32_t r, bool links, bool rechts) {
  if (links == rechts) return {0, 0, w, h, r};
  const std::int32_t wide = Clamped(std::int64_t{w} + r);
  if (links) return {0, 0, wide, h, r};
  return {Clamped(-std::int64_t{r}), 0, wide, h, r};
}

void FillShape(fw::Graphics& g, const Shape& s) {
  g.FillRoundRect(s.x, s.y, s.w, s.h, s.arc, s.arc);
}

fw::Picture& NewLayer(std::shared_ptr<fw::Picture>& holder, std::int32_t w, std::int32_t h) {
  holder = fw::NewPicture(w, h, 32);
  return fw::NotNil(holder, "new picture");
}

// Everything of the button's a face depends on, besides m1.
struct FaceLook {
  std::int32_t w, h, radius;
  bool links, rechts;
  fw::Color farbe, back;  // back: the window's colour
  bool operator==(const FaceLook&) const = default;
};

// The face: the shape in white on the window's colour, Farbe laid over it
// through `mask` (m1 at the face's size: black shows Farbe, white leaves the
// white), and a black outline.
std::shared_ptr<fw::Picture> BuildFace(const FaceLook& look, const fw::Picture& mask) {
  const std::int32_t w = look.w;
  const std::int32_t h = look.h;
  const Shape shape = ShapeOf(w, h, look.radius, look.links, look.rechts);

  std::shared_ptr<fw::Picture> colour;
  fw::Graphics& cg = NewLayer(colour, w, h).Graphics();
  cg.ForeColor = look.back;
  cg.FillRect(0, 0, w, h);
  cg.ForeColor = look.farbe;
  FillShape(cg, shape);
  fw::NotNil(colour->Mask(true), "mask of the face").Graphics().DrawPicture(&mask, 0, 0);

  std::shared_ptr<fw::Picture> base;
  fw::Graphics& bg = NewLayer(base, w, h).Graphics();
  bg.ForeColor = look.back;
  bg.FillRect(0, 0, w, h);
  bg.ForeColor = kWhite;
  FillShape(bg, shape);
  bg.DrawPicture(colour, 0, 0);
  bg.ForeColor = kBlack;
  bg.DrawRoundRect(shape.x, shape.y, shape.w, shape.h, shape.arc, shape.arc);
  if (look.links != look.rechts) {
    const std::int32_t edge = look.links ? Clamped(std::int64_t{w} - 1) : 0;
    bg.DrawLine(edge, 0, edge, h);
  }
  return base;
}

}  // namespace

fw::Point CaptionPosition(std::int32_t w, std::int32_t h, std::int32_t text_height,
                          double text_width) {
  const std::int32_t x = TruncToInt32((static_cast<double>(w) - text_width) / 2.0);
  const std::int32_t y = TruncToInt32(h / 2.0 + text_height / 3.0);
  return {std::clamp(x, INT32_MIN + 1, INT32_MAX - 1), std::clamp(y, INT32_MIN + 1, INT32_MAX - 1)};
}

void Knopf::Event_MouseDrag(std::int32_t, std::int32_t) {}
void Knopf::Event_MouseMove(std::int32_t, std::int32_t) {}
void Knopf::Event_LostFocus() {}
bool Knopf::Event_KeyDown(const std::string&) { return false; }
void Knopf::Event_GotFocus() {}
void Knopf::Event_EnableMenuItems() {}
void Knopf::Event_DropObject(fw::DragItem*, std::int32_t) {}
void Knopf::Event_Close() {}

// Release: a fresh face with the caption in green (no icon), then Action,
// wherever the pointer is now.
void Knopf::Event_MouseUp(std::int32_t, std::int32_t) {
  fw::Graphics& g = Graphics();
  std::shared_ptr<fw::Picture> face = hintergrund();
  g.DrawPicture(&fw::NotNil(face, "face picture of " + Name), 0, 0);
  textbau(kHoverColor);
  RaiseEvent(Action, *this);
}

// Press: the shape in black with the caption in red; the release comes back
// here. Raises nothing.
bool Knopf::Event_MouseDown(std::int32_t, std::int32_t) {
  fw::Graphics& g = Graphics();
  g.ForeColor = kBlack;
  FillShape(g, ShapeOf(Width, Height, Radius, links, rechts));
  textbau(kPressedColor);
  return true;
}

void Knopf::Event_MouseExit() {
  Refresh(true);
  RaiseEvent(ex, *this);
}

// Hover: only the caption again, in green, over whatever shows.
void Knopf::Event_MouseEnter() {
  textbau(kHoverColor);
  RaiseEvent(enter, *this);
}

void Knopf::Event_Open() {}

// The normal look goes on the control's own surface; the one passed in is not
// used, so every paint gives the same picture.
void Knopf::Event_Paint(fw::Graphics&) {
  fw::Graphics& g = Graphics();
  std::shared_ptr<fw::Picture> face = hintergrund();
  g.DrawPicture(&fw::NotNil(face, "face picture of " + Name), 0, 0);
  textbau(Textfarbe);
  iconbau(Textfarbe);
}

// The face is the same picture for the same inputs, so the last one built is
// kept with everything it was built from: the size, the shape, Farbe, the
// window's colour and m1 (the picture itself and its version). m1 scaled to
// the size, the slow part, is kept on its own for a face of a new colour. A
// picture drawn into since it was kept is built again.
struct Knopf::FaceCache {
  struct MaskInputs {
    const fw::Picture* m1;
    unsigned long long m1_version;
    int m1_transparent;
    const fw::Picture* m1_mask;
    std::int32_t w, h;
    bool operator==(const MaskInputs&) const = default;
  };

  std::shared_ptr<fw::Picture> m1;  // held so that its address keeps naming it
  MaskInputs mask_inputs{};
  std::shared_ptr<fw::Picture> mask_owner;  // m1 scaled, as the mask of this picture
  unsigned long long mask_version = 0;
  FaceLook face_inputs{};
  std::shared_ptr<fw::Picture> face;
  unsigned long long face_version = 0;
};

Knopf::Knopf() = default;
Knopf::~Knopf() = default;

// The face (see BuildFace), built again only when one of its inputs changed.
std::shared_ptr<fw::Picture> Knopf::hintergrund() {
  const std::int32_t w = Width;
  const std::int32_t h = Height;
  const fw::Color back = fw::NotNil(Window(), "window of " + Name).BackColor;
  std::shared_ptr<fw::Picture> grey = ::m1();
  const fw::Picture& m1_picture = fw::NotNil(grey, "picture m1");
  if (!face_cache_) face_cache_ = std::make_unique<FaceCache>();
  FaceCache& cache = *face_cache_;

  const FaceCache::MaskInputs mask_inputs{
      grey.get(), m1_picture.Version(), m1_picture.Transparent, m1_picture.Mask(), w, h};
  bool new_mask = false;
  if (!cache.mask_owner || !(cache.mask_inputs == mask_inputs) ||
      cache.mask_owner->Mask()->Version() != cache.mask_version) {
    // A fresh mask, black, with m1 drawn over it at the face's size.
    fw::Picture& scaled =
        fw::NotNil(NewLayer(cache.mask_owner, w, h).Mask(true), "mask of the face");
    scaled.Graphics().DrawPicture(grey, 0, 0, w, h, 0, 0, m1_picture.Width(), m1_picture.Height());
    cache.m1 = grey;
    cache.mask_inputs = mask_inputs;
    cache.mask_version = scaled.Version();
    new_mask = true;
  }
  const FaceLook face_inputs{w, h, Radius, links, rechts, Farbe, back};
  if (new_mask || !cache.face || !(cache.face_inputs == face_inputs) ||
      cache.face->Version() != cache.face_version) {
    cache.face = BuildFace(face_inputs, *cache.mask_owner->Mask());
    cache.face_inputs = face_inputs;
    cache.face_version = cache.face->Version();
  }
  return cache.face;
}

// The caption, centred, after its six-copy dark outline when Textschatten is
// set. Text settings go on the control's surface and stay there.
void Knopf::textbau(fw::Color c) {
  fw::Graphics& g = Graphics();
  g.Bold = Bold;
  g.Italic = Italic;
  g.TextSize = Size;
  const fw::Point at = CaptionPosition(Width, Height, g.TextHeight(), g.StringWidth(Text));
  const int x = at.x;
  const int y = at.y;
  if (Textschatten) {
    g.ForeColor = kOutlineGrey;
    const fw::Point copies[] = {{x - 1, y},     {x - 1, y - 1}, {x, y - 1},
                                {x + 1, y + 1}, {x, y + 1},     {x + 1, y}};
    for (const fw::Point& p : copies) g.DrawString(Text, p.x, p.y, 0, false);
  }
  g.ForeColor = c;
  g.DrawString(Text, x, y, 0, false);
}

// The backdrop, centred, as the icon; without a backdrop nothing changes.
void Knopf::iconbau(fw::Color) {
  if (!Backdrop()) return;
  icon = Backdrop();
  const fw::Picture& picture = fw::NotNil(icon, "icon of " + Name);
  const std::int32_t x =
      TruncToInt32(static_cast<double>(Clamped(std::int64_t{Width} - picture.Width())) / 2.0);
  const std::int32_t y =
      TruncToInt32(static_cast<double>(Clamped(std::int64_t{Height} - picture.Height())) / 2.0);
  Graphics().DrawPicture(icon, x, y);
}

}  // namespace quarrix
