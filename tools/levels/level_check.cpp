/*
 * Plays a map without drawing it and reports whether its goal can be reached. Stage scans the map
 * once for start, goals and warp exits and stays unchanged afterwards; Sim owns the body, the
 * switches and the changed blocks of one run. Each Sim::step moves the body, then meets star
 * blocks, tiles and markers, with RunTerrain passing the rules' answers back into the Sim.
 * check_level starts a fresh Sim per place and pattern, rounds the resting spot with settle, drops
 * known ones by place_key and queues the rest by distance to the goal. check_demo and play_script
 * drive a single Sim straight through.
 */
#include "level_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <queue>
#include <unordered_map>

#include "rules/contact_boxes.h"
#include "rules/map_codes.h"
#include "rules/pipes.h"
#include "rules/player_body.h"
#include "rules/star_blocks.h"
#include "rules/terrain_rules.h"
#include "rules/tile_catalogue.h"

namespace petrica::levels {
namespace {

constexpr int kCell = kTileSize;
// Bounds the search's memory and time. It is tested before a place is expanded, so the patterns of
// the last place expanded can still push the count a little above it.
constexpr int kMaxRestingPlaces = 400000;

// The player's body as the game moves it, and the warp entry touched last
// (-1 none).
struct Body : body::Body {
  // Index into Stage::warp_exit. A marker sets it while the body touches the entry, and
  // warp_when_due reads it later, when the pipe ride calls for the jump.
  int warp = -1;
};

// Switch states that change the terrain; part of a resting place.
struct Switches {
  std::uint8_t toggle = 0;       // toggle state 0/1
  std::uint8_t groups = 0;       // bit g: count group g has been started
  std::uint8_t star_switch = 0;  // 1 once stepped on
};

// Where a boss wakes: x and y are the pixel corner of its cell, half_w and half_h the reach taken
// from the boss's entry in kBossWake.
struct BossZone {
  float x, y, half_w, half_h;
};

// Everything about the map that a run reads but does not change, so one Stage serves all the runs
// of a check. It holds references to the map and the options, and both must outlive it.
class Stage {
 public:
  Stage(const FmfMap& map, const CheckOptions& options) : map_(map), options_(options) {
    // The scan goes row by row and later finds overwrite earlier ones: with two player starts, two
    // goals or two exits of the same number, the lowest and then rightmost counts. Bosses and
    // items are collected instead, so each one is a target.
    for (int y = 0; y < map.height; ++y)
      for (int x = 0; x < map.width; ++x) {
        const std::uint8_t o = map.at(FmfLayer::objects, x, y);
        const std::uint8_t m = map.at(FmfLayer::markers, x, y);
        if (o == object::kPlayerStart) start = {x, y};
        if (o == object::kGoal) {
          has_goal = true;
          goal_x = static_cast<float>(kCell * x);
          goal_y = static_cast<float>(kCell * y - boxes::kGoalAboveCell);
        }
        if (o >= object::kBossFirst && o <= object::kBossLast) {
          const boxes::WakeRange& w = boxes::kBossWake[o - object::kBossFirst];
          bosses.push_back({static_cast<float>(kCell * x), static_cast<float>(kCell * y), w.across, w.up_down});
        }
        // The item appears one cell above its block, hence the extra kCell taken off y. Code 0
        // means no item is wanted and leaves the list empty.
        if (options.power_item_block && map.at(FmfLayer::terrain, x, y) == options.power_item_block)
          items.emplace_back(static_cast<float>(kCell * x), static_cast<float>(kCell * y - kCell));
        // Eight consecutive marker codes stand for exits 0 to 7; the offset from the first is the
        // slot that Body::warp picks.
        if (m >= marker::kWarpExitFirst && m < marker::kWarpExitFirst + 8) {
          warp_exit[m - marker::kWarpExitFirst] = {static_cast<float>(kCell * x), static_cast<float>(kCell * y)};
        }
      }
  }

  int width() const { return map_.width; }
  int height() const { return map_.height; }
  std::uint8_t terrain(int x, int y) const { return map_.at(FmfLayer::terrain, x, y); }
  std::uint8_t marker(int x, int y) const { return map_.at(FmfLayer::markers, x, y); }
  const CheckOptions& options() const { return options_; }

