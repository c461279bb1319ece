// black.png: the plain black picture the fades lay over the scene.
#include "style.h"

std::vector<art::Sheet> art::sheets() {
  return {{"black.png", 640, 480, [](cairo_t* cr) { scenery::rect(cr, 0, 0, 640, 480, 0x000000); }}};
}
