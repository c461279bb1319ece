// Which frames are drawn without a window, and the figures of a run that the
// whole-program benchmark reads.
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/sdl/sdl_platform.h"

namespace petrica {
namespace {

long long clock_ns(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

}  // namespace

void SdlPlatform::set_picture_wanted(bool wanted) {
  // A window shows every frame; without one only the pictures asked for are drawn.
  if (headless_) drawing_ = wanted;
}

void SdlPlatform::mark_first_counted_frame() { run_times_.counting = true; }

void SdlPlatform::note_present() {
  RunTimes& t = run_times_;
  const long long now = clock_ns(CLOCK_MONOTONIC);
  if (t.first_present_ns < 0) {
    t.first_present_ns = now;
    t.first_present_cpu_ns = clock_ns(CLOCK_PROCESS_CPUTIME_ID);
  }
  if (!t.counting) return;
  if (t.last_present_ns >= 0 && t.first_counted_ns >= 0) {
    const long long gap = now - t.last_present_ns;
    t.longest_gap_ns = std::max(t.longest_gap_ns, gap);
    t.gap_sum_ns += static_cast<double>(gap);
    t.gap_square_sum_ns += static_cast<double>(gap) * static_cast<double>(gap);
    if (gap > 20000000) t.gaps_over_20ms += 1;
  }
  t.last_present_ns = now;
  t.last_cpu_ns = clock_ns(CLOCK_PROCESS_CPUTIME_ID);
  if (t.first_counted_ns < 0) {
    t.first_counted_ns = t.last_present_ns;
    t.first_counted_cpu_ns = t.last_cpu_ns;
  }
  t.counted_presents += 1;
}

// One "name value" line each; times on the monotonic clock in nanoseconds.
void SdlPlatform::write_run_times() {
  RunTimes& t = run_times_;
  if (t.path.empty()) return;
  // Where the last frame's picture went in the window.
  if (window_) {
    output_size(t.output_w, t.output_h);
    t.picture = letterbox_for(display_.scaling, t.output_w, t.output_h);
  }
  if (std::FILE* f = std::fopen(t.path.c_str(), "w")) {
    std::fprintf(f, "first_present_ns %lld\n", t.first_present_ns);
    std::fprintf(f, "first_present_cpu_ns %lld\n", t.first_present_cpu_ns);
    std::fprintf(f, "first_counted_ns %lld\n", t.first_counted_ns);
    std::fprintf(f, "first_counted_cpu_ns %lld\n", t.first_counted_cpu_ns);
    std::fprintf(f, "last_present_ns %lld\n", t.last_present_ns);
    std::fprintf(f, "last_cpu_ns %lld\n", t.last_cpu_ns);
    std::fprintf(f, "counted_presents %ld\n", t.counted_presents);
    std::fprintf(f, "longest_gap_ns %lld\n", t.longest_gap_ns);
    const long gaps = t.counted_presents - 1;
    const double mean = gaps > 0 ? t.gap_sum_ns / gaps : 0;
    const double variance = gaps > 0 ? std::max(0.0, t.gap_square_sum_ns / gaps - mean * mean) : 0;
    std::fprintf(f, "mean_gap_ns %lld\n", static_cast<long long>(mean));
    std::fprintf(f, "gap_deviation_ns %lld\n", static_cast<long long>(std::sqrt(variance)));
    std::fprintf(f, "gaps_over_20ms %ld\n", t.gaps_over_20ms);
    std::fprintf(f, "output_w %d\noutput_h %d\n", t.output_w, t.output_h);
    std::fprintf(f, "picture_w %d\npicture_h %d\n", t.picture.w, t.picture.h);
    std::fclose(f);
  }
  t.path.clear();
}

}  // namespace petrica