  // How far a body is from the goal, or from the nearest boss; the search
  // tries the nearest places first.
  float distance_to_goal(const Body& b) const {
    // Stays at this huge value when the map has no target. All places then rank equal and are
    // tried in the order they were found.
    float best = 1e9f;
    // Looking for a power item replaces the ordinary targets: goal and bosses are ignored both
    // here and in in_goal, so the two must be changed together.
    if (options_.power_item_block) {
      for (const auto& [x, y] : items) best = std::min(best, std::fabs(b.x - x) + std::fabs(b.y - y + 64));
      return best;
    }
    // goal_y already has kGoalAboveCell taken off, so subtracting it again cancels out and the
    // vertical part is the distance to the top of the goal's cell.
    if (has_goal) best = std::fabs(b.x - goal_x - 64) + std::fabs(b.y - goal_y - boxes::kGoalAboveCell);
    for (const auto& z : bosses) best = std::min(best, std::fabs(b.x - z.x - boxes::kWakeCentre) + std::fabs(b.y - z.y - boxes::kWakeCentre));
    return best;
  }

  bool in_goal(const Body& b) const {
    if (options_.power_item_block) {
      // The pickup box of a power item standing on its block.
      for (const auto& [x, y] : items)
        if (x - 30 < b.x && b.x < x + 30 && y - 64 < b.y && b.y < y) return true;
      return false;
    }
    if (has_goal && boxes::in_goal(goal_x, goal_y, b.x, b.y)) return true;
    for (const auto& z : bosses)
      if (boxes::boss_wakes(z.x, z.y, z.half_w, z.half_h, b.x, b.y)) return true;
    return false;
  }

  std::pair<int, int> start{-1, -1};
  bool has_goal = false;
  float goal_x = 0, goal_y = 0;
  std::vector<BossZone> bosses;
  std::array<std::pair<float, float>, 8> warp_exit{};
  std::vector<std::pair<float, float>> items;  // where the wanted power items would appear

 private:
  const FmfMap& map_;
  const CheckOptions& options_;
};

// The stage as the terrain rules see it during a run: the map with the item
// blocks bumped so far, and the switches. A search takes fading platforms
// to be there (the demo knows the pulse) and a count switch's blocks to stay
// solid once it was stepped on; touching a hazard marks the run hurt.
class RunTerrain final : public terrain::World {
 public:
  // Lives for a single Sim::collide call. The switches and tile changes are references to the
  // Sim's own, which is how a bump or a flipped switch lasts into the next frame.
  RunTerrain(const Stage& stage, Switches& sw, std::vector<std::pair<int, std::uint8_t>>& tile_changes,
             std::set<std::uint8_t>* bumped, int pulse)
      : stage_(stage), sw_(sw), tile_changes_(tile_changes), bumped_(bumped), pulse_(pulse) {}

  bool hurt = false;
  // Must be set before the markers are met, because touch_warp_entry writes through it.
  Body* body = nullptr;  // for the warp entry it touches

  std::uint8_t tile(int c, int r) const override {
    const int cell = r * stage_.width() + c;
    // Bumped blocks hide the map's code, so the map itself stays untouched and other runs still
    // find the block whole.
    for (const auto& [at, code] : tile_changes_)
      if (at == cell) return code;
    return stage_.terrain(c, r);
  }
  std::uint8_t marker(int c, int r) const override { return stage_.marker(c, r); }
  int toggle_state() const override { return sw_.toggle; }
  bool fading_platform_shown(TileClass cls) const override {
    // Outside the title demo the platform counts as present whatever the pulse; only the demo
    // follows the real timing.
    return !stage_.options().title_demo || terrain::fading_platform_shown(cls, pulse_);
  }
  bool count_group_running(int group) const override { return (sw_.groups & (1u << group)) != 0; }
  bool star_switch_on() const override { return sw_.star_switch != 0; }

