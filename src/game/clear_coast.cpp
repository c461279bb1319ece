/*
 * Scales the run speed once per call: 8 becomes 7.8, then 7.605.
 */
#include "game/clear_coast.h"

#include "game/game.h"

namespace petrica {
namespace {

constexpr float kCoastDamping = 0.975f;

}  // namespace

void coast_after_clear(Game& game) { game.player.speed_x *= kCoastDamping; }

}  // namespace petrica
