// Time attacks on fixture stages, in-process: the ghost stands where a run of
// its script stood, play frame by play frame, through pauses and warps of
// either game; an unusable ghost is said on stderr, noted on screen and
// replaced by the next clear; the running time and the result read in both
// languages.
#include "app/time_attack.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/frame_orders.h"
#include "app/game_flow.h"
#include "app/run_harness.h"
#include "frontend/stage_select.h"
#include "game/game.h"
#include "game/ghost_shelf.h"
#include "level_text.h"
#include "save/save_file.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"

namespace petrica {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = PETRICA_FIXTURES_DIR;
constexpr int kMostFrames = 4000;  // presented frames: far past any of these runs

std::string text_of(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<uint8_t> pipe_map() {
  const auto compiled = levels::compile_level(kFixtures / "autoplay" / "pipe.txt");
  EXPECT_TRUE(compiled.map) << compiled.errors.front().text();
  return write_fmf(*compiled.map);
}

bool plain_english(std::string_view s) {
  for (const unsigned char c : s) {
    if (c >= 0x80) return false;
  }
  return true;
}

// A game on a fake platform with the pipe fixture as stage 1 of easy, a
// fresh save's progress that has cleared it, and an input script.
struct Rig {
  test::FakePlatform p;
  std::unique_ptr<Game> game = std::make_unique<Game>(p, CommandLine{});
  Game& g = *game;
  std::optional<InputScript> script;
  std::vector<uint8_t> map = pipe_map();

  explicit Rig(const std::string& script_text) {
    for (int i = 0; i < kSoundCount; ++i) g.assets.sounds[i] = 100 + i;
    for (int i = 0; i < kTextureCount; ++i) g.assets.textures[i] = i;
    g.assets.fonts = {1, 2, 3, 4, 5, 6, 7, 8};
    p.files["Data/map/map111.fmf"] = map;
    p.keep_frames = false;
    g.difficulty = 0;
    g.progress = fresh_progress();
    g.progress.reached_stage[0] = 2;
    g.progress.play_stage[0] = 1;
    g.flow.replay_mode = 1;
    g.memory_save = fresh_save_bytes();
    std::string error;
    script = InputScript::parse(script_text, &error);
    EXPECT_TRUE(script) << error;
    p.set_input_script(&*script);
    start_frame_count(g);
  }
  // The texts drawn in the frame just played.
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const test::DrawCall& c : p.frame) {
      if (c.kind == test::CallKind::text) out.push_back(c.text);
    }
    return out;
  }
};

// A ghost file for the pipe fixture holding `script` with its time.
std::string ghost_text(const Rig& rig, const std::string& script, int frames) {
  return script_header_text({"Time attack: " + std::to_string(frames) + " frames of play."},
                            {MapStamp{"Data/map/map111.fmf", map_hash(rig.map)}}) +
         script;
}

