// x11_cursor: prints the pointer's current look as "WIDTHxHEIGHT VISIBLE",
// VISIBLE being the number of the cursor image's pixels that are not fully
// transparent (0 for a blank cursor). The end-to-end tests use it to see
// whether the pointer is hidden over the playing field.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "x11_cursor: cannot open the display\n");
    return 1;
  }
  int event_base = 0;
  int error_base = 0;
  if (!XFixesQueryExtension(display, &event_base, &error_base)) {
    std::fprintf(stderr, "x11_cursor: the display has no XFIXES extension\n");
    XCloseDisplay(display);
    return 1;
  }
  XFixesCursorImage* image = XFixesGetCursorImage(display);
  if (!image) {
    std::fprintf(stderr, "x11_cursor: no cursor image\n");
    XCloseDisplay(display);
    return 1;
  }
  long visible = 0;
  const long count = static_cast<long>(image->width) * image->height;
  for (long i = 0; i < count; ++i) {
    if ((image->pixels[i] >> 24) & 0xff) ++visible;
  }
  std::printf("%ux%u %ld\n", image->width, image->height, visible);
  XFree(image);
  XCloseDisplay(display);
  return 0;
}
