/*
 * Expands a short list of code ranges into a table of 256 entries while compiling, and answers
 * lookups from it. build_table fills the whole table with an empty, undrawn entry and then lays
 * each row of kRanges over it; tile_info only indexes the result. The three wall tests do not read
 * that table: they hold their own literal ranges, so moving a code to another class leaves its
 * wall behaviour as it was until those ranges change too.
 */
#include "rules/tile_catalogue.h"

#include <array>

namespace petrica {
namespace {

// Both ends belong to the range, so a single code has first equal to last.
struct Range {
  int first;
  int last;
  TileInfo info;
};

constexpr TileInfo kFront{TileClass::empty, TilePass::front, TilePicture::sheet, TileBlend::opaque};

// Shorthand for rows of the front pass; rows drawn in the back pass or not at all spell out all
// four fields.
constexpr TileInfo front(TileClass cls, TileBlend blend = TileBlend::opaque,
                         TilePicture picture = TilePicture::sheet) {
  return {cls, TilePass::front, picture, blend};
}

// Rows are ascending and do not overlap; if two did, the later one would win. Codes in no row (0,
// 1, 164..176, 205..207, 214..223, 230..255) stay empty and undrawn.
constexpr Range kRanges[] = {
    {2, 2, front(TileClass::toggle_block_a, TileBlend::opaque, TilePicture::toggle_a)},
    {3, 3, front(TileClass::toggle_block_b, TileBlend::opaque, TilePicture::toggle_b)},
    {4, 7, front(TileClass::damaging)},
    {8, 8, front(TileClass::translucent_deco, TileBlend::alpha_127)},
    {9, 11, front(TileClass::water, TileBlend::alpha_127)},
    {12, 12, front(TileClass::decoration)},
    {13, 15, front(TileClass::poison)},
    {16, 16, front(TileClass::decoration)},
    {17, 19, front(TileClass::splash)},
    {20, 23, front(TileClass::damaging)},
    {24, 71, front(TileClass::plain_solid)},
    {72, 79, front(TileClass::pipe)},
    {80, 91, front(TileClass::solid)},
    {92, 95, front(TileClass::power_block)},
    {96, 101, front(TileClass::conveyor, TileBlend::opaque, TilePicture::swap_pair)},
    {102, 103, front(TileClass::toggle_switch, TileBlend::opaque, TilePicture::swap_pair)},
    {104, 104, front(TileClass::used_block)},
    {105, 105, {TileClass::landing_only, TilePass::back, TilePicture::sheet, TileBlend::opaque}},
    {106, 111, {TileClass::star_block, TilePass::none, TilePicture::none, TileBlend::opaque}},
    {112, 114, front(TileClass::count_switch, TileBlend::opaque, TilePicture::count_switch)},
    {115, 117, {TileClass::timed_block, TilePass::back, TilePicture::timed_block, TileBlend::opaque}},
    {118, 118, front(TileClass::star_switch, TileBlend::opaque, TilePicture::star_switch)},
    {119, 121, front(TileClass::plain_solid)},
    {122, 124, front(TileClass::landing_only)},
    {125, 127, front(TileClass::fading_a, TileBlend::pulse)},
    {128, 130, front(TileClass::fading_b, TileBlend::inverse_pulse)},
    {131, 131, front(TileClass::breakable, TileBlend::alpha_128)},
    {132, 163, front(TileClass::plain_solid)},
    {177, 204, {TileClass::scenery, TilePass::back, TilePicture::sheet, TileBlend::opaque}},
    {208, 213, {TileClass::scenery, TilePass::back, TilePicture::sheet, TileBlend::opaque}},
    {224, 229, {TileClass::scenery, TilePass::back, TilePicture::sheet, TileBlend::opaque}},
};

constexpr std::array<TileInfo, 256> build_table() {
  std::array<TileInfo, 256> t{};
  for (auto& e : t) e = {TileClass::empty, TilePass::none, TilePicture::none, TileBlend::opaque};
  for (const Range& r : kRanges) {
    // The counter is an int because a uint8_t would wrap to 0 after 255 and never end a row that
    // reaches it.
    for (int c = r.first; c <= r.last; ++c) t[c] = r.info;
  }
  return t;
}

// Built as a constant, so a row reaching past 255 stops the build instead of writing outside the
// array.
constexpr std::array<TileInfo, 256> kTable = build_table();
static_assert(kTable[0].pass == TilePass::none);
static_assert(kTable[177].cls == TileClass::scenery && kTable[176].cls == TileClass::empty);
static_assert(kFront.pass == TilePass::front);

constexpr bool in(int c, int first, int last) { return c >= first && c <= last; }

}  // namespace

// A uint8_t cannot exceed 255, so no bounds check is needed, and the reference stays valid for the
// whole run.
const TileInfo& tile_info(uint8_t code) { return kTable[code]; }

// The three movers share the core wall set and differ at the edges: pickups
// and fireballs also stop at landing-only ledges, pickups at the breakable
// block (fireballs clear it instead).
bool is_enemy_wall(uint8_t c) {
  // Codes 8..11 and 112..118 let all three movers through. Code 105 is landing-only too, but lies
  // inside 12..111 and so stops enemies, unlike 122..124.
  return in(c, 2, 7) || in(c, 12, 111) || in(c, 119, 121) || in(c, 132, 163);
}

bool is_pickup_wall(uint8_t c) {
  // Starting the last range at 131 is what adds the breakable block: 123 and 131 are walls here,
  // while 125..130 are not.
  return in(c, 2, 7) || in(c, 12, 111) || in(c, 119, 124) || in(c, 131, 163);
}

bool is_fireball_wall(uint8_t c) {
  return in(c, 2, 7) || in(c, 12, 111) || in(c, 119, 124) || in(c, 132, 163);
}

}  // namespace petrica
