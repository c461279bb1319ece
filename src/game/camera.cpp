#include "game/camera.h"

#include "game/game.h"
#include "game/gates.h"
#include "rules/sizes.h"

namespace petrica {
namespace {
constexpr float kCentreX = 304;     // px: a 32-px body in the middle of 640
constexpr float kCentreY = 240;     // px
constexpr float kLeadX = 8;         // frames of horizontal speed to look ahead
constexpr float kLeadY = 6;         // frames of vertical speed to look ahead
constexpr float kFollowRate = 0.095f;
}  // namespace

void centre_camera_on_player(Game& game) {
  game.camera.offset_x = kCentreX - game.player.x;
  game.camera.offset_y = kCentreY - game.player.y;
}

void update_camera(Game& game) {
  Camera& c = game.camera;
  const Player& p = game.player;
  if (!is_paused(game.flow) && c.camera_follow == 1) {
    const float lead_x = p.speed_x * kLeadX;
    const float lead_y = p.speed_y * kLeadY;
    c.offset_x -= (p.x - kCentreX + c.offset_x + lead_x) * kFollowRate;
    c.offset_y -= (p.y - kCentreY + c.offset_y + lead_y) * kFollowRate;
  }
  const float map_w = static_cast<float>(game.map.width * 32);
  const float map_h = static_cast<float>(game.map.height * 32);
  if (c.offset_x > 0) c.offset_x = 0;
  if (c.offset_x < kScreenW - map_w) c.offset_x = kScreenW - map_w;
  if (c.offset_y > 0) c.offset_y = 0;
  if (c.offset_y < kScreenH - map_h) c.offset_y = kScreenH - map_h;
}

}  // namespace petrica