  void flip_toggle() override { sw_.toggle ^= 1; }
  // Bits are set and not cleared again, so a group once started keeps running for the rest of the
  // path, also through the places stored from it.
  void start_count_group(int group) override { sw_.groups |= static_cast<std::uint8_t>(1u << group); }
  void start_star_switch() override { sw_.star_switch = 1; }
  // The code goes into the set before the cell turns into a used block, since afterwards tile() no
  // longer gives the original code. The set may be null; the block changes all the same.
  void release_power_item(int c, int r, std::uint8_t code) override {
    if (bumped_) bumped_->insert(code);
    tile_changes_.emplace_back(r * stage_.width() + c, tile::kUsedBlock);
  }
  void touch_damaging_tile() override { hurt = true; }
  void hit_hazard(TileClass) override { hurt = true; }

  void enter_background_zone(int) override {}
  void touch_warp_entry(int entry) override { body->warp = entry; }
  void set_countdown_length(int) override {}
  void set_zone_wind(int) override {}

 private:
  const Stage& stage_;
  Switches& sw_;
  std::vector<std::pair<int, std::uint8_t>>& tile_changes_;
  std::set<std::uint8_t>* bumped_;
  int pulse_;
};

// One run of the player over the stage, frame by frame: the game's body
// steps and terrain rules, over the cells next to the body.
class Sim {
 public:
  // Copying a Sim copies its changed blocks too, which settle relies on. A Place keeps only body
  // and switches, so a Sim built from one starts with all blocks whole again and the frame count
  // at 0.
  Sim(const Stage& stage, std::set<std::uint8_t>* bumped) : stage_(stage), bumped_(bumped) {}

  Body b;
  Switches sw;
  int frame = 0;     // frames since the run began (the demo's pulse)
  bool stood = false;  // landed on something this frame
  bool hurt = false;   // touched a damaging or hazard tile
  bool goal = false;

  // Needs a landing in this very frame besides zero speed and no airborne state, so a body that
  // merely hangs still for a moment does not count.
  bool at_rest() const { return b.pipe_state == 0 && b.airborne == 0 && b.speed_x == 0 && stood; }

  // The order matters: the body moves first, the blocks and tiles then correct the new position,
  // and the goal is tested on the corrected one. hurt and goal are not reset here, so callers stop
  // at the first one they see.
  void step(std::uint8_t input) {
    stood = false;
    move_player(input);
    meet_star_blocks();
    // While the body is inside a pipe the tiles and markers are not met, so the pipe's own cells
    // cannot push it out or hurt it.
    if (b.pipe_state == 0) collide();
    ++frame;
    if (stage_.in_goal(b)) {
      const std::uint8_t wanted = stage_.options().power_item_block;
      // Standing where the item would appear is not enough; its block must have been bumped as
      // well. check_level shares one set among its runs, so a bump on any path counts, while
      // play_script accepts only a bump of its own run.
      goal = wanted == 0 || (bumped_ && bumped_->count(wanted));
    }
  }

 private:
  const Stage& stage_;
  std::set<std::uint8_t>* bumped_;
  std::vector<std::pair<int, std::uint8_t>> tile_changes_;  // bumped item blocks
  // Gets an entry when a block opens. meet_star_blocks lets the last entry for a cell win, so a
  // newer kind replaces an older one.
  std::vector<std::pair<int, std::uint8_t>> block_kinds_;   // star blocks met, by cell

  // A wave that climbs from 0 to 255 and falls back, repeating every 510 frames: frame 100 gives
  // 100, frame 300 gives 210, frame 509 gives 1 and frame 510 gives 0 again.
  int pulse() const {
    const int p = frame % 510;
    return p <= 255 ? p : 510 - p;
  }

  // No powers, no statuses, play live, the camera following: the player a
  // map must be finishable by.
  void move_player(std::uint8_t input) {
    const body::Powers powers;
    const body::Flow flow;
    const body::Bounds area{stage_.width(), stage_.height()};
    body::Finished moved;
    if (stage_.options().title_demo) {
      body::start_demo_frame(b, powers, flow);
      // The warp belongs between the two halves of the frame, here and in the played branch below:
      // the body is put at the exit before finish moves it on.
      warp_when_due();
      moved = body::finish_demo_frame(b, powers, flow, area);
    } else {
      body::Controls in;
      in.left = input & kLeft;
      in.right = input & kRight;
      in.up = input & kUp;
      in.down = input & kDown;
      in.jump = input & kJump ? 1 : 0;
      body::start_frame(b, powers, flow, in);
      warp_when_due();
      moved = body::finish_frame(b, powers, flow, in, area);
    }
    // Standing on the map's floor is reported by the movement, not by a tile, and has to count as
    // landing or the body could not come to rest there.
    if (moved.on_map_floor) stood = true;
  }

