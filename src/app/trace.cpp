#include "app/trace.h"

#include <charconv>
#include <cmath>

#include "app/game.h"
#include "app/trace_objects.h"

namespace petrica {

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
  if (!std::isfinite(v)) {
    out_ += "null";
    return *this;
  }
  char buf[32];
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
      .field("play_state", f.play_state)
      .field("paused", f.paused)
      .field("stage_cleared", f.stage_cleared)
      .field("game_over_state", f.game_over_state)
      .field("replay_mode", f.replay_mode)
      .field("menu_page", game.menu.menu_page)
      .field("menu_cursor", game.menu.menu_cursor)
      .field("hp", game.progress.hp[d])
      .field("stars", game.progress.stars[d])
      .field("x", p.x)
      .field("y", p.y)
      .field("speed_x", p.speed_x)
      .field("speed_y", p.speed_y)
      .field("drift_x", p.drift_x)
      .field("airborne", p.airborne)
      .field("jump_held", p.jump_held)
      .field("facing", p.facing)
      .field("anim_frame", p.anim_frame)
      .field("anim_distance", p.anim_distance)
      .field("in_water", p.in_water)
      .field("air", p.air)
      .field("fire_power", p.fire_power)
      .field("jump_power", p.jump_power)
      .field("suit_power", p.suit_power)
      .field("barrier_on", p.barrier_on)
      .field("barrier_level", p.barrier_level)
      .field("barrier_cooldown", p.barrier_cooldown)
      .field("barrier_frame", p.barrier_frame)
      .field("invincible", p.invincible)
      .field("invincible_timer", p.invincible_timer)
      .field("trapped", p.trapped)
      .field("trap_presses", p.trap_presses)
      .field("trap_key_held", p.trap_key_held)
      .field("slowed", p.slowed)
      .field("pipe_state", p.pipe_state)
      .field("pipe_timer", p.pipe_timer)
      .field("pipe_mask", p.pipe_mask)
      .field("returning", p.returning)
      .field("zone_wind", p.zone_wind)
      .field("safe_x", p.safe_x)
      .field("safe_y", p.safe_y)
      .field("warp_x", p.warp_x)
      .field("warp_y", p.warp_y)
      .field("landed_on_solid", p.landed_on_solid)
      .field("offset_x", game.camera.offset_x)
      .field("offset_y", game.camera.offset_y)
      .field("camera_follow", game.camera.camera_follow)
      .field("background", game.stage.background)
      .field("wind_state", game.wind.wind_state)
      .field("pulse", game.pulse.pulse)
      .field("pulse_dir", game.pulse.pulse_dir)
      .field("measured_fps", game.clock.measured_fps)
      .field("high_quality", game.options.high_quality);
  trace_pickups(j, game);
  trace_switches(j, game);
  trace_lifts(j, game);
  trace_enemies(j, game);
  trace_bosses(j, game);
  const std::string line = j.finish();
  std::fprintf(out, "%s\n", line.c_str());
}

}  // namespace petrica
