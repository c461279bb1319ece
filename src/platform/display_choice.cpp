/*
 * Decides whether the picture fills the output or grows in whole-number steps, and what the
 * scaling key picks next.
 */
#include "platform/display_choice.h"

#include <algorithm>

#include "rules/sizes.h"

namespace petrica {
namespace {

constexpr double kFillBelow = 0.75;  // whole-number scaling using less of the height than this fills instead

}  // namespace

bool fills_output(Scaling scaling, int out_w, int out_h) {
  const int whole = std::min(out_w / kScreenW, out_h / kScreenH);
  if (whole < 1) return true;
  // At 1280x900 one step gives 480 rows, under 675, so automatic fills; at 1920x1080 two steps
  // give 960, over 810, so it does not.
  if (scaling == Scaling::automatic) return whole * kScreenH < kFillBelow * out_h;
  return scaling == Scaling::fill;
}

Scaling next_scaling(Scaling now, int out_w, int out_h) {
  switch (now) {
    case Scaling::sharp: return Scaling::fill;
    case Scaling::fill: return Scaling::sharp;
    case Scaling::automatic: break;
  }
  return fills_output(now, out_w, out_h) ? Scaling::sharp : Scaling::fill;
}

}  // namespace petrica
