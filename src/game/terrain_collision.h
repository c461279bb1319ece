#pragma once

namespace petrica {

struct Game;

// The player meets the tile grid: lands, bumps, is stopped by walls, hurt by
// hazards, sets off switches, item blocks and pipes; then the markers and
// the air gauge.
void collide_player_with_terrain(Game& game);

}  // namespace petrica