struct Position {
  float x, y;
  bool operator==(const Position&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Position& p) { return out << "(" << p.x << ", " << p.y << ")"; }

// A run of the ghost's script by itself, as --difficulty 0 --stage 1 plays
// it: where the player stands after each play frame that began unpaused, to
// the clear; and the frames of play of that clear.
std::vector<Position> run_alone(const std::string& script, int* frames_of_play) {
  Rig rig(script);
  start_stage(rig.g);
  std::vector<Position> out;
  while (rig.g.flow.stage_cleared == StageClear::not_cleared && rig.g.harness.frame < kMostFrames) {
    const bool began_paused = rig.g.flow.paused != 0;
    run_play_frame(rig.g);
    if (!began_paused) out.push_back({rig.g.player.x, rig.g.player.y});
  }
  *frames_of_play = rig.g.run.frames;
  return out;
}

TEST(GhostLockstep, TheGhostStandsWhereARunOfItsScriptStoodEveryPlayFrame) {
  const std::string ghost_script = text_of(kFixtures / "scripts" / "pipe_ghost.txt");
  int ghost_frames = 0;
  const std::vector<Position> alone = run_alone(ghost_script, &ghost_frames);
  ASSERT_GT(ghost_frames, 0) << "the ghost's script clears the fixture";

  test::TempDir dir;
  Rig rig(text_of(kFixtures / "scripts" / "pipe_racer.txt"));
  Game& g = rig.g;
  g.ghosts_folder = (dir.path() / "ghosts").string();
  ASSERT_TRUE(shelve_ghost(g, 0, 1, ghost_text(rig, ghost_script, ghost_frames), nullptr));
  g.attack.requested = 1;
  const auto ghost = begin_time_attack(g);
  ASSERT_TRUE(ghost);
  ASSERT_EQ(g.attack.ghost_state, GhostState::ready);
  start_stage(g);

  std::vector<Position> raced;
  bool racer_warped_beside_it = false, ghost_warped = false, held_in_a_pause = false;
  while (g.attack.ghost_running == 1 && g.harness.frame < kMostFrames) {
    const bool began_paused = g.flow.paused != 0;
    const Position before{g.attack.ghost_x, g.attack.ghost_y};
    const int presents = rig.p.presents;
    run_play_frame(g);
    const Position now{g.attack.ghost_x, g.attack.ghost_y};
    if (began_paused) {
      EXPECT_EQ(now, before) << "a pause of the racer holds the ghost still";
      held_in_a_pause = true;
      continue;
    }
    if (rig.p.presents - presents > 1) racer_warped_beside_it = true;
    if (!raced.empty() && std::abs(now.x - raced.back().x) > 300) ghost_warped = true;
    raced.push_back(now);
  }
  EXPECT_EQ(raced, alone);
  EXPECT_TRUE(racer_warped_beside_it && ghost_warped && held_in_a_pause)
      << "the fixtures have both games warp and the racer pause while the ghost runs";
  EXPECT_EQ(g.attack.ghost_shown, 1) << "a ghost that cleared stands at its goal";
}

// Plays the racer's time attack to its clear and a few frames after it.
void race_to_the_clear(Rig& rig) {
  while (rig.g.flow.stage_cleared == StageClear::not_cleared && rig.g.harness.frame < kMostFrames) run_play_frame(rig.g);
  for (int i = 0; i < 80; ++i) run_play_frame(rig.g);
}

struct UnusableGhost {
  const char* name;
  const char* text;  // "stale": a good ghost of the map before it changed
  const char* reason;
  const char* note;
};

std::ostream& operator<<(std::ostream& out, const UnusableGhost& c) { return out << c.name; }

class UnusableGhosts : public testing::TestWithParam<UnusableGhost> {};

TEST_P(UnusableGhosts, AreSaidOnceNotedOnScreenAndReplacedByTheNextClear) {
  test::TempDir dir;
  Rig rig(text_of(kFixtures / "scripts" / "pipe_racer.txt"));
  Game& g = rig.g;
  g.ghosts_folder = (dir.path() / "ghosts").string();
  const fs::path file = dir.path() / "ghosts" / "map111.txt";
  std::string text = GetParam().text;
  if (text == "stale") {
    text = script_header_text({"Time attack: 100 frames of play."}, {MapStamp{"Data/map/map111.fmf", "0123456789abcdef"}}) +
           "0\n345 RIGHT\n";
  }
  ASSERT_TRUE(shelve_ghost(g, 0, 1, text, nullptr));

  // The stage select notes it under the list, for the stage under the cursor.
  g.menu.menu_page = kPageStageSelect;
  g.menu.menu_cursor = 0;
  rig.p.clear_screen();
  run_stage_select_pages(g);
  bool noted = false;
  for (const std::string& t : rig.texts()) noted |= t.find(GetParam().note) != std::string::npos;
  EXPECT_TRUE(noted) << "the stage select says why the ghost cannot race";

  g.attack.requested = 1;
  testing::internal::CaptureStderr();
  const auto ghost = begin_time_attack(g);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "petrica: ignoring the ghost " + file.string() + ": " + GetParam().reason + "\n");
  EXPECT_FALSE(ghost);
  start_stage(g);
  run_play_frame(g);
  const auto during_banner = rig.texts();
  EXPECT_NE(std::find(during_banner.begin(), during_banner.end(), GetParam().note), during_banner.end())
      << "the note shows while the intro banner runs";

