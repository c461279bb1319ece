/*
 * Gives the bosses their common steps. A dormant boss asks for the wake test and starts the music
 * once it passes; later frames collect fireball hits, count the flash down and set the blend
 * before the body is drawn. The flash state stays in the caller's record and comes in by
 * reference, while fireballs are used up in the shared game state.
 */
#include "game/bosses/boss_common.h"

#include <cmath>

#include "game/screen_position.h"
#include "game/sounds.h"
#include "rules/contact_boxes.h"

namespace petrica {
namespace {
constexpr int kFlashBlend = 127;
}  // namespace

bool boss_wakes(const Game& game, float x, float y, float w, float h) {
  if (!time_runs(game)) return false;
  const Player& p = game.player;
  return boxes::boss_wakes(x, y, w, h, p.x, p.y);
}

void start_boss_music(Game& game) {
  if (game.options.music_on != 1) return;
  for (Sound s : {Sound::stage1, Sound::stage2, Sound::stage3, Sound::stage4}) stop_sound(game, s);
  play_music(game, Sound::boss);
}

void play_boss_throw_sound(Game& game) {
  if (game.options.se_on == 1) game.platform.play_sound(game.assets.hammer_sound_2, PlayType::background);
}

int take_fireballs(Game& game, float x1, float x2, float y1, float y2) {
  int hits = 0;
  for (Fireball& f : game.fireballs.slots) {
    if (f.fireball_active != 1) continue;
    if (x1 < f.fireball_x && f.fireball_x < x2 && y1 < f.fireball_y && f.fireball_y < y2) {
      // Freeing the slot here keeps a later call in the same frame from counting this fireball
      // again.
      f.fireball_active = 0;
      ++hits;
    }
  }
  return hits;
}

void count_down_flash(Game& game, int& flash, int& flash_timer) {
  if (flash != 1 || !time_runs(game)) return;
  if (--flash_timer <= 0) {
    flash_timer = 0;
    flash = 0;
  }
}

void set_flash_blend(Game& game, int flash, int flash_timer) {
  // A timer of 119 or 118 draws plain, 117 and 116 inverted. The other branch resets the blend, so
  // an earlier inversion does not carry over.
  if (flash == 1 && flash_timer % 4 <= 1) {
    game.platform.set_blend(BlendMode::inverse, kFlashBlend);
  } else {
    game.platform.set_blend(BlendMode::none, 0);
  }
}

void draw_boss_part(Game& game, float world_x, float world_y, int src_x, int src_y, int w, int h,
                    Texture texture) {
  const ScreenPoint s = screen_position(game, world_x, world_y);
  game.platform.draw_image_part(s.x, s.y, src_x, src_y, w, h, game.assets.tex(texture), true, false);
}

void draw_boss_spinning(Game& game, float world_x, float world_y, double scale, double angle, int image) {
  const ScreenPoint s = screen_position(game, world_x, world_y);
  game.platform.draw_image_rotated(s.x, s.y, scale, angle, image, true, false);
}

}  // namespace petrica
