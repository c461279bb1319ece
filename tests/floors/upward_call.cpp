// A game/ file that calls a drawing pass of render/, a floor above it,
// declared by hand instead of included. It builds; the floor's link check
// must refuse it (tests/CMakeLists.txt, Floors.UpwardCallDoesNotLink).
namespace petrica {

struct Game;
void draw_terrain(const Game& game);

void step_that_draws(const Game& game) { draw_terrain(game); }

}  // namespace petrica
