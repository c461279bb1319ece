// The passes of one frame, in the order each loop runs them; this order is
// also the drawing order. The drawing passes of render/ change nothing: what
// they show is moved by a step run right before them (blow_wind before
// draw_background, step_hud_gauges before draw_play_hud).
#pragma once

#include "app/stage_overlays.h"

namespace petrica {

struct Game;

// The player's pass: its first half, the pipe warp between its fades when
// one is due (the fades run whole scene frames), then the rest.
void update_player(Game& game);
// The HUD pass: the play display with a time attack's line on top, or on
// the title screen the title menus (their input, then their drawing).
void update_and_draw_hud(Game& game);
// One title-demo frame; false when the demo's own stage ended in it (that
// frame is not presented).
bool run_title_demo_frame(Game& game);
// One play frame after the exit checks; a stage exit leaves before the present.
StageExit run_play_frame(Game& game);
// The goal flag at the camera offset, whole pixels or fractional by quality.
void draw_goal_flag(const Game& game, bool whole_pixels);
// The player's body as the fades draw it: plain or fire row only.
void draw_player_figure(const Game& game);
// The goal check: the player's body inside the goal box clears the stage.
void check_goal(Game& game);
// A beaten boss clears the stage.
void check_bosses_beaten(Game& game);

}  // namespace petrica
