// A game/ file that includes a header of render/, a floor above it. Its
// floor's include path does not hold render/, so it must not build
// (tests/CMakeLists.txt, Floors.UpwardIncludeDoesNotBuild).
#include "render/terrain.h"
