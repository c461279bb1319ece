/*
 * Switches the game between its built-in stages and a pack's stage, lists the packs on disk and
 * unpacks a share code into a pack folder. Entering a stage redirects the records and ghosts
 * paths, with the built-in ones parked in game.shelf until the stage is left. find_packs fills
 * that same shelf, and refresh_pack_records then adds per-stage results from the folders that
 * entering a stage points the game at, so both must build the path with pack_stage_records_folder.
 */
#include "app/pack_play.h"

#include <algorithm>

#include "app/app_records.h"
#include "app/pack_tools.h"
#include "platform/small_files.h"
#include "save/records_file.h"
#include "stage/script_header.h"
#include "stage/share_code.h"
#include "app/stage_records.h"
#include "game/game.h"
#include "save/ghost_file.h"

namespace petrica {

std::filesystem::path pack_stage_records_folder(const std::filesystem::path& save_folder, const Pack& pack,
                                                const PackStage& stage) {
  // Because the hash is part of the path, an edited map starts with empty records instead of
  // inheriting times made on the old one.
  return save_folder / kPackRecordsFolderName / pack_record_name(pack.name) / stage.hash;
}

void enter_pack_stage(Game& game, const Pack& pack, int number, const std::filesystem::path& save_folder) {
  // Number 0 would wrap to a huge index, so at() throws before any state has changed.
  const PackStage& stage = pack.stages.at(static_cast<std::size_t>(number - 1));
  PackStagePlay& p = game.pack_stage;
  // Going from one pack stage straight to another must not park the first one's paths as if they
  // were the built-in ones.
  if (p.on == 0) {
    game.shelf.records_path = game.records_path;
    game.shelf.ghosts_folder = game.ghosts_folder;
  }
  p.on = 1;
  p.label = stage.fields.label;
  const bool english = game.settings.language == Language::en && !stage.fields.title_en.empty();
  p.title = english ? stage.fields.title_en : stage.fields.title;
  p.world = stage.fields.world;
  p.background = stage.fields.background;
  p.effect = stage.fields.effect;
  p.map = stage.fmf;
  const std::filesystem::path folder = pack_stage_records_folder(save_folder, pack, stage);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  game.records_path = (folder / kRecordsFileName).string();
  game.ghosts_folder = (folder / kGhostsFolderName).string();
  load_records(game);
  game.progress.play_stage[game.difficulty] = number;
  game.flow.replay_mode = 1;  // a pack's clear never moves the game's progress on
  game.shelf.played = 1;
}

void leave_pack_stage(Game& game) {
  // Without a stage entered, the parked paths may be unset and must not replace the live ones.
  if (game.pack_stage.on == 0) return;
  game.pack_stage = PackStagePlay{};
  game.records_path = game.shelf.records_path;
  game.ghosts_folder = game.shelf.ghosts_folder;
  load_records(game);
}

}  // namespace petrica

namespace petrica {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMostPacksListed = 64;
constexpr std::size_t kMaxProofBytes = 4u << 20;

// A folder that does not read as a pack still gets an entry, with the reason in problem, and so
// counts towards kMostPacksListed.
FoundPack found_pack(const fs::path& folder) {
  FoundPack f;
  f.folder = folder.string();
  std::string error;
  f.pack = read_pack_folder(folder, &error);
  if (!f.pack) f.problem = error;
  return f;
}

}  // namespace

std::vector<std::string> pack_search_folders(const std::string& save_folder, const std::string& data_folder) {
  return {(fs::path(save_folder) / "packs").string(), (fs::path(data_folder) / "packs").string()};
}

