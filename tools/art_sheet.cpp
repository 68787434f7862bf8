// art_sheet <artdir> <out.png>: a contact sheet of the game's eleven pictures,
// for looking at the art. On the left a mock-up of the full window put together
// with the framework's own drawing (keyed sprites, masked button face, framed
// bricks); on the right every picture on its own on a neutral grey, large ones
// scaled down, with its name and size.
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/backends/decoder/sdl_image_decoder.h"
#include "framework/folder_item.h"
#include "framework/graphics.h"
#include "framework/picture.h"
#include "framework/picture_decoder.h"

namespace {

using fw::Picture;

// `name` is the file name up to its first dot; MockUp's lookups match on it.
struct Loaded {
  std::string name;
  std::shared_ptr<Picture> picture;
};

// The drawn button's face: colour layer through the m1 mask over a white shape.
std::shared_ptr<Picture> ButtonFace(const Picture& m1, int w, int h, int radius, fw::Color back,
                                    fw::Color colour) {
  // Fills the layer with `back` and a `colour` round rect, then draws m1, scaled to w×h, into the
  // layer's mask, so m1 decides where the colour shows over the white base. A black outline
  // follows. A radius of 0 gives the square digit buttons.
  auto layer = fw::NewPicture(w, h, 32);
  layer->Graphics().ForeColor = back;
  layer->Graphics().FillRect(0, 0, w, h);
  layer->Graphics().ForeColor = colour;
  layer->Graphics().FillRoundRect(0, 0, w, h, radius, radius);
  layer->Mask(true)->Graphics().DrawPicture(&m1, 0, 0, w, h, 0, 0, m1.Width(), m1.Height());
  auto base = fw::NewPicture(w, h, 32);
  fw::Graphics& g = base->Graphics();
  g.ForeColor = back;
  g.FillRect(0, 0, w, h);
  g.ForeColor = 0xFFFFFF;
  g.FillRoundRect(0, 0, w, h, radius, radius);
  g.DrawPicture(layer, 0, 0);
  g.ForeColor = 0x000000;
  g.DrawRoundRect(0, 0, w, h, radius, radius);
  return base;
}

// Centres `text` in the w×h box: tx = x + (w − width) / 2, and the baseline sits a third of the
// text height below the box's middle. The six offset draws in dark grey make an outline, and the
// white text goes on top. For example, "NEU" in the 100-wide box at 761 starts at 761 + (100 −
// width) / 2.
void Caption(fw::Graphics& g, const std::string& text, int x, int y, int w, int h, double size) {
  g.Bold = true;
  g.TextSize = size;
  int tx = static_cast<int>((w - g.StringWidth(text)) / 2) + x;
  int ty = static_cast<int>(h / 2.0 + g.TextHeight() / 3.0) + y;
  g.ForeColor = 0x4C4C4C;
  const int dx[] = {-1, -1, 0, 1, 0, 1}, dy[] = {0, -1, -1, 1, 1, 0};
  for (int i = 0; i < 6; ++i) g.DrawString(text, tx + dx[i], ty + dy[i]);
  g.ForeColor = 0xFFFFFF;
  g.DrawString(text, tx, ty);
}

// Draws the brick unscaled at the tile's origin, then a one-pixel brown frame round the 100×30
// tile.
std::shared_ptr<Picture> Framed(const Picture& brick) {
  auto tile = fw::NewPicture(100, 30, 32);
  tile->Graphics().DrawPicture(&brick, 0, 0);
  tile->Graphics().ForeColor = 0x663300;
  tile->Graphics().DrawRect(0, 0, 100, 30);
  return tile;
}

// The full window as the game shows it in play, level 2.
void MockUp(fw::Graphics& g, const std::vector<Loaded>& p) {
  // Returns nullptr for a name not loaded. The brick, legend and m1 draws check for it; the others
  // pass the result straight on.
  auto pic = [&](const char* name) -> const Picture* {
    for (const Loaded& l : p) {
      if (l.name == name) return l.picture.get();
    }
    return nullptr;
  };
  g.DrawPicture(pic("Hintergrund2"), 0, 0);
  // The field frame: bevelled brown border round a dark fill.
  g.ForeColor = 0x432100;
  // The 620×920 fill at (10,10) is the 600×900 field at (20,20) plus a 10-pixel border. The seven
  // lines per side, i = 0…6, bevel it dark on top and left and light on bottom and right.
  g.FillRect(10, 10, 620, 920);
  for (int i = 0; i < 7; ++i) {
    g.ForeColor = 0x663300;
    g.DrawLine(10 + i, 10 + i, 629 - i, 10 + i);
    g.DrawLine(10 + i, 10 + i, 10 + i, 929 - i);
    g.ForeColor = 0x996633;
    g.DrawLine(10 + i, 929 - i, 629 - i, 929 - i);
    g.DrawLine(629 - i, 10 + i, 629 - i, 929 - i);
  }
  // The field image: background, 25 framed bricks, two obstacles, paddle, ball.
  auto field = fw::NewPicture(600, 900, 32);
  fw::Graphics& f = field->Graphics();
  f.DrawPicture(pic("hintergrund"), 0, 0);
  const char* rows[] = {"r1", "g1", "b1", "e1", "l1"};
  const int row_y[] = {40, 75, 110, 145, 180};
  for (int r = 0; r < 5; ++r) {
    const Picture* brick = pic(rows[r]);
    if (!brick) continue;
    auto tile = Framed(*brick);
    // Rows 1 and 3 start at 61 and the others at 9, which staggers the rows. The step of 107 is a
    // 100-wide tile plus a 7-pixel gap, so row 0 covers 9…536.
    int x0 = (r == 1 || r == 3) ? 61 : 9;
    for (int i = 0; i < 5; ++i) f.DrawPicture(tile, x0 + 107 * i, row_y[r]);
  }
  f.DrawPicture(pic("hinternis"), 100, 400);
  f.DrawPicture(pic("hinternis"), 400, 400);
  f.DrawPicture(pic("maus2"), 240, 850);
  f.DrawPicture(pic("ball2"), 310, 620);
  // The finished field is placed at (20,20), inside the bevelled frame.
  g.DrawPicture(field, 20, 20);

  // The side panel: legend, score digits, reserve balls, NEU.
  const int legend_y[] = {71, 113, 155, 200, 243};
  const char* points[] = {"20", "15", "10", "5", "1"};
  const char* legend[] = {"r1", "g1", "b1", "e1", "l1"};
  g.ForeColor = 0x663300;
  g.Bold = false;
  g.TextSize = 0;
  g.DrawString("Punkte", 684, 60);
  for (int i = 0; i < 5; ++i) {
    if (const Picture* b = pic(legend[i])) g.DrawPicture(Framed(*b), 685, legend_y[i]);
    g.ForeColor = 0x191919;
    g.TextSize = 20;
    g.DrawString(points[i], 805, legend_y[i] + 22);
  }
  g.ForeColor = 0x8A6A4A;
  g.DrawRect(669, 35, 182, 254);
  g.DrawRect(672, 320, 179, 100);
  g.DrawRect(676, 449, 173, 67);
  const Picture* m1 = pic("m1");
  if (m1) {
    const char* digits = "0120";
    for (int i = 0; i < 4; ++i) {
      // The four digit faces of "0120" are 30 wide, side by side at x = 701, 731, 761 and 791.
      auto face = ButtonFace(*m1, 30, 60, 0, 0x804000, 0x663300);
      g.DrawPicture(face, 701 + 30 * i, 340);
      Caption(g, std::string(1, digits[i]), 701 + 30 * i, 340, 30, 60, 24);
    }
    auto neu = ButtonFace(*m1, 100, 40, 10, 0x804000, 0x663300);
    g.DrawPicture(neu, 761, 866);
    Caption(g, "NEU", 761, 866, 100, 40, 24);
  }
  const int noch_x[] = {687, 727, 768, 807};
  for (int x : noch_x) g.DrawPicture(pic("ball2"), x, 469);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: art_sheet <artdir> <out.png>\n");
    return 2;
  }
  fw::SetPictureDecoder(fw::DecodeWithSdlImage);
  const char* names[] = {
      "ball2.bmp", "hintergrund.jpg", "Hintergrund2.jpg", "hinternis.bmp", "m1",    "maus2.bmp",
      "b1.bmp",    "e1.bmp",          "g1.bmp",           "l1.bmp",        "r1.bmp"};
  // Runs parallel to `names`: only ball2, hinternis and maus2 get Transparent = 1.
  const bool keyed[] = {true, false, false, true, false, true, false, false, false, false, false};
  fw::FolderItem dir{std::filesystem::path(argv[1])};
  std::vector<Loaded> pictures;
  // Stops at the first picture that is missing or cannot be opened, with exit status 1.
  for (int i = 0; i < 11; ++i) {
    auto item = dir.Child(names[i]);
    auto picture = item ? item->OpenAsPicture() : nullptr;
    if (!picture) {
      std::fprintf(stderr, "art_sheet: cannot open %s\n", names[i]);
      return 1;
    }
    if (keyed[i]) picture->Transparent = 1;
    std::string name = names[i];
    // "m1" has no dot, so find returns npos and substr keeps the whole name.
    pictures.push_back({name.substr(0, name.find('.')), picture});
  }