  void warp_when_due() {
    if (!pipes::warp_due(b.pipe_state, b.pipe_timer)) return;
    float wx = 0, wy = 0;
    // With no entry touched, warp is -1 and must not be used as an index; the arrival is then at
    // (0, 0).
    if (b.warp >= 0) std::tie(wx, wy) = stage_.warp_exit[static_cast<std::size_t>(b.warp)];
    body::arrive_through_pipe(b, wx, wy);
  }

  boxes::Body box() { return {b.x, b.y, b.speed_x, b.speed_y, b.airborne, b.drift_x}; }

  // The star blocks near the body, in the order the game placed them.
  void meet_star_blocks() {
    const int c0 = static_cast<int>(b.x / kCell), r0 = static_cast<int>(b.y / kCell);
    // Hits are gathered and answered after the loop, so a body that strikes two blocks in one
    // frame bounces once.
    bool bumped = false;
    for (int r = std::max(r0 - 1, 0); r < std::min(r0 + 5, stage_.height()); ++r)
      for (int c = std::max(c0 - 1, 0); c < std::min(c0 + 5, stage_.width()); ++c) {
        const std::uint8_t t = stage_.terrain(c, r);
        if (t < tile::kStarBlockFirst || t > tile::kStarBlockLast) continue;
        const int cell = r * stage_.width() + c;
        // The starting kind comes from the map: codes up to 108 are shown from the start, the
        // higher ones hidden. An entry in block_kinds_ overrides it for a block already opened in
        // this run.
        int kind = t <= 108 ? star_blocks::kShown : star_blocks::kHidden;
        for (const auto& [at, k] : block_kinds_)
          if (at == cell) kind = k;
        const float X = static_cast<float>(c * kCell), Y = static_cast<float>(r * kCell);
        const star_blocks::Meeting met = star_blocks::meet(box(), X, Y, kind);
        if (met.landed) stood = true;
        if (met.bumped) bumped = true;
        if (met.opened) block_kinds_.emplace_back(cell, static_cast<std::uint8_t>(kind));
      }
    if (bumped) star_blocks::bounce_off(box());
  }

  void collide() {
    RunTerrain terrain(stage_, sw, tile_changes_, bumped_, pulse());
    terrain.body = &b;
    // These three describe the present frame only. Without the reset, a pipe or water left behind
    // would still show, and check_level would try pipe and swimming patterns where they do not
    // belong.
    b.pipe_mask = 0;
    b.in_water = 0;
    b.landed_on_solid = 0;
    const int c0 = static_cast<int>(b.x / kCell), r0 = static_cast<int>(b.y / kCell);
    // Only the cells next to the body can answer a test; the game's wider
    // window visits the same cells in the same order.
    const int r_end = std::min(r0 + 5, stage_.height()), c_end = std::min(c0 + 5, stage_.width());
    for (int r = r0; r < r_end; ++r)
      for (int c = c0; c < c_end; ++c)
        if (terrain::meets_body(tile_info(terrain.tile(c, r)).cls) && terrain::meet_tile(b, terrain, c, r)) stood = true;
    for (int r = r0; r < r_end; ++r)
      for (int c = c0; c < c_end; ++c)
        if (stage_.marker(c, r) != 0) terrain::meet_marker(b, terrain, c, r);
    if (terrain.hurt) hurt = true;
    // Water slows the body only on stages without an effect; effects 1 and 2 both skip the drag.
    // It comes after both passes because in_water is settled only then.
    if (b.in_water && stage_.options().stage_effect == 0) body::drag_in_water(b);
  }
};

// An input pattern: a list of (first frame, end frame, inputs).
struct Pattern {
  struct Span {
    // The end is exclusive: from 0 to 8 covers frames 0 to 7.
    int from, to;
    std::uint8_t input;
  };
  std::vector<Span> spans;
  // The largest end of all spans. From this frame on input_at gives 0, so the body is left to come
  // to rest by itself.
  int length = 0;
  std::string name;
  // What the place must offer for the pattern to be worth playing; check_level skips the pattern
  // otherwise.
  enum class Needs { nothing, water, pipe_down, pipe_up } needs = Needs::nothing;

