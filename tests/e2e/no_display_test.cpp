// Without a display the game says so in one line, naming the display it
// tried, and ends with status 255; it never runs unseen on SDL's stand-ins.
#include <gtest/gtest.h>

#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace petrica {
namespace {

// Runs the game with display settings that cannot work and checks its exit status and stderr. Each
// case's env goes after entries that unset the display variables, so a case relies on its later
// entry overriding the earlier one.
struct NoDisplayCase {
  const char* name;
  test::EnvChanges env;
  std::vector<std::string> named;  // what the line must name
};

// GoogleTest prints a failing parameter through this; without it the struct would show as raw
// bytes.
std::ostream& operator<<(std::ostream& out, const NoDisplayCase& k) { return out << k.name; }

class NoDisplay : public testing::TestWithParam<NoDisplayCase> {};

// Exactly one newline is allowed, so a stray library warning on stderr fails this too; rfind from
// position 0 is a prefix test.
TEST_P(NoDisplay, EndsWithOneLineNamingTheDisplayTried) {
  const NoDisplayCase& k = GetParam();
  test::TempDir dir;
  test::make_game_dir(dir.path());
  test::EnvChanges env = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}};
  env.insert(env.end(), k.env.begin(), k.env.end());
  env.insert(env.end(), {{"PETRICA_DATA", dir.path().string()}, {"PETRICA_SAVE_DIR", dir.path().string()}});
  const auto r = test::run_program(test::game_executable(), {"--keyboard", "--windowed", "--frames", "30"},
                                   dir.path(), {}, 30, env);
  EXPECT_EQ(r.status, 255) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_EQ(r.err.rfind("ペトリカ ver.1.03: ", 0), 0u) << r.err;
  for (const std::string& n : k.named) EXPECT_NE(r.err.find(n), std::string::npos) << n << " in " << r.err;
  EXPECT_NE(r.err.find("--headless"), std::string::npos) << "says what to do: " << r.err;
}

// The first case adds nothing, leaving both variables unset. A relative Wayland name is resolved
// against XDG_RUNTIME_DIR, here giving /tmp/petrica-no-such-display. Names become test names, so
// they must be unique, with no spaces.
INSTANTIATE_TEST_SUITE_P(
    Displays, NoDisplay,
    testing::Values(
        NoDisplayCase{"NeitherVariableIsSet", {}, {"neither DISPLAY nor WAYLAND_DISPLAY is set"}},
        NoDisplayCase{"AnXDisplayNobodyServes", {{"DISPLAY", ":4711"}}, {"DISPLAY=:4711"}},
        NoDisplayCase{"AWaylandDisplayNobodyServes",
                      {{"WAYLAND_DISPLAY", "petrica-no-such-display"}, {"XDG_RUNTIME_DIR", "/tmp"}},
                      {"WAYLAND_DISPLAY=petrica-no-such-display"}}),
    [](const testing::TestParamInfo<NoDisplayCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace petrica
