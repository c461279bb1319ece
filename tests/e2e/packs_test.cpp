// Packs of stages through the real executable: the shipped pack's stages
// cleared by their proofs, with the records of a pack's stage kept apart
// from the built-in stages' and save.dat left as it was; a pack with a
// fault refused on the command line in one line naming file and line.
#include <gtest/gtest.h>

#include <fstream>

#include "app/pack_play.h"
#include "app/pack_tools.h"
#include "stage/share_code.h"
#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace petrica {
namespace {

namespace fs = std::filesystem;

const fs::path kShippedPack = fs::path(PETRICA_SOURCE_DIR) / "content" / "packs" / "harappa";

std::string text_of(const fs::path& file) {
  const auto bytes = test::read_bytes(file);
  return std::string(bytes.begin(), bytes.end());
}

void write_text(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

TEST(Packs, ShippedStagesAreClearedByTheirProofsAndKeepTheirOwnRecords) {
  std::string error;
  const auto pack = read_pack_folder(kShippedPack, &error);
  ASSERT_TRUE(pack) << error;
  ASSERT_GE(pack->stages.size(), 2u);
  test::TempDir dir;
  test::make_game_dir(dir.path());
  for (size_t i = 0; i < pack->stages.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    SCOPED_TRACE("stage " + std::to_string(number));
    const fs::path proof = proof_file(*pack, number);
    const std::string script = text_of(proof);
    ASSERT_TRUE(proof_is_current(script, pack->stages[i])) << proof << " is not a proof of this map";
    const std::vector<uint8_t> save_before = test::read_bytes(dir.path() / "save.dat");
    const fs::path trace = dir.path() / "trace.json";
    const auto r = test::run_program(test::game_executable(),
                                     {"--headless", "--keyboard", "--windowed", "--pack", kShippedPack.string(),
                                      "--stage", std::to_string(number), "--input", proof.string(), "--trace",
                                      trace.string(), "--frames", "3000"},
                                     dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(text_of(trace).find("\"stage_cleared\":2"), std::string::npos) << "the proof does not clear it";
    if (!save_before.empty()) {
      EXPECT_EQ(test::read_bytes(dir.path() / "save.dat"), save_before);
    }
    const fs::path records = pack_stage_records_folder(dir.path(), *pack, pack->stages[i]) / "records.txt";
    EXPECT_NE(text_of(records).find("number=" + std::to_string(number) + " clears=1 "), std::string::npos)
        << records;
  }
  EXPECT_FALSE(fs::exists(dir.path() / "records.txt")) << "a pack's clear went into the built-in records";
}

struct PackFault {
  const char* name;
  const char* ini_stage;    // the [stage 1] lines after "map = ..."
  const char* map_name;
  const char* map_text;     // written into the pack as map_name; "WIDE" a map wider than the game's grid
  const char* message;      // what the line says after the file and line
};

std::ostream& operator<<(std::ostream& out, const PackFault& f) { return out << f.name; }

class PackFaults : public testing::TestWithParam<PackFault> {};

TEST_P(PackFaults, AreRefusedInOneLineWithStatus2) {
  const PackFault& f = GetParam();
  test::TempDir dir;
  test::make_game_dir(dir.path());
  const fs::path pack = dir.path() / "broken";
  write_text(pack / "pack.ini", std::string("[pack]\ntitle = broken\n[stage 1]\nmap = ") + f.map_name + "\n" +
                                    f.ini_stage);
  if (std::string(f.map_text) == "WIDE") {
    // One row wider than the game's grid.
    write_text(pack / f.map_name, "include pack.legend\nmap\n.P" + std::string(1022, '.') + "G\n" +
                                      std::string(1025, '=') + "\nend\n");
  } else if (*f.map_text) {
    write_text(pack / f.map_name, f.map_text);
  }
  fs::copy_file(kShippedPack / "pack.legend", pack / "pack.legend");
  const auto r = test::run_program(test::game_executable(),
                                   {"--headless", "--keyboard", "--windowed", "--pack", pack.string(), "--stage", "1"},
                                   dir.path());
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_NE(r.err.find(f.message), std::string::npos) << r.err;
  EXPECT_EQ(r.err.rfind("petrica: " + pack.string() + "/", 0), 0u) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PackFaults,
    testing::Values(
        PackFault{"bad_key_value", "world = 9\n", "a.fmf", "", "pack.ini:5: world must be a whole number 0..3"},
        PackFault{"missing_map", "", "gone.txt", "", "pack.ini:4: map gone.txt: no such file"},
        PackFault{"path_leaving_the_folder", "", "../Data/map/map111.fmf", "",
                  "pack.ini:4: map ../Data/map/map111.fmf: leaves the pack's folder"},
        PackFault{"map_too_large", "", "wide.txt", "WIDE", "1024"},
        PackFault{"broken_level_text", "", "bad.txt", "include pack.legend\nmap\n.P..G.\n===\nend\n",
                  "bad.txt:4: "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace petrica

namespace petrica {
namespace {

// From the title: User stages, the pack, its first stage; it plays its own
// map, and the pause screen's way back to the title comes back to the list.
TEST(Packs, AStageChosenFromTheUserStagesPlaysAndComesBackToTheList) {
  test::TempDir dir;
  test::make_game_dir(dir.path());
  const fs::path pack = dir.path() / "packs" / "mine";
  write_text(pack / "pack.ini", "[pack]\ntitle = mine\n[stage 1]\nmap = far.txt\n");
  fs::copy_file(kShippedPack / "pack.legend", pack / "pack.legend");
  // The start ten cells in: no built-in stage starts there.
  write_text(pack / "far.txt", "include pack.legend\nmap\n....................\n..........P......G..\n"
                               "====================\nend\n");
  const fs::path script = dir.path() / "nav.txt";
  write_text(script, "0\n100 DOWN\n102\n106 DOWN\n108\n112 DOWN\n114\n118 DOWN\n120\n124 ENTER\n126\n"
                     "150 ENTER\n152\n180 ENTER\n182\n700 TAB\n702\n720 T\n722\n");
  const fs::path trace = dir.path() / "trace.json";
  const auto r = test::run_program(test::game_executable(),
                                   {"--headless", "--keyboard", "--windowed", "--input", script.string(), "--trace",
                                    trace.string(), "--frames", "1000"},
                                   dir.path());
  ASSERT_EQ(r.status, 0) << r.err;
  std::ifstream in(trace);
  bool played = false;
  bool back_at_list = false;
  for (std::string line; std::getline(in, line);) {
    if (line.find("\"loop\":\"play\"") != std::string::npos && line.find("\"x\":320,") != std::string::npos) {
      played = true;
    }
    if (played && line.find("\"loop\":\"title\"") != std::string::npos &&
        line.find("\"menu_page\":40,") != std::string::npos) {
      back_at_list = true;
    }
  }
  EXPECT_TRUE(played) << "the pack's stage did not start on its own map";
  EXPECT_TRUE(back_at_list) << "the title did not open on the user stages after the stage";
  EXPECT_FALSE(fs::exists(dir.path() / "records.txt"));
}

}  // namespace
}  // namespace petrica

namespace petrica {
namespace {

// A share code made of a shipped stage becomes a pack in the user's packs
// folder of a fresh save folder, and that pack's stage is cleared by the
// shipped stage's proof; a damaged code is refused in one line.
TEST(Packs, AShareCodeIsImportedIntoTheUsersPacks) {
  std::string error;
  const auto shipped = read_pack_folder(kShippedPack, &error);
  ASSERT_TRUE(shipped) << error;
  SharedStage stage;
  stage.fields = shipped->stages[0].fields;
  stage.fmf = shipped->stages[0].fmf;
  const std::string code = share_code(stage);
  test::TempDir dir;
  test::make_game_dir(dir.path());
  const auto bad = test::run_program(test::game_executable(), {"--import-code", code.substr(0, code.size() - 4)},
                                     dir.path());
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err, "petrica: the share code is damaged (its check sum does not match)\n");
  EXPECT_FALSE(fs::exists(dir.path() / "packs"));
  const auto r = test::run_program(test::game_executable(), {"--import-code", code}, dir.path());
  ASSERT_EQ(r.status, 0) << r.err;
  const fs::path pack = dir.path() / "packs" / ("shared-" + shipped->stages[0].hash);
  const auto imported = read_pack_folder(pack, &error);
  ASSERT_TRUE(imported) << error;
  EXPECT_EQ(imported->stages[0].hash, shipped->stages[0].hash);
  EXPECT_EQ(imported->stages[0].fields.title_en, stage.fields.title_en);
  const fs::path trace = dir.path() / "trace.json";
  const auto play = test::run_program(test::game_executable(),
                                      {"--headless", "--keyboard", "--windowed", "--pack", pack.string(), "--stage",
                                       "1", "--input", proof_file(*shipped, 1).string(), "--trace", trace.string(),
                                       "--frames", "3000"},
                                      dir.path());
  ASSERT_EQ(play.status, 0) << play.err;
  EXPECT_NE(text_of(trace).find("\"stage_cleared\":2"), std::string::npos);
}

}  // namespace
}  // namespace petrica

namespace petrica {
namespace {

// petrica --replay DIR/proofs/N.txt watches the proof on its pack's stage,
// writing no records.
TEST(Packs, AProofIsWatchedOnItsPacksStage) {
  test::TempDir dir;
  test::make_game_dir(dir.path());
  const fs::path trace = dir.path() / "trace.json";
  const auto r = test::run_program(
      test::game_executable(),
      {"--headless", "--replay", (kShippedPack / "proofs" / "2.txt").string(), "--trace", trace.string(), "--frames",
       "3000"},
      dir.path());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_NE(text_of(trace).find("\"stage_cleared\":2"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir.path() / "pack_records" / "harappa" / "records.txt"));
  std::error_code ec;
  for (const auto& e : fs::recursive_directory_iterator(dir.path() / "pack_records", ec)) {
    EXPECT_NE(e.path().filename(), "records.txt") << e.path();
  }
}

}  // namespace
}  // namespace petrica