void find_packs(Game& game) {
  PackShelf& shelf = game.shelf;
  if (shelf.found == 1) return;
  shelf.found = 1;
  shelf.packs.clear();
  std::vector<fs::path> seen;
  auto add = [&](const fs::path& folder) {
    std::error_code ec;
    // Compares resolved paths, so a pack named on the command line and found again in a search
    // folder is listed once.
    const fs::path real = fs::weakly_canonical(folder, ec);
    if (std::find(seen.begin(), seen.end(), real) != seen.end()) return;
    if (shelf.packs.size() >= kMostPacksListed) return;
    seen.push_back(real);
    shelf.packs.push_back(found_pack(folder));
  };
  // Goes first so that the limit cannot cut it off.
  if (!game.command_line.pack_dir.empty()) add(game.command_line.pack_dir);
  for (const std::string& root : shelf.search) {
    std::error_code ec;
    std::vector<fs::path> folders;
    // A missing root only sets ec and skips the loop; increment resets ec after a failed
    // is_directory, so one bad entry does not end the scan.
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
      if (it->is_directory(ec)) folders.push_back(it->path());
    }
    // Directory order is unspecified; sorting keeps the list, and which packs fit the limit, the
    // same between runs.
    std::sort(folders.begin(), folders.end());
    for (const fs::path& folder : folders) add(folder);
  }
  refresh_pack_records(game);
}

fs::path proof_file(const Pack& pack, int number) {
  return pack.folder / "proofs" / (std::to_string(number) + ".txt");
}

bool proof_is_current(std::string_view script, const PackStage& stage) {
  for (const MapStamp& stamp : stamps_of(script)) {
    if (stamp.hash == stage.hash) return true;
  }
  return false;
}

// The three lists run parallel to the pack's stages: index 0 is stage 1, and each stage pushes one
// value to each. An unreadable pack keeps them empty. Results are for the current difficulty, so a
// change of it needs another call.
void refresh_pack_records(Game& game) {
  for (FoundPack& f : game.shelf.packs) {
    f.clears.clear();
    f.best_frames.clear();
    f.proven.clear();
    if (!f.pack) continue;
    for (std::size_t i = 0; i < f.pack->stages.size(); ++i) {
      const PackStage& stage = f.pack->stages[i];
      const int number = static_cast<int>(i) + 1;
      const fs::path folder = pack_stage_records_folder(game.shelf.save_folder, *f.pack, stage);
      int clears = 0;
      // Stays -1 when there is no record for this difficulty and stage number.
      int best = -1;
      if (const auto bytes = read_small_file((folder / kRecordsFileName).string(), kMaxRecordsBytes)) {
        const auto records = parse_records(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
        if (const StageRecord* r = records.find(game.difficulty, number)) {
          clears = r->clears;
          best = r->best_frames;
        }
      }
      int proven = 0;
      const fs::path proof = proof_file(*f.pack, number);
      if (inside_folder(f.pack->folder, proof)) {
        if (const auto bytes = read_small_file(proof.string(), kMaxProofBytes)) {
          proven = proof_is_current(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), stage);
        }
      }
      f.clears.push_back(clears);
      f.best_frames.push_back(best);
      f.proven.push_back(proven);
    }
  }
}

}  // namespace petrica

namespace petrica {

std::optional<std::filesystem::path> import_share_code(std::string_view code, const std::filesystem::path& save_folder,
                                                       std::string* why) {
  const auto stage = read_share_code(code, why);
  if (!stage) return std::nullopt;
  const std::string hash = map_hash(stage->fmf);
  // Named by the map's hash, so importing the same map again rewrites the same folder.
  const std::filesystem::path folder = save_folder / "packs" / ("shared-" + hash);
  PackIni ini;
  ini.title = stage->fields.title.empty() ? "shared-" + hash : stage->fields.title;
  ini.stages.push_back(stage->fields);
  // Whatever number and map name the code carried, the pack has one stage, and its map must name
  // the file written below.
  ini.stages[0].number = 1;
  ini.stages[0].map = "stage.fmf";
  if (ini.stages[0].label.empty()) ini.stages[0].label = "1";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    if (why) *why = folder.string() + ": " + ec.message();
    return std::nullopt;
  }
  std::string error;
  // The map goes first, and the ini is written only if that worked.
  if (!write_small_file((folder / "stage.fmf").string(), stage->fmf, &error) ||
      !write_small_file((folder / kPackIniName).string(), format_pack_ini(ini), &error)) {
    if (why) *why = folder.string() + ": " + error;
    return std::nullopt;
  }
  // Reads the result back with the reader the pack list uses, so a returned folder is one that
  // loaded.
  if (!read_pack_folder(folder, &error)) {
    if (why) *why = error;
    return std::nullopt;
  }
  return folder;
}

}  // namespace petrica
