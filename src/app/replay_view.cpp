/*
 * Checks an input script against the maps on disk, serves the viewer's keys while the script
 * plays, and gives the game back to the player afterwards. plan_replay needs no game: it turns the
 * script's text into a plan or a message. During play draw_replay_line and watch_replay share
 * game.replay_view, which holds the speed, the pause and the keys held at the last look.
 * end_replay puts the speed back to 1, detaches the script and restores the player's paths before
 * it reads the save and records again.
 */
#include "app/replay_view.h"

#include "app/first_save.h"
#include "app/frame_clock.h"
#include "app/stage_records.h"
#include "app/startup_questions.h"
#include "app/app_records.h"
#include "game/game.h"
#include "platform/game_exit.h"
#include "platform/scan_codes.h"
#include "platform/small_files.h"
#include "render/text.h"

namespace petrica {
namespace {

constexpr int kKeyOne = 2;  // the 1, 2 and 4 keys above the letters, in the game's scan codes
constexpr int kKeyTwo = 3;
constexpr int kKeyFour = 5;
constexpr int kPauseButton = 8;    // Start
constexpr int kSpeedButton = 6;    // the right shoulder
constexpr int kPausedSleepMs = 16;
constexpr int kLineX = 8;
constexpr int kLineY = 460;  // px: under a boss's bar, left of the frame rate
constexpr Color kLineColour{255, 255, 255};
constexpr Color kPausedColour{0, 255, 255};
constexpr int kPausedY = 220;

// One bit each, so a whole look at the keys fits in an int and two looks can be compared with a
// mask.
enum ViewerKey : int { kPause = 1, kOne = 2, kTwo = 4, kFour = 8, kNextSpeed = 16 };

int viewer_keys(Game& game) {
  Platform& p = game.platform;
  const int pad = p.device_pad_bits();
  int keys = 0;
  if (p.device_key(key::kTab) || (pad & pad::button(kPauseButton)) != 0) keys |= kPause;
  if (p.device_key(kKeyOne)) keys |= kOne;
  if (p.device_key(kKeyTwo)) keys |= kTwo;
  if (p.device_key(kKeyFour)) keys |= kFour;
  if ((pad & pad::button(kSpeedButton)) != 0) keys |= kNextSpeed;
  return keys;
}

// The keys pressed since the last look.
int fresh_keys(Game& game) {
  ReplayView& v = game.replay_view;
  const int now = viewer_keys(game);
  // A key counts on the look where it goes down, not while it stays down: with 1 held before and 3
  // now, 3 & ~1 leaves 2, the "1" key alone.
  const int fresh = now & ~v.keys_held;
  v.keys_held = now;
  return fresh;
}

void take_speed_keys(ReplayView& v, int fresh) {
  if (fresh & kOne) v.speed = 1;
  if (fresh & kTwo) v.speed = 2;
  if (fresh & kFour) v.speed = 4;
  // The shoulder button steps 1, 2, 4 and back to 1. It is tested last, so together with a number
  // key it steps on from the speed that key has just set.
  if (fresh & kNextSpeed) v.speed = v.speed == 4 ? 1 : v.speed * 2;
}

}  // namespace

std::variant<ReplayPlan, std::string> plan_replay(std::string_view text, const std::string& data_root) {
  ReplayPlan plan;
  plan.controller = played_with_controller(text);
  const std::vector<MapStamp> maps = stamps_of(text);
  for (const MapStamp& m : maps) {
    const auto stage = stage_of_map_file(m.map_file);
    if (!stage) return "it names " + m.map_file + ", which is no stage's map";
    const auto hash = file_hash(data_root + "/" + m.map_file);
    if (!hash) return "its map " + m.map_file + " is missing";
    // A changed map is a warning and the plan still stands, unlike the two cases above, which end
    // the check with a message.
    if (*hash != m.hash) plan.warnings.push_back(m.map_file + " has changed since it was made; it may not play as it did");
    // With no stamp or several, the stage stays empty and the replay starts from the title.
    if (maps.size() == 1) plan.stage = stage;
  }
  return plan;
}

void draw_replay_line(Game& game) {
  Platform& p = game.platform;
  const ReplayView& v = game.replay_view;
  const int font = hud_font(game, FontSize::s18);
  const std::string pause_key = game.settings.keys.of(Action::pause)[0];
  std::string line = std::string(localized(game, "リプレイ")) + " x" + std::to_string(v.speed) + "   " + pause_key +
                     std::string(localized(game, "キーで一時停止、1・2・4キーで速さ"));
  p.set_blend(BlendMode::none, 0);
  draw_shown(game, kLineX, kLineY, line, kLineColour, font);
}

void watch_replay(Game& game) {
  ReplayView& v = game.replay_view;
  int fresh = fresh_keys(game);
  take_speed_keys(v, fresh);
  if ((fresh & kPause) == 0) return;
  // Paused: the picture stays, with a word over it, until the viewer goes on.
  Platform& p = game.platform;
  v.paused = 1;
  draw_centred(game, "一時停止中", kPausedY, hud_font(game, FontSize::s40), kPausedColour);
  // fresh_keys keeps keys_held up to date in here, so the press that paused cannot also resume:
  // the key must be released and pressed again. Speed keys still work and take effect on resuming.
  while (v.paused == 1) {
    p.present();
    p.sleep_ms(kPausedSleepMs);
    if (!p.process_messages() || p.device_key(key::kEscape)) break;  // the game's own checks end it
    fresh = fresh_keys(game);
    take_speed_keys(v, fresh);
    if (fresh & kPause) v.paused = 0;
  }
  // Needed for the break above, which leaves the loop with paused still at 1.
  v.paused = 0;
}

void end_replay(Game& game, QuestionScreens& questions) {
  ReplayView& v = game.replay_view;
  // Headless nobody is there to take over.
  if (game.command_line.headless) quit_game();
  v.on = 0;
  v.speed = 1;
  game.platform.set_input_script(nullptr);
  game.memory_save.reset();
  // Must come before load_records, which reads from this path and leaves the records empty when
  // there is none.
  game.records_path = v.records_path;
  game.ghosts_folder = v.ghosts_folder;
  read_save_at_start(game, questions);
  load_records(game);
}

}  // namespace petrica
