// Every fatal error as the player reads it on stderr: the game's own line
// first, then the file or place at fault (from the root, so it can be found),
// then what to do; status 255.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace petrica {
namespace {

namespace fs = std::filesystem;

// Takes one file out of a linked folder of the built Data/ (the folder is
// made anew of links to every other file).
void take_out(const fs::path& dir, const std::string& sub, const std::string& file) {
  // Data/<sub> is expected to be a link: removing a link leaves its target alone, while a real
  // folder with files in it would make fs::remove throw.
  fs::remove(dir / "Data" / sub);
  fs::create_directory(dir / "Data" / sub);
  // PETRICA_GAME_DIR has to be absolute, since a relative link target would be resolved from the
  // link's own folder.
  for (const auto& e : fs::directory_iterator(fs::path(PETRICA_GAME_DIR) / "Data" / sub)) {
    if (e.path().filename() != file) fs::create_symlink(e.path(), dir / "Data" / sub / e.path().filename());
  }
}

// spoil runs after the game's folder is made and before the game starts, so it can take away or
// replace what the game is about to read.
struct FatalCase {
  const char* name;
  std::function<void(const fs::path&)> spoil;
  std::vector<std::string> options;  // besides --headless --frames 30
  const char* first_line;
  const char* names;  // the file or place, "{dir}" standing for the game's folder
  const char* to_do;
};

// GoogleTest prints the parameter through this, so a failing case shows its name instead of raw
// bytes.
std::ostream& operator<<(std::ostream& out, const FatalCase& k) { return out << k.name; }

// Replaces the first "{dir}" alone, 5 being its length; text without one, such as the "silent.txt"
// case, comes back unchanged.
std::string with_dir(std::string text, const fs::path& dir) {
  const size_t at = text.find("{dir}");
  if (at != std::string::npos) text.replace(at, 5, dir.string());
  return text;
}

class FatalErrors : public testing::TestWithParam<FatalCase> {};

TEST_P(FatalErrors, SayTheGamesLineThenTheFileThenWhatToDo) {
  const FatalCase& k = GetParam();
  test::TempDir dir;
  test::make_game_dir(dir.path());
  k.spoil(dir.path());
  std::vector<std::string> args = {"--headless", "--frames", "30"};
  args.insert(args.end(), k.options.begin(), k.options.end());
  const auto r = test::run_program(test::game_executable(), args, dir.path(), {}, 60);
  EXPECT_EQ(r.status, 255) << r.err;
  // Finding the text at position 0 makes this a prefix test, and the newline closes the line, so
  // nothing else may stand on it.
  EXPECT_EQ(r.err.rfind(std::string("ペトリカ ver.1.03: ") + k.first_line + "\n", 0), 0u) << r.err;
  EXPECT_NE(r.err.find(with_dir(k.names, dir.path())), std::string::npos) << r.err;
  // The newlines on both sides ask for a whole line of its own, not a piece of a longer one.
  EXPECT_NE(r.err.find(std::string("\n") + k.to_do + "\n"), std::string::npos) << r.err;
}

const char* kReinstall = "ゲームを入れ直すか、ビルドし直してください。";
// These two options answer both start-up questions; the last case leaves out --keyboard so that
// one stays open.
const std::vector<std::string> kAnswered = {"--keyboard", "--windowed"};
// Difficulty 0 with stage 1 loads map111.fmf, the file the two map cases spoil.
const std::vector<std::string> kStage111 = {"--keyboard", "--windowed", "--difficulty", "0", "--stage", "1"};

// The closing lambda turns each case's name into a test name, so the names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Headless, FatalErrors,
    testing::Values(
        FatalCase{"AMissingPicture", [](const fs::path& d) { take_out(d, "texture", "wind.png"); }, kAnswered,
                  "テクスチャの読み込みに失敗しました。", "{dir}/Data/texture/wind.png: No such file or directory",
                  kReinstall},
        FatalCase{"ABrokenPicture",
                  [](const fs::path& d) {
                    // Once take_out has made the folder a real one without tile.png, the stream
                    // creates a new file here instead of writing through a link into the built
                    // Data/.
                    take_out(d, "texture", "tile.png");
                    std::ofstream(d / "Data/texture/tile.png") << "not a picture";
                  },
                  kAnswered, "テクスチャの読み込みに失敗しました。",
                  "{dir}/Data/texture/tile.png: is not a picture the game can read", kReinstall},
        FatalCase{"AMissingSound", [](const fs::path& d) { take_out(d, "sound", "jump.mp3"); }, kAnswered,
                  "サウンドの読み込みに失敗しました。", "{dir}/Data/sound/jump.mp3: No such file or directory", kReinstall},
        FatalCase{"AMissingMap", [](const fs::path& d) { fs::remove(d / "Data/map/map111.fmf"); }, kStage111,
                  "ステージの読み込みに失敗しました。", "{dir}/Data/map/map111.fmf: No such file or directory",
                  kReinstall},
        FatalCase{"ABrokenMap",
                  [](const fs::path& d) {
                    // Removed before it is written, because opening a link for writing follows it
                    // and would overwrite the file it points at.
                    fs::remove(d / "Data/map/map111.fmf");
                    std::ofstream(d / "Data/map/map111.fmf") << "FMF ";
                  },
                  kStage111, "ステージの読み込みに失敗しました。", "{dir}/Data/map/map111.fmf: ", kReinstall},
        FatalCase{"ADamagedSave", [](const fs::path& d) { std::ofstream(d / "save.dat") << "hello"; }, kAnswered,
                  "セーブデータの読み書きに失敗しました。", "{dir}/save.dat: is not a save of this game",
                  "このファイルを別の場所へ移すと、新しいセーブで始められます。"},
        FatalCase{"ASaveThatIsAFolder", [](const fs::path& d) { fs::create_directory(d / "save.dat"); }, kAnswered,
                  "セーブデータの読み書きに失敗しました。", "{dir}/save.dat: is a folder",
                  "セーブのフォルダーに書き込めるか、ディスクに空きがあるかを確かめてください。"},
        FatalCase{"AScriptThatLeavesAQuestionOpen",
                  [](const fs::path& d) { std::ofstream(d / "silent.txt") << "0 RIGHT\n"; },
                  {"--windowed", "--input", "silent.txt"}, "入力スクリプトが起動時の質問に答えませんでした。",
                  "silent.txt: no line before frame 0 answers the question",
                  "add a line such as \"-998 ENTER\" (the first question shows at frame -1000)"}),
    [](const testing::TestParamInfo<FatalCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace petrica
