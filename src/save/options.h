// The four options of the title menu, kept in the save file.
#pragma once

namespace petrica {

struct Options {
  int music_on = 0;
  int se_on = 0;
  int show_fps = 0;
  int high_quality = 0;
};

}  // namespace petrica