  race_to_the_clear(rig);
  std::string why;
  const auto kept = parse_ghost(text_of(file), 0, 1, &why);
  ASSERT_TRUE(kept) << why;
  EXPECT_EQ(kept->facts.frames, g.run.frames) << "the clear replaced it";
  EXPECT_EQ(look_for_ghost(g, 0, 1).state, GhostState::ready);
  EXPECT_EQ(g.records.find(0, 1)->best_attack_frames, g.run.frames);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableGhosts,
    testing::Values(UnusableGhost{"damaged", "this is not a ghost\n",
                                  "line 1: expected a frame number, found \"this\"",
                                  "ゴーストが壊れているので使いません"},
                    UnusableGhost{"another_stage", "# map Data/map/map112.fmf 0000000000000000\n0\n",
                                  "it is not a ghost of Data/map/map111.fmf", "ゴーストが壊れているので使いません"},
                    UnusableGhost{"changed_map", "stale", "it was made on another version of Data/map/map111.fmf",
                                  "ステージが変わったのでゴーストは使いません"}),
    [](const auto& info) { return std::string(info.param.name); });

// The script with every line from the start of live play on `frames` later.
std::string late_off_the_mark(const std::string& script, int frames) {
  constexpr int kLive = 345;  // the first frame of live play after a stage start
  std::istringstream in(script);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] != '#' && std::stoi(line) >= kLive) {
      const auto space = line.find(' ');
      line = std::to_string(std::stoi(line) + frames) + (space == std::string::npos ? "" : line.substr(space));
    }
    out += line + "\n";
  }
  return out;
}

// The running time under the stage label, the time and the best under the
// result picture, and the stage select's line, in Japanese and in English.
TEST(TimeAttack, TheTimeAndTheBestReadInBothLanguages) {
  for (const Language language : {Language::ja, Language::en}) {
    const bool en = language == Language::en;
    test::TempDir dir;
    Rig rig(text_of(kFixtures / "scripts" / "pipe_racer.txt"));
    Game& g = rig.g;
    g.settings.language = language;
    g.ghosts_folder = (dir.path() / "ghosts").string();
    g.attack.requested = 1;
    const auto none = begin_time_attack(g);
    start_stage(g);
    for (int i = 0; i < 300; ++i) run_play_frame(g);
    const int counted = g.run.frames;  // the HUD is drawn before the overlays count the frame
    run_play_frame(g);
    ASSERT_EQ(g.run.frames, counted + 1) << "play is live";
    const std::string running = (en ? "Time " : "タイム ") + clock_text(counted);
    bool hud = false;
    for (const test::DrawCall& c : rig.p.frame) hud |= c.kind == test::CallKind::text && c.text == running && c.x == 18;
    EXPECT_TRUE(hud) << running;
    race_to_the_clear(rig);
    const std::string first = clock_text(g.run.frames);
    const std::string result = en ? "Time " + first + "   New record!" : "タイム " + first + "　新記録！";
    const auto texts = rig.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), result), texts.end()) << result;

    // Again, slower: the best stays and is shown beside the time.
    end_time_attack(g);
    Rig again(late_off_the_mark(text_of(kFixtures / "scripts" / "pipe_racer.txt"), 40));
    again.g.settings.language = language;
    again.g.ghosts_folder = g.ghosts_folder;
    again.g.records = g.records;
    again.g.attack.requested = 1;
    const auto ghost = begin_time_attack(again.g);
    ASSERT_TRUE(ghost);
    start_stage(again.g);
    race_to_the_clear(again);
    EXPECT_GT(again.g.run.frames, g.run.frames);
    const std::string slower = clock_text(again.g.run.frames);
    const std::string with_best =
        en ? "Time " + slower + "   Best " + first : "タイム " + slower + "　ベスト " + first;
    const auto shown = again.texts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), with_best), shown.end()) << with_best;

    // The stage select: how to race the stage and its best.
    end_time_attack(again.g);
    again.g.menu.menu_page = kPageStageSelect;
    again.g.menu.menu_cursor = 0;
    again.p.clear_screen();
    run_stage_select_pages(again.g);
    const std::string line = en ? "F2: time attack   Best " + first : "F2キーでタイムアタック　ベスト " + first;
    const auto select = again.texts();
    EXPECT_NE(std::find(select.begin(), select.end(), line), select.end()) << line;
    if (en) {
      for (const std::string& t : select) EXPECT_TRUE(plain_english(t)) << t;
    }
  }
}

