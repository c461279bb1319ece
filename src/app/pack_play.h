// Playing a stage of a pack: its fields and map in place of the table's,
// its records and ghosts kept apart from the built-in stages' under the
// pack's name and the map's hash, and save.dat never written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/pack_folder.h"

namespace petrica {

struct Game;

inline constexpr const char* kPackRecordsFolderName = "pack_records";

// Where the records and ghosts of a pack's stage live, beside the save:
// SAVE/pack_records/NAME/HASH/.
std::filesystem::path pack_stage_records_folder(const std::filesystem::path& save_folder, const Pack& pack,
                                                const PackStage& stage);

// Makes the next stage start play stage `number` (1-based) of `pack`:
// its texts (the English title when the language is English and the pack
// gives one), settings and map, and the records beside the save.
void enter_pack_stage(Game& game, const Pack& pack, int number, const std::filesystem::path& save_folder);
// Back to the built-in stages and their records.
void leave_pack_stage(Game& game);

// The folders whose subfolders are packs: the user's beside the save
// ($XDG_DATA_HOME/petrica/packs/ by default) and the data folder's packs/.
std::vector<std::string> pack_search_folders(const std::string& save_folder, const std::string& data_folder);
// Reads every pack of the shelf's search folders and --pack's own (once a run).
void find_packs(Game& game);
// Each listed stage's clears and best time from its records, and whether
// its proof (proofs/<N>.txt in the pack) is a proof of exactly that map.
void refresh_pack_records(Game& game);
// The proof file of stage `number`.
std::filesystem::path proof_file(const Pack& pack, int number);
// Turns a share code into a one-stage pack in the user's packs folder
// (SAVE/packs/shared-HASH/); the folder, or nothing with the reason.
std::optional<std::filesystem::path> import_share_code(std::string_view code, const std::filesystem::path& save_folder,
                                                       std::string* why);
// Whether the script's header stamps exactly this map.
bool proof_is_current(std::string_view script, const PackStage& stage);

}  // namespace petrica
