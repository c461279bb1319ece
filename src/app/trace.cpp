/*
 * Builds one line of JSON for a presented frame and writes it to the given stream. The JsonLine
 * methods append straight to one string, so fields come out in call order and each nesting must be
 * closed by its caller. The frame's line starts with flat game, player, camera and settings
 * fields, then hands the same JsonLine to the trace_ functions for pickups, switches, lifts,
 * enemies and bosses.
 */
#include "app/trace.h"

#include <charconv>
#include <cmath>

#include "app/app_records.h"
#include "game/game.h"
#include "save/settings_file.h"
#include "app/trace_objects.h"

namespace petrica {

// The last character written tells whether a comma is due: right after '{' or '[' the item is the
// first one, after anything else it is not. This needs a non-empty buffer, which the initial "{"
// provides.
void JsonLine::separate() {
  const char last = out_.back();
  if (last != '{' && last != '[') out_ += ',';
}

void JsonLine::key(const char* name) {
  separate();
  out_ += '"';
  out_ += name;
  out_ += "\":";
}

JsonLine& JsonLine::field(const char* name, int v) {
  key(name);
  out_ += std::to_string(v);
  return *this;
}

JsonLine& JsonLine::field(const char* name, long v) {
  key(name);
  out_ += std::to_string(v);
  return *this;
}

JsonLine& JsonLine::field(const char* name, float v) {
  key(name);
  // JSON has no NaN or infinity, so these become null and the line still parses.
  if (!std::isfinite(v)) {
    out_ += "null";
    return *this;
  }
  char buf[32];
  // Without a precision argument to_chars gives the shortest text that reads back to the same
  // float, such as 0.1 for 0.1f. That always fits in 32 characters, so ec is not checked.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  out_.append(buf, end);
  return *this;
}

JsonLine& JsonLine::field(const char* name, const char* v) {
  key(name);
  out_ += '"';
  for (const char* p = v; *p; ++p) {
    if (*p == '"' || *p == '\\') out_ += '\\';
    out_ += *p;
  }
  out_ += '"';
  return *this;
}

JsonLine& JsonLine::begin_array(const char* name) {
  key(name);
  out_ += '[';
  return *this;
}

JsonLine& JsonLine::end_array() {
  out_ += ']';
  return *this;
}

JsonLine& JsonLine::begin_object(const char* name) {
  key(name);
  out_ += '{';
  return *this;
}

JsonLine& JsonLine::begin_object() {
  separate();
  out_ += '{';
  return *this;
}

JsonLine& JsonLine::end_object() {
  out_ += '}';
  return *this;
}

// Closes only the outermost object and moves the text out, so this must be the last call on the
// line.
std::string JsonLine::finish() {
  out_ += '}';
  return std::move(out_);
}

void write_trace_line(const Game& game, std::FILE* out) {
  const int d = game.difficulty;
  const Player& p = game.player;
  const GameFlow& f = game.flow;
  JsonLine j;
  j.field("frame", game.harness.frame)
      .field("loop", game.harness.loop)
      .field("difficulty", d)
      .field("stage", game.progress.play_stage[d])
      .field("reached_stage", game.progress.reached_stage[d])
      .field("title_demo", f.title_demo)
      .field("play_state", static_cast<int>(f.play_state))
      .field("paused", f.paused)
      .field("focus_paused", game.overlays.focus_paused)
      .field("stage_cleared", static_cast<int>(f.stage_cleared))
      .field("game_over_state", static_cast<int>(f.game_over_state))
      .field("replay_mode", f.replay_mode)
      .field("menu_page", static_cast<int>(game.menu.menu_page))
      .field("menu_cursor", game.menu.menu_cursor)
      .field("hp", game.progress.hp[d])
      .field("stars", game.progress.stars[d]);
  // Each field arrives as a pointer to a Player member, whose type picks the field overload.
  for_each_player_field([&](const char* name, auto field, AtStageStart) { j.field(name, p.*field); });
  j.field("offset_x", game.camera.offset_x)
      .field("offset_y", game.camera.offset_y)
      .field("camera_follow", game.camera.camera_follow)
      .field("background", game.stage.background)
      .field("wind_state", game.wind.wind_state)
      .field("pulse", game.pulse.pulse)
      .field("pulse_dir", game.pulse.pulse_dir)
      .field("measured_fps", game.clock.measured_fps)
      .field("high_quality", game.options.high_quality)
      .field("language", language_code(game.settings.language))
      .field("music_volume", game.settings.music_volume)
      .field("effects_volume", game.settings.effects_volume);
  const TimeAttack& a = game.attack;
  j.field("time_attack", a.active)
      .field("attack_frames", a.active == 1 ? game.run.frames : 0)
      .field("ghost_running", a.ghost_running)
      .field("ghost_shown", a.ghost_shown)
      .field("ghost_x", a.ghost_x)
      .field("ghost_y", a.ghost_y);
  trace_pickups(j, game);
  trace_switches(j, game);
  trace_lifts(j, game);
  trace_enemies(j, game);
  trace_bosses(j, game);
  const std::string line = j.finish();
  std::fprintf(out, "%s\n", line.c_str());
}

}  // namespace petrica
