// How the player meets a star block: it can be stood on whatever its state,
// bumped from below (which opens a shown or hidden block and leaves it
// used), and is a wall while shown or used. The pickup pass and the level
// checker both meet their star blocks through these. The flight back to
// safety meets none: it passes through blocks as through walls, so its
// caller does not meet them while the player flies.
#pragma once

#include "rules/contact_boxes.h"

namespace petrica::star_blocks {

// A star block's state: shown with its stars, used (bumped), hidden.
inline constexpr int kShown = 1;
inline constexpr int kUsed = 2;
inline constexpr int kHidden = 3;

struct Meeting {
  bool landed = false;
  bool bumped = false;  // the head hit the block from below
  bool opened = false;  // the bump released the block's stars
};

// The body meets the block at cell corner (X, Y) in state `kind`, which a
// bump turns to kUsed.
inline Meeting meet(boxes::Body b, float X, float Y, int& kind) {
  Meeting out;
  out.landed = boxes::land_on(b, X, Y, boxes::kStarBlockHalfWidth);
  if (boxes::star_block_bump(X, Y, b.x, b.y, b.speed_y)) {
    out.bumped = true;
    if (kind == kShown || kind == kHidden) {
      out.opened = true;
      kind = kUsed;
    }
  }
  if (kind == kShown || kind == kUsed) {
    boxes::stop_at_left_side(b, X, Y, false);
    boxes::stop_at_right_side(b, X, Y, false);
  }
  return out;
}

// After all blocks were met: a bump sends the body back down, once.
inline void bounce_off(boxes::Body b) {
  b.speed_y = boxes::kHeadBounce;
  b.airborne = 1;
}

}  // namespace petrica::star_blocks
