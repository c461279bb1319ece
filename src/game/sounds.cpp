/*
 * Passes sounds to the platform, with the options deciding whether one starts.
 */
#include "game/sounds.h"

#include "game/game.h"

namespace petrica {

void play_se(Game& game, Sound s) {
  if (game.options.se_on == 1) game.platform.play_sound(game.assets.snd(s), PlayType::background);
}

void play_music(Game& game, Sound s) {
  if (game.options.music_on == 1) game.platform.play_sound(game.assets.snd(s), PlayType::loop);
}

// Does not look at the options, so a track can still be stopped after music is turned off.
void stop_sound(Game& game, Sound s) { game.platform.stop_sound(game.assets.snd(s)); }

void apply_sound_levels(Game& game) {
  game.platform.set_sound_levels(game.settings.music_volume, game.settings.effects_volume);
}

}  // namespace petrica
