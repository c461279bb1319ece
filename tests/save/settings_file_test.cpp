/*
 * Runs the settings text through its whole life: parsed into Settings, merged with another game's
 * changes, and formatted back to text. Most tests start from a default Settings, apply a change or
 * parse a text, and compare the whole struct, so a setting altered by mistake fails a case about
 * another one. Tables of cases drive the parameterized suites, and the round-trip table is also
 * compared with the rows that setting_rows() lists, so the two must grow together. The work is
 * done on strings and path values, and no settings file is opened.
 */
#include "save/settings_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "save/settings_location.h"

namespace petrica {
namespace {

namespace fs = std::filesystem;

// One text to parse and its full expected outcome. Both the plain reading suite and the key name
// suite use it; they differ only in whether the parser is given a check for key names.
struct ReadCase {
  const char* name;
  const char* text;
  // May be empty, written as nullptr in the tables, when the defaults must come through untouched.
  // Calling an empty std::function throws, so the tests look before they call it.
  std::function<void(Settings&)> want;     // applied to the defaults: what reading must give
  // Compared as a whole list, so the order, the line numbers (counted from 1) and the exact
  // wording all matter. Rewording a message in the parser means changing it here too.
  std::vector<SettingsProblem> problems;   // what must be said
};

// GoogleTest prints a failing parameter with this operator; without it the struct would show up as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const ReadCase& c) { return out << c.name; }

class SettingsRead : public ::testing::TestWithParam<ReadCase> {};

// Parsing writes into the Settings it is given, so a refused line shows up as a default left in
// place. No key name check is passed here, so these cases test the form of a binding and its
// clashes, not whether the key exists.
TEST_P(SettingsRead, TakesWhatItUnderstandsAndNamesTheRestByLine) {
  const ReadCase& k = GetParam();
  Settings got;
  const auto problems = parse_settings(k.text, got);
  Settings want;
  if (k.want) k.want(want);
  EXPECT_EQ(got, want);
  EXPECT_EQ(problems, k.problems);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsRead,
    ::testing::Values(
        ReadCase{"EmptyFileKeepsTheDefaults", "", nullptr, {}},
        ReadCase{"EverySettingRead",
                 "language = en\nmusic_volume = 3\neffects_volume=0\npause_on_focus_loss = off\n"
                 "scaling = sharp\nwindow_size = 1280x960\nstartup_questions = remember\n"
                 "input_device = controller\nfullscreen = yes\n",
                 [](Settings& s) {
                   s.language = Language::en;
                   s.music_volume = 3;
                   s.effects_volume = 0;
                   s.pause_on_focus_loss = false;
                   s.scaling = Scaling::sharp;
                   s.window_w = 1280;
                   s.window_h = 960;
                   s.remember_startup_answers = true;
                   // The number stands for the word in the file: controller reads as 1.
                   s.input_device = 1;
                   s.fullscreen = 1;
                 },
                 {}},
        ReadCase{"CommentsBlankLinesAndUnknownKeysArePassedOver",
                 "# mine\n\n; also mine\ncolour = blue\n  music_volume =  7  \r\n",
                 [](Settings& s) { s.music_volume = 7; }, {}},
        ReadCase{"BadValuesKeepTheDefaultAndAreNamedByLine",
                 "music_volume = 11\nlanguage = fr\nscaling = huge\nwindow_size = 100x100\n"
                 "pause_on_focus_loss = maybe\neffects_volume = 4\nmusic_volume = -1\n",
                 [](Settings& s) { s.effects_volume = 4; },
                 {{1, "music_volume = 11: a volume is a whole number from 0 to 10; the default is used"},
                  {2, "language = fr: the language is ja or en; the default is used"},
                  {3, "scaling = huge: the scaling is auto, sharp or fill; the default is used"},
                  {4, "window_size = 100x100: the window size is WIDTHxHEIGHT, from 160x120 to 7680x4320; the "
                      "default is used"},
                  {5, "pause_on_focus_loss = maybe: the value is on or off; the default is used"},
                  {7, "music_volume = -1: a volume is a whole number from 0 to 10; the default is used"}}},
        ReadCase{"ALineWithoutEqualsIsNamed", "music_volume 5\nmusic_volume = 5\n",
                 [](Settings& s) { s.music_volume = 5; }, {{1, "not a `key = value` line"}}},
        ReadCase{"BindingsReadInAnyOrder", "key_fire = Z\nkey_jump = Space, J\n",
                 [](Settings& s) {
                   // Z is jump's default key, and the line giving it to fire comes before the one
                   // that moves jump to Space and J. Both must be taken without a complaint. An
                   // empty second name means the action has just one key.
                   s.keys.keys[static_cast<int>(Action::fire)] = {"Z", ""};
                   s.keys.keys[static_cast<int>(Action::jump)] = {"Space", "J"};
                 },
                 {}},
        ReadCase{"AKeyBoundTwiceIsRefused", "key_jump = Space\nkey_fire = Space\nkey_up = W, I, K\nkey_down =\n",
                 [](Settings& s) { s.keys.keys[static_cast<int>(Action::jump)] = {"Space", ""}; },
                 {{2, "key_fire = Space: Space is already the key for jump; the default is used"},
                  {3, "key_up = W, I, K: one or two key names, separated by a comma; the default is used"},
                  {4, "key_down = : one or two key names, separated by a comma; the default is used"}}},
        ReadCase{"ControllerButtonsRead", "pad_title = 6\npad_jump = 3\n",
                 [](Settings& s) { s.pad.buttons = {3, 2, 8, 6}; }, {}},
        ReadCase{"AButtonTheFileGivesAnotherActionLeavesItsOwnerWithout", "pad_jump = 2\npad_title = none\n",
                 [](Settings& s) { s.pad.buttons = {2, 0, 8, 0}; }, {}},
        ReadCase{"ABadOrTakenButtonIsRefused", "pad_jump = 3\npad_fire = 3\npad_pause = 7\npad_title = 13\n",
                 [](Settings& s) { s.pad.buttons = {3, 2, 8, 5}; },
                 {{2, "pad_fire = 3: button 3 is already the button for jump; the default is used"},
                  {3, "pad_pause = 7: a button is a number from 1 to 12 other than 7 (Back opens the settings), "
                      "or none; the default is used"},
                  {4, "pad_title = 13: a button is a number from 1 to 12 other than 7 (Back opens the settings), "
                      "or none; the default is used"}}},
        ReadCase{"NumbersWithTrailingTextAreRefused", "effects_volume = 5x\nwindow_size = 800x600x2\n", nullptr,
                 {{1, "effects_volume = 5x: a volume is a whole number from 0 to 10; the default is used"},
                  {2, "window_size = 800x600x2: the window size is WIDTHxHEIGHT, from 160x120 to 7680x4320; the "
                      "default is used"}}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// Key names are checked as they are read (here against a few of SDL's
// names, taken in any case as SDL takes them): a misspelt one is named with
// its line and the default kept; names differing only in case are one key;
// and a binding that would leave the start-up questions or the settings
// screen without a key for up, down or confirm (or jump) is refused.
bool known_key(const std::string& name) {
  // Holds the nine default keys plus Space, J, W and S, which the cases bind. A new case that
  // binds another real key needs it added here, or its line will be refused as misspelt.
  for (const char* k : {"Space", "Z", "J", "X", "Up", "Down", "Left", "Right", "Tab", "T", "Return", "W", "S"}) {
    if (same_key_name(name, k)) return true;
  }
  return false;
}

class SettingsKeyNames : public ::testing::TestWithParam<ReadCase> {};

// The same comparison as in the plain reading suite, but with known_key as the third argument,
// which turns on the checking of names.
TEST_P(SettingsKeyNames, AreCheckedWhenRead) {
  const ReadCase& k = GetParam();
  Settings got;
  const auto problems = parse_settings(k.text, got, known_key);
  Settings want;
  if (k.want) k.want(want);
  EXPECT_EQ(got, want);
  EXPECT_EQ(problems, k.problems);
}

// The tail of the message, after the offending name. The cases put the line and that name in
// front, as in "key_jump = Spcae: Spcae", and wrap the first part in std::string because two
// character pointers cannot be added.
constexpr const char* kBadName = " is not the name of a key (such as Space, Left Shift or Z); the default is used";
// The tail that follows "it leaves" and the name of the action that would lose its last key.
constexpr const char* kShutOut =
    " without a key, and the keyboard could not answer the start-up questions or work the settings; the default is "
    "used";

// One wrong name refuses its whole line: "Space, Jupm" does not give Space to fire, which keeps
// its default X. Taking Up for jump is refused while up has no other key.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsKeyNames,
    ::testing::Values(
        ReadCase{"AMisspeltNameIsNamedAndTheDefaultKept", "key_jump = Spcae\nkey_fire = Space, Jupm\n", nullptr,
                 {{1, std::string("key_jump = Spcae: Spcae") + kBadName},
                  {2, std::string("key_fire = Space, Jupm: Jupm") + kBadName}}},
        ReadCase{"EveryActionMisnamedLeavesTheGamesOwnKeys",
                 "key_left = L1\nkey_right = R1\nkey_up = U1\nkey_down = D1\nkey_jump = J1\nkey_fire = F0\n"
                 "key_pause = P1\nkey_title = T1\nkey_confirm = C1\n",
                 nullptr,
                 {{1, std::string("key_left = L1: L1") + kBadName},
                  {2, std::string("key_right = R1: R1") + kBadName},
                  {3, std::string("key_up = U1: U1") + kBadName},
                  {4, std::string("key_down = D1: D1") + kBadName},
                  {5, std::string("key_jump = J1: J1") + kBadName},
                  {6, std::string("key_fire = F0: F0") + kBadName},
                  {7, std::string("key_pause = P1: P1") + kBadName},
                  {8, std::string("key_title = T1: T1") + kBadName},
                  {9, std::string("key_confirm = C1: C1") + kBadName}}},
        ReadCase{"NamesDifferingInCaseAreOneKey", "key_jump = z\nkey_fire = Z\nkey_pause = tab, TAB\n",
                 [](Settings& s) {
                   // The spelling of the file is kept, so jump holds a small z. The later key_fire
                   // = Z then counts as the same key and is refused, leaving fire on X.
                   s.keys.keys[static_cast<int>(Action::jump)] = {"z", ""};
                   // "tab, TAB" names one key twice, so it shrinks to the first spelling with the
                   // second place empty, and nothing is reported.
                   s.keys.keys[static_cast<int>(Action::pause)] = {"tab", ""};
                 },
                 {{2, "key_fire = Z: Z is already the key for jump; the default is used"}}},
        ReadCase{"TheGamesOwnKeyGivesWayWithoutRegardToCase", "key_fire = z\n",
                 [](Settings& s) {
                   // The small z still matches jump's default Z and takes it away. Jump may end up
                   // with no key here because confirm still has Return.
                   s.keys.keys[static_cast<int>(Action::fire)] = {"z", ""};
                   s.keys.keys[static_cast<int>(Action::jump)] = {"", ""};
                 },
                 {}},
        ReadCase{"TakingUpsOnlyKeyIsRefused", "key_jump = Up\n", nullptr,
                 {{1, std::string("key_jump = Up: it leaves up") + kShutOut}}},
        ReadCase{"TakingTheKeysOfBothConfirmAndJumpIsRefused", "key_fire = Return\nkey_pause = Z\n",
                 [](Settings& s) {
                   // Fire may take Return, confirm's only key, because jump still has Z and can
                   // stand in for confirm. Once that is done, giving Z to pause would leave
                   // neither of them a key, so the second line is refused and the message names
                   // confirm.
                   s.keys.keys[static_cast<int>(Action::fire)] = {"Return", ""};
                   s.keys.keys[static_cast<int>(Action::confirm)] = {"", ""};
                 },
                 {{2, std::string("key_pause = Z: it leaves confirm") + kShutOut}}},
        ReadCase{"MovingUpToAnotherKeyFirstIsTaken", "key_up = W\nkey_jump = Up\n",
                 [](Settings& s) {
                   // Up is free by the time jump asks for it, since up has already moved to W. The
                   // same key_jump = Up on its own is refused in the case above.
                   s.keys.keys[static_cast<int>(Action::up)] = {"W", ""};
                   s.keys.keys[static_cast<int>(Action::jump)] = {"Up", ""};
                 },
                 {}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// The merge of two games' settings: each setting this game changed is its
// own, every other is the file's as it is now; keys go whole when mixing
// them would bind one key twice.
TEST(SettingsMerge, TakesWhatThisGameChangedAndTheRestFromTheFile) {
  // The common starting point of both sides. A setting counts as changed by this game only where
  // ours differs from it, so the order of the arguments to merge_settings matters: starting point,
  // ours, theirs.
  Settings kept;
  Settings ours = kept;
  ours.music_volume = 2;
  ours.window_w = 1024;
  ours.window_h = 768;
  ours.keys.keys[static_cast<int>(Action::jump)] = {"Space", ""};
  Settings theirs = kept;
  theirs.language = Language::en;
  theirs.effects_volume = 7;
  theirs.pad.buttons = {3, 2, 8, 5};
  const Settings merged = merge_settings(kept, ours, theirs);
  EXPECT_EQ(merged.music_volume, 2);
  EXPECT_EQ(merged.window_w, 1024);
  EXPECT_EQ(merged.window_h, 768);
  EXPECT_EQ(merged.language, Language::en);
  EXPECT_EQ(merged.effects_volume, 7);
  // The extra parentheses keep the commas inside the braces from being taken as separators between
  // the macro's arguments.
  EXPECT_EQ(merged.pad.buttons, (std::array<int, kPadActionCount>{3, 2, 8, 5}));
  EXPECT_EQ(merged.keys.of(Action::jump)[0], "Space");

  // The other game gave Space to fire meanwhile: this game's keys go whole.
  theirs.keys.keys[static_cast<int>(Action::fire)] = {"Space", ""};
  // Merging action by action would now take Space for jump from ours and Space for fire from
  // theirs. The result must therefore equal our whole key table, with fire back on X, and the
  // other game's change to fire is dropped.
  EXPECT_EQ(merge_settings(kept, ours, theirs).keys, ours.keys);
}

TEST(SettingsWrite, ANewFileHoldsEverySettingAndReadsBackTheSame) {
  Settings s;
  s.language = Language::en;
  s.music_volume = 2;
  s.scaling = Scaling::fill;
  s.input_device = 0;
  // Title takes button 1, jump's default, and fire has none. Reading back must give exactly this,
  // so the file has to write the 0 as the word none rather than leave the line out and let the
  // default 2 return.
  s.pad.buttons = {4, 0, 8, 1};
  const std::string text = format_settings("", s);
  EXPECT_NE(text.find("pad_jump = 4\n"), std::string::npos) << text;
  EXPECT_NE(text.find("pad_fire = none\n"), std::string::npos) << text;
  // Searching backwards from position 0 can only match at the very start, so this checks that the
  // text opens with a comment line.
  EXPECT_EQ(text.rfind("# ", 0), 0u) << text;
  Settings back;
  EXPECT_TRUE(parse_settings(text, back).empty());
  EXPECT_EQ(back, s);
  EXPECT_EQ(text.find("fullscreen"), std::string::npos) << "an unanswered question is left out";
}

// An action whose only key the file gave another action has no keys: it is
// written without a line (an empty one would be refused when read), and the
// file reads back the same, without a word.
TEST(SettingsWrite, AnActionLeftWithoutKeysHasNoLineAndReadsBackTheSame) {
  Settings s;
  // Left belongs to the left action only by default, so fire may take it without a complaint, and
  // left ends up with two empty names.
  ASSERT_TRUE(parse_settings("key_fire = Left\n", s).empty());
  ASSERT_EQ(s.keys.of(Action::left), (std::array<std::string, kKeysPerAction>{"", ""}));
  // The second text already has a key_left line, which must be removed and not merely left alone.
  // If it stayed, Left would be bound by the first line and key_fire = Left refused when read
  // back.
  for (const std::string previous : {"", "key_left = Left\nkey_fire = Left\n"}) {
    const std::string text = format_settings(previous, s);
    EXPECT_EQ(text.find("key_left"), std::string::npos) << text;
    Settings back;
    EXPECT_TRUE(parse_settings(text, back).empty()) << text;
    EXPECT_EQ(back, s) << text;
  }
}

TEST(SettingsWrite, ThePlayersLinesStayWhereTheyWere) {
  const std::string before =
      "# my settings\n"
      "colour = blue\n"
      "music_volume=7\n"
      "\n"
      "language = ja\n"
      "scaling = wide\n";
  Settings s;
  // The one problem is scaling = wide; the unknown key colour is passed over in silence.
  EXPECT_EQ(parse_settings(before, s).size(), 1u);
  s.music_volume = 7;  // unchanged: the player's own spelling stays
  s.language = Language::en;
  const std::string after = format_settings(before, s);
  // Compares only the part before effects_volume, the first of the settings the old text lacked,
  // which are added after the player's lines. Changed values are rewritten in place, and the
  // unreadable scaling = wide becomes the value in use, auto.
  EXPECT_EQ(after.substr(0, after.find("effects_volume")),
            "# my settings\n"
            "colour = blue\n"
            "music_volume=7\n"
            "\n"
            "language = en\n"
            "scaling = auto\n");
  EXPECT_EQ(format_settings(after, s), after) << "writing again changes nothing";
}

TEST(SettingsWrite, TheOldDisplayFileIsTakenOver) {
  Settings s;
  // The old file separates its words with spaces and has no equals signs, so it has a reader of
  // its own.
  read_old_display_file("# old\nwindow 800 600\nscaling sharp\n", s);
  EXPECT_EQ(s.window_w, 800);
  EXPECT_EQ(s.window_h, 600);
  EXPECT_EQ(s.scaling, Scaling::sharp);
  Settings kept;
  // The width is above 7680, the height below 120 and the scaling word unknown, so nothing may be
  // taken over.
  read_old_display_file("window 99999 1\nscaling odd\n", kept);
  EXPECT_EQ(kept, Settings{});
}

// The settings table's round trip: one line here for every setting of the
// file, with a value other than its default and the line that value writes.
struct RoundTripCase {
  // Must match the row's key in the settings table exactly. It also becomes the test's name, so it
  // has to be unique and made of letters, digits and underscores.
  const char* key;
  std::function<void(Settings&)> change;
  // The whole line without its line break, which the test adds where it needs it.
  const char* line;
};

std::ostream& operator<<(std::ostream& out, const RoundTripCase& c) { return out << c.key; }

// A new row with a key in the settings table needs an entry here, or the row test below fails. The
// key and button bindings are not among these rows and have their own cases above.
const RoundTripCase kRoundTrips[] = {
    {"language", [](Settings& s) { s.language = Language::en; }, "language = en"},
    {"music_volume", [](Settings& s) { s.music_volume = 0; }, "music_volume = 0"},
    {"effects_volume", [](Settings& s) { s.effects_volume = 4; }, "effects_volume = 4"},
    {"pause_on_focus_loss", [](Settings& s) { s.pause_on_focus_loss = false; }, "pause_on_focus_loss = off"},
    {"scaling", [](Settings& s) { s.scaling = Scaling::fill; }, "scaling = fill"},
    {"window_size", [](Settings& s) { s.window_w = 1024, s.window_h = 600; }, "window_size = 1024x600"},
    {"startup_questions", [](Settings& s) { s.remember_startup_answers = true; }, "startup_questions = remember"},
    {"input_device", [](Settings& s) { s.input_device = 1; }, "input_device = controller"},
    {"fullscreen", [](Settings& s) { s.fullscreen = 0; }, "fullscreen = no"},
};

class SettingRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(SettingRoundTrip, AValueOtherThanTheDefaultIsWrittenAsItsLineAndReadBack) {
  const RoundTripCase& k = GetParam();
  Settings s;
  k.change(s);
  // A change that happened to equal the default would read back correctly even if its line were
  // never written, so the case would prove nothing.
  ASSERT_NE(s, Settings{}) << "the case must change the setting";
  const std::string text = format_settings("", s);
  // The line breaks on both sides force a match of the whole line: without the last one, a volume
  // of 1 would also be found in "music_volume = 10". The one in front works even for the first
  // setting because a comment line opens the file.
  EXPECT_NE(text.find(std::string("\n") + k.line + "\n"), std::string::npos) << text;
  Settings back;
  EXPECT_TRUE(parse_settings(text, back).empty());
  EXPECT_EQ(back, s);
  Settings alone;
  // Reading the full file could hide a value that depends on its neighbours; here the other
  // settings come from the defaults alone.
  EXPECT_TRUE(parse_settings(std::string(k.line) + "\n", alone).empty());
  EXPECT_EQ(alone, s) << "the line by itself gives the value";
}

INSTANTIATE_TEST_SUITE_P(EverySetting, SettingRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const ::testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.key); });

// Compares the rows with kRoundTrips in both directions. A row without a case fails inside the
// loop, and a case without a row fails at the final comparison of the two sets.
TEST(SettingRows, EveryRowOfTheFileHasItsRoundTripAndEveryWordReadsBackAsItsValue) {
  std::set<std::string> tested;
  for (const RoundTripCase& k : kRoundTrips) tested.insert(k.key);
  std::set<std::string> keys;
  for (const SettingRow& row : setting_rows()) {
    // A row without a key has no line in the file, so its form must be none and the remaining
    // checks do not apply.
    if (!row.key) {
      EXPECT_EQ(row.form, SettingForm::none);
      continue;
    }
    EXPECT_TRUE(keys.insert(row.key).second) << row.key << " twice";
    EXPECT_TRUE(tested.count(row.key)) << row.key << " has no line in kRoundTrips";
    EXPECT_FALSE(std::string_view(row.problem).empty()) << row.key;
    if (row.form != SettingForm::words) continue;
    // The list of words ends at the first null, or at the array's full length when every place is
    // taken, so the index is tested before the word is read.
    for (int i = 0; i < kMostSettingWords && row.words[i]; ++i) {
      Settings s;
      EXPECT_TRUE(parse_settings(std::string(row.key) + " = " + row.words[i] + "\n", s).empty()) << row.key;
      // The value must be the word's place in the list. Reordering a row's words would therefore
      // change what each of them means.
      EXPECT_EQ(row.get(s), i) << row.key << " = " << row.words[i];
      EXPECT_NE(format_settings("", s).find(std::string(row.key) + " = " + row.words[i] + "\n"), std::string::npos);
    }
  }
  EXPECT_EQ(keys, tested) << "a round trip names a key the file does not have";
}

// Pins the exact text of a new file, including the order of the lines and the comment at the top.
// A changed default, a new setting or a reworded heading shows up here. The lines for input_device
// and fullscreen are missing because neither has been answered in a default Settings.
TEST(SettingsWrite, TheDefaultsWriteTheSameFileAsEver) {
  EXPECT_EQ(format_settings("", Settings{}),
            "# ペトリカ settings: one `key = value` a line; lines starting with # are comments.\n"
            "language = ja\n"
            "music_volume = 10\n"
            "effects_volume = 10\n"
            "pause_on_focus_loss = on\n"
            "scaling = auto\n"
            "window_size = 640x480\n"
            "startup_questions = ask\n"
            "key_left = Left\n"
            "key_right = Right\n"
            "key_up = Up\n"
            "key_down = Down\n"
            "key_jump = Z\n"
            "key_fire = X\n"
            "key_pause = Tab\n"
            "key_title = T\n"
            "key_confirm = Return\n"
            "pad_jump = 1\n"
            "pad_fire = 2\n"
            "pad_pause = 8\n"
            "pad_title = 5\n");
}

struct FolderCase {
  const char* name;
  // Both xdg flags fill the same field, the relative one last, so a case should set at most one of
  // them.
  bool variable, xdg, relative_xdg, home;
  const char* want;  // under the root; "" for none
};

std::ostream& operator<<(std::ostream& out, const FolderCase& c) { return out << c.name; }

class SettingsFolder : public ::testing::TestWithParam<FolderCase> {};

// Only the choice of path is tested: the root is a made-up folder that the test does not create.
TEST_P(SettingsFolder, FollowsTheVariablesInOrder) {
  const FolderCase& k = GetParam();
  const fs::path root = "/players";
  ConfigSearch s;
  if (k.variable) s.config_dir_variable = root / "own";
  if (k.xdg) s.xdg_config_home = root / "xdg";
  if (k.relative_xdg) s.xdg_config_home = fs::path("xdg");
  if (k.home) s.home = root / "home";
  const auto got = choose_config_folder(s);
  if (!*k.want) {
    EXPECT_FALSE(got);
  } else {
    // Must stop the test on failure, because the next line dereferences the result.
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, root / k.want);
  }
}

// The program's own variable names the folder itself, so nothing is added to it, while
// XDG_CONFIG_HOME gets petrica appended and the home gets .config/petrica. A relative XDG path is
// ignored, and the search goes on to the home.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFolder,
    ::testing::Values(FolderCase{"OwnFolderFirst", true, true, false, true, "own"},
                      FolderCase{"XdgConfigHome", false, true, false, true, "xdg/petrica"},
                      FolderCase{"ARelativeXdgIsPassedOver", false, false, true, true, "home/.config/petrica"},
                      FolderCase{"HomeConfig", false, false, false, true, "home/.config/petrica"},
                      FolderCase{"NoneAtAll", false, false, false, false, ""}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace petrica