  // The 900×940 mock-up goes at (10,10); the single pictures and zooms use the column from x =
  // 930.
  const int sheet_w = 1240, sheet_h = 960;
  auto sheet = fw::NewPicture(sheet_w, sheet_h, 32);
  fw::Graphics& g = sheet->Graphics();
  g.ForeColor = 0x7F7F7F;
  g.FillRect(0, 0, sheet_w, sheet_h);
  {
    auto window = fw::NewPicture(900, 940, 32);
    MockUp(window->Graphics(), pictures);
    g.DrawPicture(window, 10, 10);
  }

  // Each picture on its own, unkeyed, so its white background shows too.
  struct Slot {
    int x, y, w, h;
  };
  // The slots follow the order of `names`. Each picture is drawn from its full size scaled into
  // the slot's w×h, and its caption goes 3 pixels above the slot.
  const Slot slots[] = {{930, 30, 30, 30},    {930, 90, 150, 225},  {1090, 90, 141, 148},
                        {930, 350, 100, 25},  {1090, 260, 64, 64},  {1090, 350, 100, 25},
                        {930, 420, 100, 30},  {1090, 420, 100, 30}, {930, 480, 100, 30},
                        {1090, 480, 100, 30}, {930, 540, 100, 30}};
  for (int i = 0; i < 11; ++i) {
    const Picture& p = *pictures[i].picture;
    const Slot& s = slots[i];
    // Clears the key only for this draw and restores it, so the zoom section below still draws the
    // sprites keyed.
    int saved = p.Transparent;
    pictures[i].picture->Transparent = 0;
    g.DrawPicture(&p, s.x, s.y, s.w, s.h, 0, 0, p.Width(), p.Height());
    pictures[i].picture->Transparent = saved;
    g.ForeColor = 0x000000;
    g.Bold = false;
    g.TextSize = 11;
    g.DrawString(
        pictures[i].name + " " + std::to_string(p.Width()) + "x" + std::to_string(p.Height()), s.x,
        s.y - 3);
  }
  // The sprites keyed over the field, enlarged three times pixel by pixel, to
  // judge their edges.
  auto zoom = fw::NewPicture(100, 30, 32);
  int zy = 600;
  for (const char* sprite : {"ball2", "maus2", "hinternis"}) {
    for (const Loaded& l : pictures) {
      if (l.name != sprite) continue;
      // pictures[1] is "hintergrund" by the order of `names`. Its 100×30 area at (200,500) backs
      // each sprite, which overwrites the previous sprite in the reused zoom picture. Each zoom
      // pixel is copied to a 3×3 block: x/3 and y/3 map 300×90 onto 100×30. The rows land at y =
      // 600, 700 and 800.
      zoom->Graphics().DrawPicture(pictures[1].picture, 0, 0, 100, 30, 200, 500, 100, 30);
      zoom->Graphics().DrawPicture(l.picture, 0, 0);
      for (int y = 0; y < 90; ++y) {
        for (int x = 0; x < 300; ++x) {
          sheet->Pixels().Set(930 + x, zy + y, zoom->Pixels().At(x / 3, y / 3));
        }
      }
      zy += 100;
    }
  }
  sheet->Touch();

  // Wraps the sheet's pixels as an ARGB32 surface, four bytes per pixel with rows packed (stride
  // sheet_w × 4), and writes the PNG from that buffer.
  cairo_surface_t* out =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(sheet->Pixels().Data()),
                                          CAIRO_FORMAT_ARGB32, sheet_w, sheet_h, sheet_w * 4);
  cairo_status_t status = cairo_surface_write_to_png(out, argv[2]);
  cairo_surface_destroy(out);
  // The exit statuses are 2 for wrong arguments, 1 for an unreadable picture or an unwritable PNG,
  // and 0 otherwise.
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "art_sheet: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
