#include "app/stage_records.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include "app/app_records.h"
#include "game/game.h"
#include "game/gates.h"
#include "platform/small_files.h"
#include "frontend/attack_view.h"
#include "render/text.h"

namespace petrica {
namespace {

constexpr int kFirstRecordedStage = 1;  // the test stage and the demo are not recorded
constexpr int kLastRecordedStage = 20;
constexpr int kClearLineY = 284;        // px below the top of the result picture: under its ribbon
constexpr Color kClearLineColour{255, 255, 255};

}  // namespace

void keep_records(Game& game) {
  if (game.records_path.empty()) return;
  // The text as the records are now; the worker writes it (platform/background_writes.h).
  game.writes.hand_over([path = game.records_path, text = format_records(game.records)] {
    std::string why;
    if (!write_small_file(path, text, &why)) {
      std::fprintf(stderr, "petrica: cannot keep the records in %s: %s\n", path.c_str(), why.c_str());
    }
  });
}

void load_records(Game& game) {
  game.records = Records{};
  if (game.records_path.empty()) return;
  game.writes.wait();  // records handed over are read back as written
  std::string why;
  int system_error = 0;
  const auto bytes = read_small_file(game.records_path, kMaxRecordsBytes, &why, &system_error);
  if (!bytes) {
    if (system_error != ENOENT) {
      std::fprintf(stderr, "petrica: ignoring the records %s: %s\n", game.records_path.c_str(), why.c_str());
    }
    return;
  }
  auto records = parse_records(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &why);
  if (!records) {
    std::fprintf(stderr, "petrica: ignoring the damaged records %s: %s\n", game.records_path.c_str(), why.c_str());
    return;
  }
  game.records = std::move(*records);
}

void start_stage_run(Game& game) {
  const int d = game.difficulty;
  game.run = StageRun{};
  game.run.last_hp = game.progress.hp[d];
  game.run.last_stars = game.progress.stars[d];
}

void count_stage_run(Game& game) {
  StageRun& r = game.run;
  const int d = game.difficulty;
  if (world_runs(game)) r.frames += 1;
  const int hp = game.progress.hp[d];
  const int stars = game.progress.stars[d];
  if (hp < r.last_hp) r.hearts_lost += r.last_hp - hp;
  if (stars > r.last_stars) r.stars_found += stars - r.last_stars;
  r.last_hp = hp;
  r.last_stars = stars;
  const int stage = game.progress.play_stage[d];
  if (!is_cleared(game.flow) || r.recorded == 1 || game.flow.title_demo == 1) return;
  r.recorded = 1;
  // A time attack is a contest of its own: it keeps its records when its run is done.
  if (game.attack.active == 1) return;
  if (stage < kFirstRecordedStage || stage > kLastRecordedStage) return;
  add_clear(game.records, d, stage, r.frames, r.stars_found, r.hearts_lost);
  keep_records(game);
}

void draw_clear_line(Game& game, int picture_y) {
  const StageRun& r = game.run;
  if (game.attack.active == 1) {
    draw_attack_result_line(game, picture_y + kClearLineY);
    return;
  }
  const std::string line =
      game.settings.language == Language::en
          ? "Time " + clock_text(r.frames) + "   Stars " + std::to_string(r.stars_found) + "   Hearts lost " +
                std::to_string(r.hearts_lost)
          : "タイム " + clock_text(r.frames) + "　スター " + std::to_string(r.stars_found) + "　失ったハート " +
                std::to_string(r.hearts_lost);
  draw_centred(game, line, picture_y + kClearLineY, hud_font(game, FontSize::s24), kClearLineColour);
}

}  // namespace petrica
