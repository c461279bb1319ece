// What the four bosses share: waking, the boss music, fireball hits, the hit
// flash and drawing at a world position.
#pragma once

#include "game/game.h"
#include "game/gates.h"

namespace petrica {


// The wake test: the player within w across and h up or down of the point
// (x + 48, y + 48), tested only while running.
bool boss_wakes(const Game& game, float x, float y, float w, float h);

// On waking: the boss music replaces the world's music when music is on.
void start_boss_music(Game& game);

// The second hammer sound, for hammers, volleys and orbs.
void play_boss_throw_sound(Game& game);

// Uses up every fireball strictly inside the box and returns how many.
int take_fireballs(Game& game, float x1, float x2, float y1, float y2);

// The stomp flash: 120 frames during which the boss blinks and neither
// hurts nor can be stomped.
inline constexpr int kFlashFrames = 120;
// Counts the flash down while running; it ends at 0.
void count_down_flash(Game& game, int& flash, int& flash_timer);
// The inverted blend on two frames out of four while flashing, none otherwise.
void set_flash_blend(Game& game, int flash, int flash_timer);

// A rectangle of a texture with its top-left at a world position.
void draw_boss_part(Game& game, float world_x, float world_y, int src_x, int src_y, int w, int h,
                    Texture texture);
// A picture centred on a world position, scaled and rotated.
void draw_boss_spinning(Game& game, float world_x, float world_y, double scale, double angle, int image);

}  // namespace petrica
