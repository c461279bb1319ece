/*
 * Paces the frames, measures their rate and steps the blinking pulse. begin_frame counts the frame
 * into a window of 60; end_frame presents it and waits for a due time counted from that window's
 * start, so the two belong together as a pair. The arithmetic takes the time as arguments, while
 * the functions taking a Game add the platform's clocks, replay watching and the run harness.
 */
#include "app/frame_clock.h"

#include <cstdio>

#include "app/run_harness.h"
#include "app/settings_store.h"
#include "app/replay_view.h"
#include "app/time_attack.h"
#include "game/game.h"

namespace petrica {
namespace {
constexpr int kFramesPerWindow = 60;
constexpr float kFpsTextX = 560;
constexpr float kFpsTextY = 464;
}  // namespace

// Counting from 0, frame_in_second leaves here between 1 and 60. The 61st call closes the window,
// so 60 whole intervals are measured: 1200 ms gives 20 ms a frame and 50 fps.
void advance_clock(FrameClock& clock, int now_ms, long long now_ns) {
  if (clock.frame_in_second == 0) {
    clock.window_start_ms = now_ms;
    clock.window_start_ns = now_ns;
  }
  if (clock.frame_in_second == kFramesPerWindow) {
    const float per_frame = static_cast<float>(now_ms - clock.window_start_ms) / kFramesPerWindow;
    clock.measured_fps = 1000.0f / per_frame;
    clock.window_start_ms = now_ms;
    clock.window_start_ns = now_ns;
    clock.frame_in_second = 0;
  }
  clock.frame_in_second += 1;
}

// Zero or less means the frame is already late. Frame 1 is due at 16 ms, frame 3 at 50 and frame
// 60 at 1000, or at 500 with speed 2. speed must not be 0.
int frame_wait_ms(const FrameClock& clock, int now_ms, int speed) {
  const int due = clock.frame_in_second * 1000 / (kFramesPerWindow * speed);
  return due - (now_ms - clock.window_start_ms);
}

long long frame_deadline_ns(const FrameClock& clock, int speed) {
  return clock.window_start_ns + clock.frame_in_second * 1000000000LL / (kFramesPerWindow * speed);
}

// Climbs from 0 to 255 and back, 510 steps a round. The turns test for equality, so pulse must
// start within that range.
void step_pulse(Pulse& p) {
  p.pulse += p.pulse_dir == 0 ? 1 : -1;
  if (p.pulse == 255 && p.pulse_dir == 0) {
    p.pulse_dir = 1;
  } else if (p.pulse == 0 && p.pulse_dir == 1) {
    p.pulse_dir = 0;
  }
}

void begin_frame(Game& game) {
  game.platform.clear_screen();
  Platform& p = game.platform;
  advance_clock(game.clock, p.ticks_ms(), p.precise_clock() ? p.ticks_ns() : 0);
}

void end_frame(Game& game) {
  const bool watching = game.replay_view.on == 1;
  if (watching) draw_replay_line(game);
  harness_before_present(game);
  game.platform.present();
  record_attack_frame(game);
  harness_after_present(game);
  game.writes.check();  // a save that could not be written ends the game, as it did in line
  if (watching) watch_replay(game);
  // Read after watch_replay, so a speed changed there already holds for this frame's wait.
  const int speed = watching ? game.replay_view.speed : 1;
  Platform& p = game.platform;
  if (p.precise_clock()) {
    // A display refreshing 60 times a second paces the frames by itself.
    p.set_present_pacing_wanted(speed == 1);
    if (!p.present_paces_frames()) p.sleep_until_ns(frame_deadline_ns(game.clock, speed));
    return;
  }
  const int wait = frame_wait_ms(game.clock, p.ticks_ms(), speed);
  if (wait > 0) p.sleep_ms(wait);
}

void draw_frame_rate(Game& game) {
  if (game.options.show_fps != 1) return;
  char text[32];
  std::snprintf(text, sizeof text, "%.2fFPS", static_cast<double>(game.clock.measured_fps));
  game.platform.draw_text_default(static_cast<int>(kFpsTextX), static_cast<int>(kFpsTextY), text,
                                  Color{255, 255, 255});
}

void finish_live_frame(Game& game) {
  game.platform.set_blend(BlendMode::none, 0);
  // The fades call end_frame directly, so this step does not run during them.
  step_pulse(game.pulse);
  draw_frame_rate(game);
  end_frame(game);
}

bool window_closing(Game& game) {
  const bool closing = !game.platform.process_messages();
  follow_display_choice(game, false);  // F10 is kept as soon as it is pressed
  return closing;
}

}  // namespace petrica
