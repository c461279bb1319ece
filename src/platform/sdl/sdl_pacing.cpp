// The window's frame pacing: the steady clock in nanoseconds, sleeping to an
// absolute deadline, and the display's refresh when a renderer waits for it.
#include <errno.h>
#include <time.h>

#include <cstdio>

#include "platform/sdl/sdl_platform.h"

namespace petrica {
namespace {

constexpr int kPacedRateLow = 59;   // Hz: a display this fast to this slow paces the game
constexpr int kPacedRateHigh = 61;
constexpr int kPresentsPerCheck = 60;
// Presents that come faster than this on average do not wait for a refresh
// (a driver or compositor that ignores the request), and the game paces itself.
constexpr long long kShortestPacedPresentNs = 14000000;

}  // namespace

long long SdlPlatform::ticks_ns() {
  if (headless_) return static_cast<long long>(virtual_ms_) * 1000000LL;
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

void SdlPlatform::sleep_until_ns(long long deadline_ns) {
  if (headless_) {
    Platform::sleep_until_ns(deadline_ns);
    return;
  }
  timespec ts{};
  ts.tv_sec = static_cast<time_t>(deadline_ns / 1000000000LL);
  ts.tv_nsec = static_cast<long>(deadline_ns % 1000000000LL);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
  }
}

// With a renderer that waits for the refresh: whether the display refreshes
// 60 times a second (then the presents pace the game), else the game keeps
// its own clock and the refresh only keeps the picture from tearing.
void SdlPlatform::choose_vsync() {
  SDL_RendererInfo info{};
  vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  vsync_paces_ = false;
  if (!vsync_) return;
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0) {
    vsync_paces_ = mode.refresh_rate >= kPacedRateLow && mode.refresh_rate <= kPacedRateHigh;
  }
  vsync_check_start_ns_ = -1;
  vsync_check_presents_ = 0;
}

// Every 60 presents: the display may have changed (the window moved to
// another screen), and presents that do not wait hand pacing back to the clock.
void SdlPlatform::check_vsync_pacing() {
  if (!vsync_ || !vsync_wanted_) return;
  const long long now = ticks_ns();
  if (vsync_check_start_ns_ < 0) {
    vsync_check_start_ns_ = now;
    vsync_check_presents_ = 0;
    return;
  }
  if (++vsync_check_presents_ < kPresentsPerCheck) return;
  const bool waited = now - vsync_check_start_ns_ >= kShortestPacedPresentNs * kPresentsPerCheck;
  const bool was_pacing = vsync_paces_;
  choose_vsync();
  if (was_pacing && vsync_paces_ && !waited) {
    vsync_paces_ = false;
    vsync_ = false;  // trust the clock from now on
    std::fprintf(stderr, "petrica: the display does not wait for its refresh; the game keeps its own time\n");
  }
}

void SdlPlatform::set_present_pacing_wanted(bool wanted) {
  if (wanted == vsync_wanted_ || !renderer_ || window_surface_) return;
  vsync_wanted_ = wanted;
  if (vsync_) SDL_RenderSetVSync(renderer_, wanted ? 1 : 0);
  vsync_check_start_ns_ = -1;
}

// Hiding the cursor the first time makes X read the cursor theme, which takes
// a frame's time: done once before the first frame instead of two seconds in.
void SdlPlatform::prepare_hidden_cursor() {
  SDL_ShowCursor(SDL_DISABLE);
  SDL_ShowCursor(SDL_ENABLE);
}

}  // namespace petrica
