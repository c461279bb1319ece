// Paints every sheet of one art program: art_<name> OUTPUT_DIR
#include <cstdio>
#include <string>

#include "canvas.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  // The first failure ends the run, and sheets already written stay. OUTPUT_DIR must exist, as
  // cairo does not create folders.
  for (const art::Sheet& s : art::sheets()) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, s.width, s.height);
    cairo_t* cr = cairo_create(surface);
    s.paint(cr);
    cairo_destroy(cr);
    // Pending drawing must reach the pixels before they are saved.
    cairo_surface_flush(surface);
    const std::string path = dir + "/" + s.file;
    // A surface that could not be created carries its error to this call, so one test covers both.
    const cairo_status_t st = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (st != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "%s: cannot write %s: %s\n", argv[0], path.c_str(),
                   cairo_status_to_string(st));
      return 1;
    }
  }
  return 0;
}
