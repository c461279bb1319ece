// What the HUD's gauges show, stepped once a play frame just before the HUD
// is drawn (render/hud.h draws them and changes nothing).
#pragma once

namespace petrica {

struct Game;

// The hit points are held to what the hearts can show (0..20, stored back);
// during a boss fight each present boss's hit points are held at 0 or more
// and its bar's shown value moves a step towards them.
void step_hud_gauges(Game& game);

}  // namespace petrica