// The racer's script with its pause (Tab at 370, again at 375) held
// `frames` longer.
std::string longer_pause(const std::string& script, int frames) {
  constexpr int kPauseEnd = 375;
  std::istringstream in(script);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] != '#' && std::stoi(line) >= kPauseEnd) {
      const auto space = line.find(' ');
      line = std::to_string(std::stoi(line) + frames) + (space == std::string::npos ? "" : line.substr(space));
    }
    out += line + "\n";
  }
  return out;
}

// A time attack paused for more than a minute (the ghost's step once gave
// up after 3600 paused frames) plays back the same way: it keeps its ghost
// and its time, the time of the same run paused for five frames.
TEST(TimeAttack, APauseOfMoreThanAMinuteKeepsTheGhostAndTheTime) {
  const std::string racer = text_of(kFixtures / "scripts" / "pipe_racer.txt");
  int times[2] = {0, 0};
  for (const int extra : {0, 3700}) {
    test::TempDir dir;
    Rig rig(longer_pause(racer, extra));
    Game& g = rig.g;
    g.ghosts_folder = (dir.path() / "ghosts").string();
    g.attack.requested = 1;
    const auto none = begin_time_attack(g);
    start_stage(g);
    while (g.flow.stage_cleared == StageClear::not_cleared && g.harness.frame < kMostFrames + extra) run_play_frame(g);
    for (int i = 0; i < 80; ++i) run_play_frame(g);
    ASSERT_NE(g.flow.stage_cleared, StageClear::not_cleared) << "paused " << extra << " frames longer";
    EXPECT_EQ(g.attack.new_best, 1) << "paused " << extra << " frames longer";
    std::string why;
    const auto kept = parse_ghost(text_of(dir.path() / "ghosts" / "map111.txt"), 0, 1, &why);
    ASSERT_TRUE(kept) << why;
    EXPECT_EQ(kept->facts.frames, g.run.frames);
    ASSERT_TRUE(g.records.find(0, 1));
    EXPECT_EQ(g.records.find(0, 1)->best_attack_frames, g.run.frames);
    times[extra == 0 ? 0 : 1] = g.run.frames;
  }
  EXPECT_EQ(times[0], times[1]) << "a pause takes no time";
}

// A ghost whose header gives a time its inputs do not make (10 frames, a
// best no run could beat) is said when the attack starts, races no one, and
// is replaced by the clear.
TEST(TimeAttack, AGhostWhoseHeaderTimeItsInputsDoNotMakeIsSaidAndReplaced) {
  const std::string ghost_script = text_of(kFixtures / "scripts" / "pipe_ghost.txt");
  int ghost_frames = 0;
  run_alone(ghost_script, &ghost_frames);
  test::TempDir dir;
  Rig rig(text_of(kFixtures / "scripts" / "pipe_racer.txt"));
  Game& g = rig.g;
  g.ghosts_folder = (dir.path() / "ghosts").string();
  ASSERT_TRUE(shelve_ghost(g, 0, 1, ghost_text(rig, ghost_script, 10), nullptr));
  g.attack.requested = 1;
  testing::internal::CaptureStderr();
  const auto ghost = begin_time_attack(g);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "petrica: ignoring the ghost " + (dir.path() / "ghosts" / "map111.txt").string() +
                ": its header says 10 frames of play, but its inputs clear the stage in " +
                std::to_string(ghost_frames) + "\n");
  EXPECT_FALSE(ghost);
  EXPECT_EQ(g.attack.ghost_state, GhostState::damaged);
  start_stage(g);
  race_to_the_clear(rig);
  EXPECT_EQ(g.attack.new_best, 1);
  std::string why;
  const auto kept = parse_ghost(text_of(dir.path() / "ghosts" / "map111.txt"), 0, 1, &why);
  ASSERT_TRUE(kept) << why;
  EXPECT_EQ(kept->facts.frames, g.run.frames);
}

}  // namespace
}  // namespace petrica
