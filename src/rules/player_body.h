// The player's body as it moves: the steps of the player's frame that turn
// the held controls into speeds and the speeds into a position (walking,
// pipe entry, friction, jumping, gravity, the limits, movement and the
// map's bounds). Plain records in and out: the game runs them on its player,
// the level checker on its model of one, so both move alike to the bit.
#pragma once

namespace petrica::body {

// The moving part of the player; the game's Player holds the same fields.
struct Body {
  float x = 0;  // top-left corner of the 32x64 body, world px
  float y = 0;
  float speed_x = 0;  // px per frame
  float speed_y = 0;
  float drift_x = 0;  // the wind's push
  int airborne = 0;
  int jump_held = 0;  // jump input of the previous frame; 2 under a low ceiling
  int facing = 0;     // 0 right, 1 left
  float anim_distance = 0;
  int in_water = 0;
  int pipe_state = 0;
  int pipe_timer = 0;
  int pipe_mask = 0;
  int landed_on_solid = 0;
  float safe_x = 0;
  float safe_y = 0;
};

// What changes how the body moves without being changed by it here.
struct Powers {
  int suit_power = 0;
  int jump_power = 0;
  int slowed = 0;
  int trapped = 0;
  int returning = 0;
};

// The game-flow flags the steps test; the default is live play.
struct Flow {
  int paused = 0;
  int play_state = 1;
  int stage_cleared = 0;
  int game_over_state = 0;
};

// The controls held this frame.
struct Controls {
  bool left = false;
  bool right = false;
  bool up = false;
  bool down = false;
  // The jump input as jump_held keeps it: 0 released, 1 held on the
  // keyboard, the button's bit on the joypad.
  int jump = 0;
  // On the keyboard friction works unless both directions are held; on the
  // joypad once for each direction not held.
  bool joypad = false;
};

// Where the body may be: the map's size in cells and, while the camera does
// not follow the player (a boss arena), the screen's horizontal offset.
struct Bounds {
  int map_width = 0;
  int map_height = 0;
  int camera_follow = 1;
  float offset_x = 0;
};

// What the caller makes heard or counts.
struct Started {
  bool entered_pipe = false;
};
struct Finished {
  bool jumped = false;
  bool on_map_floor = false;  // the map's bottom edge held the body up
};

// The player's frame runs in two halves around a pipe warp: the pipe clock
// with walking and pipe entry, then the way out of a pipe and the rest.
Started start_frame(Body& b, const Powers& s, const Flow& f, const Controls& in);
Finished finish_frame(Body& b, const Powers& s, const Flow& f, const Controls& in, const Bounds& area);

// The title demo's halves: the body runs right by itself and never jumps.
void start_demo_frame(Body& b, const Powers& s, const Flow& f);
Finished finish_demo_frame(Body& b, const Powers& s, const Flow& f, const Bounds& area);

// The warp of a pipe puts the body at the exit (the warp exit's cell corner)
// on its way out.
void arrive_through_pipe(Body& b, float exit_x, float exit_y);

// Water, where the stage lets the player swim, slows the body and lets it
// jump again.
void drag_in_water(Body& b);

}  // namespace petrica::body
