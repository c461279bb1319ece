// Playing the game's sounds as the options allow.
#pragma once

#include "assets/asset_catalogue.h"

namespace petrica {

struct Game;

// Plays a sound effect once from its start when sound effects are on.
void play_se(Game& game, Sound s);
// Plays a music track looped from its start when music is on.
void play_music(Game& game, Sound s);
void stop_sound(Game& game, Sound s);
// Hands the player's music and effects levels to the platform.
void apply_sound_levels(Game& game);

}  // namespace petrica
