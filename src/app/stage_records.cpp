/*
 * Measures a run through a stage and keeps its result in the records file. start_stage_run takes
 * the starting values, count_stage_run adds each frame's differences to game.run until the clear,
 * then freezes them and passes them to change_records; draw_clear_line shows those same numbers.
 * load_records fills game.records, and its unreadable flag stops later writes until the records
 * are loaded again.
 */
#include "app/stage_records.h"

#include <cerrno>
#include <cstdio>
#include <functional>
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

void change_records(Game& game, const std::function<void(Records&)>& change) {
  // The change is made here in memory and again below on what the file holds now, so it must
  // depend on nothing but the records it is given. A successful write replaces the memory copy, so
  // nothing counts twice; without one, the first change still stands for this run.
  change(game.records);
  if (game.records_path.empty() || game.records.unreadable) return;
  Records merged;
  std::string why;
  const FileUpdate done = update_small_file(
      game.records_path, kMaxRecordsBytes,
      [&](const std::optional<std::string>& now) -> std::optional<std::string> {
        merged = now ? parse_records(*now) : Records{};
        change(merged);
        return format_records(merged);
      },
      &why);
  switch (done) {
    case FileUpdate::written:
    case FileUpdate::unchanged:
      game.records = std::move(merged);  // with what another game on this folder has kept meanwhile
      return;
    case FileUpdate::unreadable:
      // Later calls stop at the check at the top, so the file is left alone and the message is not
      // repeated.
      game.records.unreadable = true;
      std::fprintf(stderr, "petrica: cannot keep the records in %s: it cannot be read (%s), so it is kept as it is\n",
                   game.records_path.c_str(), why.c_str());
      return;
    // The flag is not set here, so the next clear tries to write again.
    case FileUpdate::failed:
      std::fprintf(stderr, "petrica: cannot keep the records in %s: %s\n", game.records_path.c_str(), why.c_str());
      return;
  }
}

void load_records(Game& game) {
  game.records = Records{};
  if (game.records_path.empty()) return;
  game.writes.wait();  // records handed over are read back as written
  std::string why;
  int system_error = 0;
  const auto bytes = read_small_file(game.records_path, kMaxRecordsBytes, &why, &system_error);
  if (!bytes) {
    // A missing file is simply an empty set of records, and the first clear may create it.
    if (system_error != ENOENT) {
      game.records.unreadable = true;
      std::fprintf(stderr, "petrica: cannot read the records %s: %s; it is kept as it is and this run's are not written\n",
                   game.records_path.c_str(), why.c_str());
    }
    return;
  }
  std::vector<std::string> problems;
  game.records =
      parse_records(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &problems);
  for (const std::string& p : problems) {
    std::fprintf(stderr, "petrica: %s: %s; the line is kept as it is\n", game.records_path.c_str(), p.c_str());
  }
}

void start_stage_run(Game& game) {
  const int d = game.difficulty;
  game.run = StageRun{};
  game.run.last_hp = game.progress.hp[d];
  // Without this, stars brought into the stage would count as found in it: 40 carried in against a
  // start of 0 would add 40 on the first frame.
  game.run.last_stars = game.progress.stars[d];
}

void count_stage_run(Game& game) {
  StageRun& r = game.run;
  const int d = game.difficulty;
  // From the clear on, the numbers are the ones recorded: the result
  // picture says what the records keep.
  if (r.recorded == 1) return;
  // Time stands still while the world does not run, and stops at kMostInARecord instead of growing
  // past it.
  if (world_runs(game) && r.frames < kMostInARecord) r.frames += 1;
  const int hp = game.progress.hp[d];
  const int stars = game.progress.stars[d];
  // Losses add up and healing takes nothing back: hearts going 6, 4, 5, 3 count 2 + 2 = 4 lost.
  if (hp < r.last_hp) r.hearts_lost += r.last_hp - hp;
  if (stars > r.last_stars) r.stars_found += stars - r.last_stars;
  r.last_hp = hp;
  r.last_stars = stars;
  const int stage = game.progress.play_stage[d];
  if (!is_cleared(game.flow) || r.recorded == 1 || game.flow.title_demo == 1) return;
  // Set before the returns below, so the numbers freeze for a time attack or an unrecorded stage
  // too, and a clear is passed on at most once.
  r.recorded = 1;
  // A time attack is a contest of its own: it keeps its records when its run is done.
  if (game.attack.active == 1) return;
  if (stage < kFirstRecordedStage || stage > kLastRecordedStage) return;
  change_records(game, [&](Records& records) { add_clear(records, d, stage, r.frames, r.stars_found, r.hearts_lost); });
}

void draw_clear_line(Game& game, int picture_y) {
  const StageRun& r = game.run;
  if (game.attack.active == 1) {
    // Measured from the picture's top, so the line slides with it: a picture at -80 puts it at
    // 204, and one in place at 284.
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