  // Overlapping spans add up. For "jump right run 8 hold 5 steer 10", frame 7 gives 2 (right),
  // frames 8 to 12 give 6 (right and jump), frames 13 to 17 give 2, and from frame 18 on 0.
  std::uint8_t input_at(int f) const {
    std::uint8_t in = 0;
    for (const auto& s : spans)
      if (s.from <= f && f < s.to) in |= s.input;
    return in;
  }
  void add(int from, int to, std::uint8_t input) {
    spans.push_back({from, to, input});
    length = std::max(length, to);
  }
};

// Builds 259 patterns, and each place may be played with nearly all of them, so every added value
// costs a run per place. Their order decides which move is reported when several reach the goal
// from the same place. Place::pattern stores the position in this list.
std::vector<Pattern> make_patterns() {
  std::vector<Pattern> out;
  const std::array<std::pair<std::uint8_t, const char*>, 2> dirs = {{{kRight, "right"}, {kLeft, "left"}}};
  for (const auto& [d, dn] : dirs)
    for (int n : {8, 16, 32, 64}) {
      Pattern p;
      p.name = std::string("walk ") + dn + " " + std::to_string(n);
      p.add(0, n, d);
      out.push_back(p);
    }
  for (const auto& [d, dn] : dirs)
    for (int run : {0, 8, 20, 36, 48})
      for (int hold : {5, 12, 60})
        for (int steer : {10, 18, 28, 40, 56, 80, 200}) {
          Pattern p;
          p.name = std::string("jump ") + dn + " run " + std::to_string(run) + " hold " + std::to_string(hold) +
                   " steer " + std::to_string(steer);
          // steer counts from the moment of the jump, not from the start of the run. With a short
          // steer the direction ends before a long press does, which gives a high jump with little
          // travel.
          p.add(0, run + steer, d);
          p.add(run, run + hold, kJump);
          out.push_back(p);
        }
  for (const auto& [d, dn] : dirs) {
    for (int hold : {12, 60})
      for (int from : {6, 16, 30}) {
        Pattern p;
        p.name = std::string("jump up, then ") + dn + " from " + std::to_string(from) + " hold " +
                 std::to_string(hold);
        p.add(0, hold, kJump);
        p.add(from, 200, d);
        out.push_back(p);
      }
    const std::uint8_t back = d == kRight ? kLeft : kRight;
    for (int run : {14, 36})
      for (int turn : {16, 28}) {
        Pattern p;
        p.name = std::string("jump ") + dn + " run " + std::to_string(run) + " and turn back at " +
                 std::to_string(turn);
        // With run 14 and turn 16 the direction is held for frames 0 to 29, the opposite one for
        // 30 to 53, and jump for 14 to 73.
        p.add(0, run + turn, d);
        p.add(run + turn, run + turn + 24, back);
        p.add(run, run + 60, kJump);
        out.push_back(p);
      }
  }
  {
    Pattern p;
    p.name = "jump up";
    p.add(0, 60, kJump);
    out.push_back(p);
  }
  const std::array<std::pair<std::uint8_t, const char*>, 3> swim_dirs = {
      {{0, "up"}, {kRight, "right"}, {kLeft, "left"}}};
  for (const auto& [d, dn] : swim_dirs)
    for (int period : {6, 10})
      for (int strokes : {4, 8, 14}) {
        Pattern p;
        p.name = std::string("swim ") + dn + " " + std::to_string(strokes) + " strokes every " +
                 std::to_string(period);
        p.needs = Pattern::Needs::water;
        // Each stroke is a press of a single frame, so jump is released in between: 4 strokes
        // every 6 frames press at 0, 6, 12 and 18.
        for (int i = 0; i < strokes; ++i) p.add(i * period, i * period + 1, kJump);
        if (d) p.add(0, strokes * period + 10, d);
        out.push_back(p);
      }
  {
    Pattern p;
    p.name = "down the pipe";
    p.needs = Pattern::Needs::pipe_down;
    p.add(0, 60, kDown);
    out.push_back(p);
    Pattern q;
    q.name = "up the pipe";
    q.needs = Pattern::Needs::pipe_up;
    q.add(0, 60, kUp);
    out.push_back(q);
  }
  return out;
}

// A node of the search tree. parent is an index into the list of places and pattern the move that
// led here from it; following the parents back to -1 gives the route.
struct Place {
  Body body;
  Switches sw;
  int parent = -1;
  int pattern = -1;  // -1: the start
};

// Places are told apart by position, toggle state and started count
// groups. The warp picked last and the star switch are left out: keeping the
// first place found with either is conservative (a path may be missed, never
// made up) and keeps the search from multiplying every place by them.
std::uint64_t place_key(const Body& b, const Switches& sw) {
  // Packs the rounded x into bits 0 to 19, y into 20 to 39 and the switches from bit 40 up. The
  // mask keeps a negative coordinate from spilling into the next field. The toggle takes the
  // lowest switch bit and the groups those above: toggle 1 with only group 1 started gives 1 | 2
  // << 1 = 5.
  const auto x = static_cast<std::uint64_t>(std::lround(b.x)) & 0xFFFFF;
  const auto y = static_cast<std::uint64_t>(std::lround(b.y)) & 0xFFFFF;
  const std::uint64_t bits = sw.toggle | sw.groups << 1;
  return x | y << 20 | bits << 40;
}

// A resting place found at (x, y) is moved to the nearest multiple of 16
// pixels the player can also stand on, so that the search meets fewer
// places; the move is small enough to be made by a few short steps.
std::optional<Sim> settle(const Stage& stage, const Sim& rest) {
  const float x = rest.b.x;
  const float down = std::floor(x / 16) * 16, up = down + 16;
  // The nearer multiple is tried first and a tie goes down: x = 100 tries 96, 112 and then 100
  // itself, x = 104 starts with 96. Keeping x as the last choice saves places on ledges too narrow
  // for either multiple.
  const float first = x - down <= up - x ? down : up, second = first == down ? up : down;
  for (float candidate : {first, second, x}) {
    Sim s = rest;
    s.b.x = candidate;
    s.b.speed_x = s.b.speed_y = 0;
    s.b.drift_x = 0;
    s.goal = false;
    // One frame without input proves the spot. It also refreshes in_water and pipe_mask for the
    // moved body, which later decide the patterns tried from here.
    s.step(0);
    if (s.hurt) continue;
    if (s.goal) return s;
    // The height must match within half a pixel, or the shift would have moved the player onto
    // another step.
    if (s.at_rest() && std::fabs(s.b.y - rest.b.y) < 0.5f) return s;
  }
  (void)stage;
  return std::nullopt;
}

CheckResult check_demo(const Stage& stage) {
  CheckResult result;
  Sim sim(stage, &result.item_blocks_bumped);
  sim.b.x = static_cast<float>(stage.start.first * kCell);
  sim.b.y = static_cast<float>(stage.start.second * kCell - kCell);
  float best_x = sim.b.x;
  int best_frame = 0;
  const int limit = stage.options().demo_frame_limit;
  for (int f = 0; f < limit; ++f) {
    // Tested before the step, so f is the number of steps already played; a demo that starts in
    // the goal takes 0 frames.
    if (stage.in_goal(sim.b)) {
      result.ok = true;
      result.frames = f;
      result.furthest_x = sim.b.x;
      result.message = "the demo reaches the goal after " + std::to_string(f) + " frames";
      return result;
    }
    sim.step(0);
    if (sim.hurt) {
      result.message = "the demo player is hurt by the terrain at cell (" + std::to_string(int(sim.b.x) / kCell) +
                       ", " + std::to_string(int(sim.b.y) / kCell) + ") after " + std::to_string(f) + " frames";
      return result;
    }
    // Progress is measured against the last best_x, not the last frame, so slow creeping adds up:
    // at half a pixel a frame, the third frame passes the 1 pixel mark.
    if (sim.b.x > best_x + 1) {
      best_x = sim.b.x;
      best_frame = f;
    }
    // More than 600 frames without progress ends the run early. It shares the report below with a
    // run that uses up demo_frame_limit.
    if (f - best_frame > 600) break;
  }
  // Where the lower half of the body is when it stops getting anywhere.
  result.furthest_x = best_x;
  result.message = "the demo player gets stuck at cell (" + std::to_string(static_cast<int>(sim.b.x + 16) / kCell) +
                   ", " + std::to_string(static_cast<int>(sim.b.y + 32) / kCell) + ")";
  return result;
}

}  // namespace

CheckOptions options_for_map_name(std::string_view stem) {
  CheckOptions options;
  if (stem == "demomap") options.title_demo = true;
  if (stem.size() == 6 && stem.substr(0, 3) == "map") {
    // The fourth character is not looked at, so any name of the form map?31 or map?44 gets the
    // effect. "demomap" has seven characters and does not enter this branch.
    const std::string_view ws = stem.substr(4, 2);  // world and stage digits
    if (ws == "31") options.stage_effect = 1;      // 3-1, strong wind
    if (ws == "44") options.stage_effect = 2;      // 4-4, low gravity
  }
  return options;
}

// Without a player start the result has no frames and both flags false. The script begins with the
// body in the air one cell above the start cell, so its first inputs may be spent falling. With
// title_demo set the inputs have no influence.
ScriptRun play_script(const FmfMap& map, const CheckOptions& options, const std::vector<std::uint8_t>& inputs) {
  ScriptRun run;
  const Stage stage(map, options);
  if (stage.start.first < 0) return run;
  std::set<std::uint8_t> bumped;
  Sim sim(stage, &bumped);
  sim.b.x = static_cast<float>(stage.start.first * kCell);
  sim.b.y = static_cast<float>(stage.start.second * kCell - kCell);
  for (std::uint8_t input : inputs) {
    sim.step(input);
    // Recorded before the check that ends the run, so the frame that reaches the goal or hurts is
    // the last in the list.
    run.frames.push_back({sim.b.x, sim.b.y, sim.b.speed_x, sim.b.speed_y});
    run.goal = sim.goal;
    run.hurt = sim.hurt;
    if (sim.goal || sim.hurt) break;
  }
  return run;
}

// A best-first search: it returns the first route it meets, which need not be the shortest. A
// failure means that these patterns found no way, not that no player could.
CheckResult check_level(const FmfMap& map, const CheckOptions& options) {
  const Stage stage(map, options);
  if (stage.start.first < 0) {
    CheckResult none;
    none.message = "no player start";
    return none;
  }
  if (options.title_demo) return check_demo(stage);

  CheckResult result;
  static const std::vector<Pattern> patterns = make_patterns();
  std::vector<Place> places;
  std::unordered_map<std::uint64_t, int> known;
  // Nearest to the goal first; among equals, the place found first.
  using Entry = std::pair<float, int>;
  // Comparing with greater puts the smallest pair on top, and the index in second place settles
  // equal distances in favour of the older place.
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;

  auto finish = [&](int parent, int pattern) {
    result.ok = true;
    auto step_text = [&](int from, int pi) {
      const Body& b = places[static_cast<std::size_t>(from)].body;
      return "column " + std::to_string(static_cast<int>(b.x) / kCell) + ", on row " +
             std::to_string(static_cast<int>(b.y + 64) / kCell) + ": " +
             patterns[static_cast<std::size_t>(pi)].name;
    };
    std::vector<std::string> route;
    if (parent >= 0 && pattern >= 0) route.push_back(step_text(parent, pattern));
    // Walks back from the last place, adding the move that led to each one, and stops at the
    // start, whose parent is -1. The list is then turned round. A goal met while falling at the
    // start passes -1 twice and gives a route of 0 moves.
    for (int i = parent; i >= 0 && places[static_cast<std::size_t>(i)].parent >= 0;
         i = places[static_cast<std::size_t>(i)].parent)
      route.push_back(step_text(places[static_cast<std::size_t>(i)].parent, places[static_cast<std::size_t>(i)].pattern));
    std::reverse(route.begin(), route.end());
    result.route = std::move(route);
    result.message = std::string(options.power_item_block ? "the power item is reached" : "the goal is reached") +
                     " in " + std::to_string(result.route.size()) + " moves";
  };

  // True means that settling the place reached the goal and the result is complete, so the caller
  // must return at once. False covers a new place, a known one and one that could not be settled.
  auto add_place = [&](const Sim& rest, int parent, int pattern) -> bool {
    const auto s = settle(stage, rest);
    if (!s) return false;
    if (s->goal) {
      finish(parent, pattern);
      return true;
    }
    const auto key = place_key(s->b, s->sw);
    // The first route to a place is kept, even if a later one is shorter.
    if (known.count(key)) return false;
    known.emplace(key, static_cast<int>(places.size()));
    places.push_back({s->b, s->sw, parent, pattern});
    result.resting_cells.emplace_back(static_cast<int>(s->b.x + 16) / kCell, static_cast<int>(s->b.y + 32) / kCell);
    queue.emplace(stage.distance_to_goal(s->b), static_cast<int>(places.size()) - 1);
    result.furthest_x = std::max(result.furthest_x, s->b.x);
    return false;
  };

  // The start: the player falls from its start cell until it stands.
  {
    Sim sim(stage, &result.item_blocks_bumped);
    sim.b.x = static_cast<float>(stage.start.first * kCell);
    sim.b.y = static_cast<float>(stage.start.second * kCell - kCell);
    bool placed = false;
    for (int f = 0; f < 600 && !placed; ++f) {
      sim.step(0);
      if (sim.goal) {
        finish(-1, -1);
        return result;
      }
      // A hurt during the first fall ends with the same message as never landing.
      if (sim.hurt) break;
      if (sim.at_rest()) {
        if (add_place(sim, -1, -1)) return result;
        placed = true;
      }
    }
    if (!placed) {
      result.message = "the player never comes to stand at its start";
      return result;
    }
  }

  while (!queue.empty() && static_cast<int>(places.size()) < kMaxRestingPlaces) {
    const int index = queue.top().second;
    queue.pop();
    // A copy on purpose: add_place appends to places while the patterns are being played, and a
    // reference could be left dangling when the vector grows.
    const Place place = places[static_cast<std::size_t>(index)];
    for (std::size_t pi = 0; pi < patterns.size(); ++pi) {
      const Pattern& pattern = patterns[pi];
      if (pattern.needs == Pattern::Needs::water && !place.body.in_water) continue;
      // The mask must match exactly: 3 allows entry downwards, 12 upwards, and a mask with only
      // some of those bits allows neither.
      if (pattern.needs == Pattern::Needs::pipe_down && place.body.pipe_mask != 3) continue;
      if (pattern.needs == Pattern::Needs::pipe_up && place.body.pipe_mask != 12) continue;
      Sim sim(stage, &result.item_blocks_bumped);
      sim.b = place.body;
      sim.sw = place.sw;
      // After its last input a pattern has 600 more frames to fall, swim or ride a pipe until the
      // body rests; a run still moving then is dropped.
      const int limit = pattern.length + 600;
      for (int f = 0; f < limit; ++f) {
        sim.step(pattern.input_at(f));
        if (sim.goal) {
          finish(index, static_cast<int>(pi));
          result.resting_places = static_cast<int>(places.size());
          return result;
        }
        if (sim.hurt) break;
        // Rest counts only once the whole pattern has been played, otherwise a run could end in a
        // pause between two inputs.
        if (f + 1 >= pattern.length && sim.at_rest()) {
          if (add_place(sim, index, static_cast<int>(pi))) {
            result.resting_places = static_cast<int>(places.size());
            return result;
          }
          break;
        }
      }
    }
  }
  result.resting_places = static_cast<int>(places.size());
  // Reached when the queue runs empty or the place limit is hit. furthest_x is the rightmost
  // place, which need not be the one nearest to the goal.
  result.message = "no path to the goal; the furthest resting place is in column " +
                   std::to_string(static_cast<int>(result.furthest_x) / kCell) + " of " +
                   std::to_string(stage.width());
  return result;
}

}  // namespace petrica::levels
