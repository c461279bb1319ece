#include "game/load_stage.h"

#include <algorithm>

#include "game/game.h"
#include "platform/game_exit.h"
#include "stage/stage.h"

namespace petrica {
namespace {
constexpr const char* kStageLoadFailed = "ステージの読み込みに失敗しました。";
}

namespace {

// A pack's stage: its own texts, settings and map bytes.
void load_pack_stage(Game& game) {
  const PackStagePlay& pack = game.pack_stage;
  Stage& s = game.stage;
  s.stage_label = pack.label.c_str();
  s.stage_title = pack.title.c_str();
  s.background = pack.background;
  s.zone_background = pack.background;
  s.stage_effect = static_cast<int>(pack.effect);
  s.stage_world = pack.world;
  std::string why;
  if (!read_map(game.map, pack.map, &why)) {
    std::string message = kStageLoadFailed;  // built by appending: GCC 12 warns falsely on a chain of +
    message.append("\n").append(pack.label).append(": ").append(why);
    fatal_error(message);
  }
  place_objects(game);
}

}  // namespace

void load_stage(Game& game, int stage_index) {
  if (game.pack_stage.on == 1 && stage_index >= 1) {
    load_pack_stage(game);
    return;
  }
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
