// What a time attack adds to the picture: the ghost's figure, the running
// time in the HUD, the note about a ghost that cannot race, and the time
// and the best time under the result picture. Nothing is drawn outside a
// time attack.
#pragma once

#include <string>

namespace petrica {

struct Game;

// The ghost, translucent, where its run stands, through the player's
// camera: drawn before the player, who stays on top.
void draw_ghost(const Game& game);
// The running time under the stage label; while the intro banner runs, why
// the stage's ghost does not race, when it does not.
void draw_attack_hud(const Game& game);
// "タイム 0:17.43　ベスト 0:15.20" (or "新記録！") centred at y.
void draw_attack_result_line(const Game& game, int y);
// Why a damaged or stale ghost is not used, in the player's language; "" for any other.
std::string ghost_note(const Game& game, int ghost_state);

}  // namespace petrica
