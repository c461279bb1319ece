// The real executable, run headless in a fresh working directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "save/save_file.h"
#include "stage/fmf_file.h"
#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace petrica {
namespace {

namespace fs = std::filesystem;
using test::run_program;

// --keyboard and --windowed answer the two start-up questions, so these runs need no answers from
// a script.
const std::vector<std::string> kHeadless = {"--headless", "--keyboard", "--windowed"};

// Works on a copy, so the shared kHeadless stays the same for the next test.
std::vector<std::string> args(std::initializer_list<std::string> extra) {
  std::vector<std::string> a = kHeadless;
  a.insert(a.end(), extra);
  return a;
}

// A file that can't be opened gives an empty list, which the callers' size checks then report.
std::vector<std::string> lines_of(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The raw text of one field of a trace line.
std::string field(const std::string& line, const std::string& name) {
  // The quotes and the colon are part of the key, so asking for "stage" does not stop at
  // "stage_cleared".
  const std::string key = "\"" + name + "\":";
  const auto at = line.find(key);
  if (at == std::string::npos) return "";
  auto start = at + key.size();
  // A value ends at the first comma or closing brace, so this suits numbers and plain words, not
  // nested arrays or text with commas.
  auto end = line.find_first_of(",}", start);
  std::string v = line.substr(start, end - start);
  // Strings lose their quotes: "fade_in" is 9 characters with them, and substr(1, 7) leaves
  // fade_in.
  if (!v.empty() && v.front() == '"') v = v.substr(1, v.size() - 2);
  return v;
}

// A short stage: ground, the start at column 2, the goal at column 10.
std::vector<uint8_t> short_stage() {
  // Start and goal both stand in row 11, right on the ground of row 12, and eight columns apart,
  // so holding RIGHT is enough to clear the stage.
  FmfMap m = FmfMap::blank(40, 15);
  for (int x = 0; x < 40; ++x) m.set(FmfLayer::terrain, x, 12, 40);
  m.set(FmfLayer::objects, 2, 11, object::kPlayerStart);
  m.set(FmfLayer::objects, 10, 11, object::kGoal);
  return write_fmf(m);
}

TEST(Headless, FirstStartWritesTheDefaultSaveAndEndsAfterItsFrames) {
  test::TempDir dir;
  test::make_game_dir(dir.path());
  const auto r = run_program(test::game_executable(), args({"--frames", "3", "--trace", "t.jsonl"}), dir.path());
  EXPECT_EQ(r.status, 0) << r.err;
  // After the eight letters and digits, index 10 is the stage reached on easy and index 11 the one
  // on normal; both begin at 1, and the clearing tests below look for a 2 there.
  const std::vector<uint8_t> want = {'S', 'A', 'V', 'E', 'P', 'T', 'K', '0', 3, 1, 1, 1, 1, 6, 6, 6, 0, 0, 0, 1, 1, 0, 1};
  EXPECT_EQ(test::read_bytes(dir.path() / "save.dat"), want);
  const auto trace = lines_of(dir.path() / "t.jsonl");
  // The trace has one line per frame, counted from 0, so trace[i] is frame i; the other tests
  // index it the same way.
  ASSERT_EQ(trace.size(), 3u);
  EXPECT_EQ(field(trace[0], "frame"), "0");
  EXPECT_EQ(field(trace[0], "loop"), "fade_in");
}

TEST(Headless, AStageIsPausedResumedClearedSavedAndTheNextOneStarts) {
  test::TempDir dir;
  test::make_game_dir(dir.path(), {{"map111.fmf", short_stage()}});
  // Frames 0..85 fade in, the banner lasts 259 play frames.
  std::ofstream(dir.path() / "in.txt") << "360 TAB\n362\n380 TAB\n382\n390 RIGHT\n";
  // A script line sets the keys held from its frame until the next line: "360 TAB" then "362"
  // holds TAB for two frames, and a bare number lets go of everything. The second TAB at 380 has
  // to be a new press to resume, and RIGHT from 390 stays down to the end.
  const auto r = run_program(test::game_executable(),
                             args({"--difficulty", "0", "--stage", "1", "--frames", "900", "--input", "in.txt",
                                   "--trace", "t.jsonl", "--screenshot", "200:banner.png"}),
                             dir.path());
  ASSERT_EQ(r.status, 0) << r.err;
  const auto trace = lines_of(dir.path() / "t.jsonl");
  ASSERT_EQ(trace.size(), 900u);
  // The fade takes 86 frames and the banner 259, so play begins at 86 + 259 = 345: frame 100 is
  // still in the banner, frame 350 in play.
  EXPECT_EQ(field(trace[100], "play_state"), "0");  // the banner
  EXPECT_EQ(field(trace[350], "play_state"), "1");
  EXPECT_EQ(field(trace[365], "paused"), "1");
  EXPECT_EQ(field(trace[385], "paused"), "0");
  bool cleared = false;
  // The value 2 is gone again once the next stage starts (the last line shows 0), so every line is
  // searched rather than one fixed frame.
  for (const auto& line : trace) cleared |= field(line, "stage_cleared") == "2";
  EXPECT_TRUE(cleared);
  // Index 10 went from 1 to 2: stage 2 is now reached on easy.
  EXPECT_EQ(test::read_bytes(dir.path() / "save.dat")[10], 2);
  EXPECT_EQ(field(trace.back(), "stage"), "2");
  EXPECT_EQ(field(trace.back(), "stage_cleared"), "0");
  const auto png = test::read_bytes(dir.path() / "banner.png");
  // Checked first so that reading index 1 stays within the bytes; a PNG begins with an eight-byte
  // signature whose second byte is 'P'.
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
}

TEST(Headless, TheStartUpQuestionsAreAnsweredInTheWindowFromTheScript) {
  // Frames before 0 are the question screens: いいえ (controller) with the pad,
  // then いいえ (windowed); in the stage, the pad's button 8 pauses.
  struct Case {
    // answers holds script lines for the frames before 0. The bare frame numbers between presses
    // release the button, so that the next line is a new press. paused_at_365 is the trace text
    // expected five frames after PAD_8 goes down: it pauses with the controller chosen and does
    // nothing with the keyboard.
    const char* name;
    const char* answers;
    const char* paused_at_365;
  };
  for (const Case& k : {Case{"controller", "-998 PAD_DOWN\n-997\n-996 PAD_1\n-995\n-994 PAD_DOWN\n-993\n-992 PAD_1\n", "1"},
                        Case{"keyboard", "-998 ENTER\n-997\n-996 DOWN\n-995\n-994 ENTER\n", "0"}}) {
    test::TempDir dir;
    test::make_game_dir(dir.path());
    // Both sets of answers end with a button still held, so the bare "0" releases it before the
    // stage begins; the bare "-1000" starts the first question with nothing pressed.
    std::ofstream(dir.path() / "in.txt") << "-1000\n" << k.answers << "0\n360 PAD_8\n362\n";
    // args() is not used here, as its --keyboard and --windowed would answer the questions before
    // the script could.
    const auto r = run_program(test::game_executable(),
                               {"--headless", "--difficulty", "0", "--stage", "1", "--frames", "370", "--input",
                                "in.txt", "--trace", "t.jsonl", "--screenshot", "-999:ask.png"},
                               dir.path());
    ASSERT_EQ(r.status, 0) << k.name << ": " << r.err;
    const auto trace = lines_of(dir.path() / "t.jsonl");
    // The question frames leave no lines in the trace: 370 frames give 370 lines, and trace[365]
    // is still frame 365.
    ASSERT_EQ(trace.size(), 370u) << k.name;
    EXPECT_EQ(field(trace[365], "paused"), k.paused_at_365) << k.name;
    // The question screen's picture: text on black, far more than a blank frame.
    EXPECT_GT(fs::file_size(dir.path() / "ask.png"), 3000u) << k.name;
  }
}

TEST(Headless, FromTheTitleANewNormalGameClearsItsFirstStage) {
  test::TempDir dir;
  // Normal's first stage is map211.fmf, where easy's is map111.fmf.
  test::make_game_dir(dir.path(), {{"map211.fmf", short_stage()}});
  // ゲームスタート, ふつう, はじめから (untouched data starts at once), then run right.
  std::ofstream(dir.path() / "in.txt") << "100 ENTER\n102\n104 DOWN\n106\n108 ENTER\n110\n112 DOWN\n114\n"
                                          "116 ENTER\n118\n560 RIGHT\n";
  // No --difficulty or --stage is given, so the menu presses alone decide what starts. RIGHT waits
  // until frame 560 to leave time for the fade and the banner that follow the last ENTER at 116.
  const auto r = run_program(test::game_executable(),
                             args({"--frames", "1000", "--input", "in.txt", "--trace", "t.jsonl"}), dir.path());
  ASSERT_EQ(r.status, 0) << r.err;
  const auto save = test::read_bytes(dir.path() / "save.dat");
  ASSERT_EQ(save.size(), 23u);
  // Easy's entry must stay at 1, as progress is kept apart for each difficulty.
  EXPECT_EQ(save[10], 1);
  EXPECT_EQ(save[11], 2);  // normal: stage 2 reached
  const auto trace = lines_of(dir.path() / "t.jsonl");
  EXPECT_EQ(field(trace.back(), "difficulty"), "1");
  EXPECT_EQ(field(trace.back(), "stage"), "2");
  EXPECT_EQ(field(trace.back(), "title_demo"), "0");
}

// The player starts on a pipe leading down, under the marker that picks
// warp 0; warp 0 comes out at column 20, row 10.
std::vector<uint8_t> pipe_stage() {
  FmfMap m = FmfMap::blank(30, 15);
  for (int x = 0; x < 30; ++x) m.set(FmfLayer::terrain, x, 12, 40);
  // The pipe is two cells wide, in columns 4 and 5: its mouth in row 10 and its body in row 11,
  // down to the ground of row 12. The player starts in row 9, on top of the left half.
  m.set(FmfLayer::terrain, 4, 10, 72);
  m.set(FmfLayer::terrain, 5, 10, 73);
  m.set(FmfLayer::terrain, 4, 11, 80);
  m.set(FmfLayer::terrain, 5, 11, 81);
  m.set(FmfLayer::objects, 4, 9, object::kPlayerStart);
  // The marker shares the player's cell without replacing the start, because objects and markers
  // are separate layers.
  m.set(FmfLayer::markers, 4, 9, 16);
  m.set(FmfLayer::markers, 20, 10, 24);
  m.set(FmfLayer::objects, 28, 11, object::kGoal);
  return write_fmf(m);
}

TEST(Headless, APipeTakesThePlayerToItsWarpExit) {
  test::TempDir dir;
  test::make_game_dir(dir.path(), {{"map111.fmf", pipe_stage()}});
  // Step right until both mouths are underfoot, then press down.
  std::ofstream(dir.path() / "in.txt") << "360 RIGHT\n372\n400 DOWN\n402\n";
  const auto r = run_program(test::game_executable(),
                             args({"--difficulty", "0", "--stage", "1", "--frames", "700", "--input", "in.txt",
                                   "--trace", "t.jsonl"}),
                             dir.path());
  ASSERT_EQ(r.status, 0) << r.err;
  const auto trace = lines_of(dir.path() / "t.jsonl");
  ASSERT_EQ(trace.size(), 700u);
  // Both low bits are set (1 + 2 = 3), one for each half of the mouth, in the last frame before
  // DOWN is pressed.
  EXPECT_EQ(field(trace[399], "pipe_mask"), "3");
  // Entering begins in the very frame of the press.
  EXPECT_EQ(field(trace[400], "pipe_state"), "1");
  // 39 frames of entering, then 86 frames of fade out and 86 of fade in.
  int fade_frames = 0;
  // 0 means not found yet; it can't be mistaken for a result, since the search begins at frame
  // 400.
  size_t leaving = 0;
  // Starting at 400 leaves out the stage's own opening fade, which would add 86 to the count.
  for (size_t i = 400; i < trace.size(); ++i) {
    const std::string loop = field(trace[i], "loop");
    if (loop == "fade_out" || loop == "fade_in") ++fade_frames;
    // State 5 counts only on a play line, so leaving is the first frame in which the player moves
    // out, not one of the fade.
    if (leaving == 0 && loop == "play" && field(trace[i], "pipe_state") == "5") leaving = i;
  }
  EXPECT_EQ(fade_frames, 172);
  ASSERT_GT(leaving, 0u);
  // Cells are 32 pixels wide: column 20 gives 20 * 32 = 640 and row 10 gives 10 * 32 = 320.
  EXPECT_EQ(field(trace[leaving], "warp_x"), "640");
  EXPECT_EQ(field(trace[leaving], "warp_y"), "320");
  // From (warp_x + 16, warp_y - 64), 2 px down a frame for 32 frames, the
  // warp's own frame included.
  EXPECT_EQ(field(trace[leaving], "y"), "258");
  EXPECT_EQ(field(trace[leaving + 31], "x"), "656");
  EXPECT_EQ(field(trace[leaving + 31], "y"), "320");
  EXPECT_EQ(field(trace[leaving + 31], "pipe_state"), "5");
  EXPECT_EQ(field(trace[leaving + 32], "pipe_state"), "0");
}

TEST(Headless, TheTitleDemoRunsAPassAndStartsAgain) {
  test::TempDir dir;
  test::make_game_dir(dir.path());
  // 2500 frames must cover the opening fade, one whole pass of the demo and the start of the next
  // fade in; a longer demo needs a larger number.
  const auto r = run_program(test::game_executable(), args({"--frames", "2500", "--trace", "t.jsonl"}), dir.path());
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> loops;
  for (const auto& line : lines_of(dir.path() / "t.jsonl")) {
    const std::string loop = field(line, "loop");
    // Neighbouring lines with the same loop are folded into one entry, so the list shows the order
    // of the loops and not their lengths.
    if (loops.empty() || loops.back() != loop) loops.push_back(loop);
  }
  // Guards the four reads below. The second fade_in, after the fade_out, is what shows the demo
  // starting again.
  ASSERT_GE(loops.size(), 4u);
  EXPECT_EQ(loops[0], "fade_in");
  EXPECT_EQ(loops[1], "title");
  EXPECT_EQ(loops[2], "fade_out");
  EXPECT_EQ(loops[3], "fade_in");
}

TEST(Headless, TheSameInputGivesTheSameRun) {
  std::string traces[2];
  for (std::string& t : traces) {
    // Each pass gets its own folder, so the save written by the first run can't influence the
    // second.
    test::TempDir dir;
    test::make_game_dir(dir.path());
    std::ofstream(dir.path() / "in.txt") << "350 RIGHT\n420 RIGHT Z\n440 RIGHT\n500 LEFT\n";
    const auto r = run_program(test::game_executable(),
                               args({"--difficulty", "1", "--stage", "3", "--frames", "600", "--input", "in.txt",
                                     "--trace", "t.jsonl"}),
                               dir.path());
    ASSERT_EQ(r.status, 0) << r.err;
    std::ifstream in(dir.path() / "t.jsonl");
    std::stringstream ss;
    ss << in.rdbuf();
    t = ss.str();
  }
  // Two empty traces would be equal as well, so the comparison needs this check to mean anything.
  EXPECT_FALSE(traces[0].empty());
  EXPECT_EQ(traces[0], traces[1]);
}

TEST(Headless, ARecordedRunReplaysFrameForFrame) {
  test::TempDir dir;
  test::make_game_dir(dir.path());
  std::ofstream(dir.path() / "in.txt") << "# a short walk\n350 RIGHT\n400 RIGHT Z\n410 LEFT\n430\n";
  const auto first = run_program(test::game_executable(),
                                 args({"--difficulty", "0", "--stage", "2", "--frames", "500", "--input", "in.txt",
                                       "--record", "rec.txt", "--trace", "a.jsonl"}),
                                 dir.path());
  ASSERT_EQ(first.status, 0) << first.err;
  // The first run left a save behind; without it the replay starts from the default save, just as
  // the first run did.
  fs::remove(dir.path() / "save.dat");
  const auto second = run_program(test::game_executable(),
                                  args({"--difficulty", "0", "--stage", "2", "--frames", "500", "--input", "rec.txt",
                                        "--trace", "b.jsonl"}),
                                  dir.path());
  ASSERT_EQ(second.status, 0) << second.err;
  // The recording has one line per change of keys, opens with the empty state at frame 0, drops
  // the script's comment and writes the keys in its own order: "RIGHT Z" comes back as "Z RIGHT".
  EXPECT_EQ(lines_of(dir.path() / "rec.txt"),
            (std::vector<std::string>{"0", "350 RIGHT", "400 Z RIGHT", "410 LEFT", "430"}));
  EXPECT_EQ(lines_of(dir.path() / "a.jsonl"), lines_of(dir.path() / "b.jsonl"));
}

TEST(Headless, UnusableFilesEndTheGameWithTheirMessage) {
  struct Case {
    const char* name;
    // Null in the map case, which sends the loop below to the branch that uses map instead.
    const char* remove;        // a file of Data/ to take away
    std::vector<uint8_t> map;  // or a map to put in place of map111
    const char* message;
  };
  const std::vector<Case> cases = {
      {"texture", "texture", {}, "テクスチャの読み込みに失敗しました。"},
      {"sound", "sound", {}, "サウンドの読み込みに失敗しました。"},
      {"map", nullptr, {'F', 'M', 'F', ' ', 0, 0}, "ステージの読み込みに失敗しました。"},
  };
  for (const Case& k : cases) {
    test::TempDir dir;
    if (k.remove) {
      test::make_game_dir(dir.path());
      // Replace the folder with one that lacks a single file.
      fs::remove(dir.path() / "Data" / k.remove);
      fs::create_directory(dir.path() / "Data" / k.remove);
      for (const auto& e : fs::directory_iterator(fs::path(PETRICA_GAME_DIR) / "Data" / k.remove)) {
        // One test serves both folders: wind.png is a texture and jump.mp3 a sound, so each folder
        // ends up one file short.
        if (e.path().filename() != "wind.png" && e.path().filename() != "jump.mp3") {
          fs::create_symlink(e.path(), dir.path() / "Data" / k.remove / e.path().filename());
        }
      }
    } else {
      test::make_game_dir(dir.path(), {{"map111.fmf", k.map}});
    }
    // Easy's stage 1 is asked for so that the replaced map111.fmf is really loaded.
    const auto r = run_program(test::game_executable(), args({"--difficulty", "0", "--stage", "1", "--frames", "200"}),
                               dir.path());
    EXPECT_EQ(r.status, 255) << k.name;
    EXPECT_NE(r.err.find(k.message), std::string::npos) << k.name << ": " << r.err;
  }
}

TEST(Headless, ABadSaveIsRefusedAndLeftAsItIs) {
  test::TempDir dir;
  test::make_game_dir(dir.path());
  // Same as the default save but for index 8, which is 4 instead of 3, so that one byte is what
  // gets it refused.
  const std::vector<uint8_t> bad = {'S', 'A', 'V', 'E', 'P', 'T', 'K', '0', 4, 1, 1, 1, 1, 6, 6, 6, 0, 0, 0, 1, 1, 0, 1};
  test::write_bytes(dir.path() / "save.dat", bad);
  const auto r = run_program(test::game_executable(), args({"--frames", "10"}), dir.path());
  EXPECT_EQ(r.status, 255);
  EXPECT_NE(r.err.find("セーブデータの読み書きに失敗しました。"), std::string::npos);
  // Compared byte for byte after the run, because a game that fell back to a new save would have
  // destroyed the player's file.
  EXPECT_EQ(test::read_bytes(dir.path() / "save.dat"), bad);
}

TEST(Headless, BadOptionsAndUnreadableFilesAreAOneLineUsageError) {
  test::TempDir dir;
  test::make_game_dir(dir.path());
  std::ofstream(dir.path() / "bad.txt") << "10 JUMP\n";
  // missing.txt is never created, JUMP in bad.txt is not a key the script reader accepts, and the
  // folder for the trace does not exist.
  for (const auto& a : std::vector<std::vector<std::string>>{
           {"--bogus"}, {"--headless"}, args({"--input", "missing.txt"}), args({"--input", "bad.txt"}),
           args({"--stage", "3"}), args({"--trace", "no/such/dir/t.jsonl"})}) {
    const auto r = run_program(test::game_executable(), a, dir.path());
    // Status 2 tells a mistake on the command line from the 255 of a fatal error in the game's own
    // files.
    EXPECT_EQ(r.status, 2) << a[0];
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  // The folder is shared by all the runs, so one look at the end shows that none of them got as
  // far as writing the default save.
  EXPECT_FALSE(fs::exists(dir.path() / "save.dat"));
}

// A screenshot asked for that is not written is a fault of the run: a frame
// past its end, a start-up question frame never shown, a write that fails.
// Each is said with its frame and why, and the run ends with status 2; the
// ones that could be written are.
TEST(Headless, AScreenshotNotWrittenIsSaidWithItsFrameAndStatusTwo) {
  // The last message stops after the colon, since the reason that follows it is not pinned down
  // here.
  struct Case {
    const char* name;
    const char* shot;
    const char* said;  // DIR stands for the folder
  };
  const Case cases[] = {
      {"past_the_end", "500:late.png", "petrica: the screenshot DIR/late.png of frame 500 was not written: the run "
                                       "ended at frame 30, before it\n"},
      {"a_question_never_shown", "-990:ask.png", "petrica: the screenshot DIR/ask.png of frame -990 was not written: "
                                                 "no start-up question was shown at that frame\n"},
      {"a_write_that_fails", "5:no/such/folder/shot.png",
       "petrica: cannot write the screenshot DIR/no/such/folder/shot.png of frame 5: "},
  };
  for (const Case& k : cases) {
    test::TempDir dir;
    test::make_game_dir(dir.path());
    // --keyboard and --windowed come in through args(), so no question is shown and frame -990
    // never appears; --frames 30 puts frame 500 past the end.
    const auto r = run_program(test::game_executable(),
                               args({"--frames", "30", "--screenshot", "10:fine.png", "--screenshot", k.shot}),
                               dir.path());
    EXPECT_EQ(r.status, 2) << k.name << ": " << r.err;
    std::string said = k.said;
    // Each message must contain DIR: without it find gives npos and replace throws.
    said.replace(said.find("DIR"), 3, dir.path().string());
    EXPECT_EQ(r.err.rfind(said, 0), 0u) << k.name << ": " << r.err;
    // Frame 10 comes after the write that fails at frame 5, so one failure must not stop the later
    // screenshots.
    EXPECT_TRUE(fs::exists(dir.path() / "fine.png")) << k.name;
  }
}

// Choosing "あそびかた" without a window opens nothing outside the game: an
// xdg-open on the PATH that would leave a mark is never started.
TEST(Headless, TheManualIsNeverOpenedWithoutAWindow) {
  test::TempDir dir;
  test::make_game_dir(dir.path());
  fs::create_directories(dir.path() / "bin");
  std::ofstream(dir.path() / "bin" / "xdg-open") << "#!/bin/sh\ntouch \"$(dirname \"$0\")/opened\"\n";
  // Without the execute permission a PATH search would pass over this script, and the test would
  // prove nothing.
  fs::permissions(dir.path() / "bin" / "xdg-open", fs::perms::owner_all);
  std::ofstream(dir.path() / "in.txt") << "0\n100 DOWN\n102\n110 ENTER\n112\n";
  const char* path = std::getenv("PATH");
  // Put in front so that it is found before an installed xdg-open; the rest of PATH stays because
  // the script itself needs touch and dirname.
  const std::string search = (dir.path() / "bin").string() + ":" + (path ? path : "/usr/bin:/bin");
  const auto r = run_program(test::game_executable(),
                             args({"--frames", "200", "--input", "in.txt", "--trace", "t.jsonl"}), dir.path(), {}, 60,
                             {{"PATH", search}});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(field(lines_of(dir.path() / "t.jsonl")[111], "menu_cursor"), "1") << "あそびかた was chosen";
  EXPECT_FALSE(fs::exists(dir.path() / "bin" / "opened"));
}

}  // namespace
}  // namespace petrica
