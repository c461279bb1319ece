#include "game/load_stage.h"

#include <algorithm>

#include "game/game.h"
#include "platform/game_exit.h"
#include "stage/stage.h"

namespace petrica {
namespace {
constexpr const char* kStageLoadFailed = "ステージの読み込みに失敗しました。";
}

void load_stage(Game& game, int stage_index) {
  const StageEntry& row = stage_entry(stage_index);
  Stage& s = game.stage;
  s.stage_label = row.label;
  s.stage_title = row.title;
  s.background = row.background;
  s.zone_background = row.background;
  s.stage_effect = static_cast<int>(row.effect);
  if (stage_index >= 1 && stage_index <= kStageCount) s.stage_world = row.world;

  const std::string path = stage_map_path(game.difficulty, stage_index);
  // The game's own line, then the file and the reason (from the reader or
  // the map's own checks).
  std::string why;
  const auto file = game.platform.read_file(path, &why);
  if (!file || !read_map(game.map, *file, &why)) {
    fatal_error(std::string(kStageLoadFailed) + "\n" + shown_path(path) + ": " + why + "\n" + kReinstallHint);
  }
  place_objects(game);
}

}  // namespace petrica
