/*
 * Writes a map as text with one character per cell, where a cell is its triple of terrain, object
 * and marker codes. fmf_to_text collects the different triples, takes characters for them from the
 * included legends, and hands out fresh ones for the rest. Then it writes the header lines, the
 * includes, a legend of the fresh characters and the rows. If the characters run out, hex_layers
 * writes the whole map as hex digits, layer by layer.
 */
#include "fmf_to_text.h"

#include <array>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

#include "rules/map_codes.h"

namespace petrica::levels {
namespace {

using Triple = std::array<std::uint8_t, 3>;

// Characters handed out to cells that no included legend covers, most
// readable first.
constexpr std::string_view kFreshKeys =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
    "=:-+*%&@$?!/\\|_~^<>()[]{}'\",;`";

// Zero is a dot, a code without meaning gets a '!' before its number, and a code with a meaning
// but no name stays a bare number.
std::string value_text(FmfLayer layer, std::uint8_t code) {
  if (code == 0) return ".";
  const std::string number = std::to_string(code);
  if (!code_has_meaning(layer, code)) return "!" + number;
  if (const auto name = code_name(layer, code)) return *name;
  return number;
}

std::string entry_text(char key, const Triple& t) {
  std::string line = "  ";
  line += key;
  // Trailing zeros are dropped but inner ones stay, since a field is known by its position: {5, 0,
  // 0} writes one field, {0, 0, 7} writes two dots and then the 7. The first field is written even
  // when it is zero.
  int last = 0;  // last field worth writing
  for (int k = 0; k < 3; ++k)
    if (t[static_cast<std::size_t>(k)] != 0) last = k;
  for (int k = 0; k <= last; ++k) {
    const std::string v = value_text(static_cast<FmfLayer>(k), t[static_cast<std::size_t>(k)]);
    line += "  " + v;
  }
  return line;
}

// A comment line whose column i names map column i at every tenth column.
std::string ruler(int width) {
  std::string r = "#";
  for (int x = 1; x < width; ++x) {
    // Skips columns already covered by the digits of a number: after "10" the line is 12 long, so
    // x = 11 adds nothing.
    if (static_cast<int>(r.size()) > x) continue;
    // A number must fit whole: width 12 shows the 10, width 11 leaves it out.
    if (x % 10 == 0 && x + static_cast<int>(std::to_string(x).size()) <= width)
      r += std::to_string(x);
    else
      r += ' ';
  }
  while (!r.empty() && r.back() == ' ') r.pop_back();
  return r;
}

void write_header_line(std::ostringstream& out, const FmfMap& map) {
  if (!is_playable_stage(map)) out << "partial\n\n";
  // Written only when a value differs from the usual ones. int{} prints a byte-sized field as a
  // number and not as a character.
  if (map.chip_width != 32 || map.chip_height != 32 || map.layer_count != kFmfLayerCount || map.bits_per_cell != 8)
    out << "header " << int{map.chip_width} << ' ' << int{map.chip_height} << ' ' << int{map.layer_count} << ' '
        << int{map.bits_per_cell} << "\n\n";
}

// Needs no legend, because every code fits in two digits: 31 is written as 1F.
std::string hex_layers(const FmfMap& map, const std::string& title_comment) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  static constexpr std::array<const char*, 3> kNames = {"terrain", "objects", "markers"};
  std::ostringstream out;
  if (!title_comment.empty()) out << "# " << title_comment << "\n\n";
  write_header_line(out, map);
  for (int k = 0; k < kFmfLayerCount; ++k) {
    out << "layer " << kNames[static_cast<std::size_t>(k)] << '\n';
    for (int y = 0; y < map.height; ++y) {
      std::string row;
      for (int x = 0; x < map.width; ++x) {
        const std::uint8_t v = map.at(static_cast<FmfLayer>(k), x, y);
        row += kHex[v >> 4];
        row += kHex[v & 15];
      }
      out << row << '\n';
    }
    out << "end\n";
  }
  return out.str();
}

}  // namespace

std::string fmf_to_text(const FmfMap& map, const std::vector<IncludedLegend>& legends,
                        const std::string& title_comment) {
  // The different cells, in reading order of their first appearance.
  std::vector<Triple> triples;
  // The set only answers whether a triple is new. The vector keeps the order, so fresh characters
  // follow the map from its top left.
  std::set<Triple> seen;
  for (int y = 0; y < map.height; ++y)
    for (int x = 0; x < map.width; ++x) {
      const Triple t = {map.at(FmfLayer::terrain, x, y), map.at(FmfLayer::objects, x, y),
                        map.at(FmfLayer::markers, x, y)};
      if (seen.insert(t).second) triples.push_back(t);
    }

  // Cells an included legend already spells; the first legend (and within it
  // the first key) that has a cell wins.
  std::map<Triple, char> keys;
  // A legend counts as used once it has spelled a cell. The others get no include line and block
  // no characters.
  std::vector<bool> used(legends.size(), false);
  for (const Triple& t : triples)
    for (std::size_t i = 0; i < legends.size() && !keys.count(t); ++i)
      for (const auto& [key, e] : legends[i].legend)
        if (e.terrain == t[0] && e.object == t[1] && e.marker == t[2]) {
          keys[t] = key;
          used[i] = true;
          break;
        }

  // An include brings in the whole legend, so all its characters are reserved, even those this map
  // does not need.
  std::set<char> taken;
  for (std::size_t i = 0; i < legends.size(); ++i)
    if (used[i])
      for (const auto& [key, e] : legends[i].legend) taken.insert(key);

  std::vector<std::pair<char, Triple>> local;
  // Never goes back, so each fresh character is considered once.
  std::size_t next = 0;
  for (const Triple& t : triples) {
    if (keys.count(t)) continue;
    char key = 0;
    // The dot is not among kFreshKeys, so no other local cell can get it. If a used legend has
    // taken it, the empty cell gets a fresh character.
    if (t == Triple{0, 0, 0} && !taken.count('.')) key = '.';
    while (!key && next < kFreshKeys.size()) {
      const char c = kFreshKeys[next++];
      if (!taken.count(c)) key = c;
    }
    // There are 92 fresh characters. Without legends, the 93rd different non-empty cell ends up
    // here, and the work so far is dropped.
    if (!key) return hex_layers(map, title_comment);
    taken.insert(key);
    keys[t] = key;
    local.emplace_back(key, t);
  }

  std::ostringstream out;
  if (!title_comment.empty()) out << "# " << title_comment << "\n\n";
  write_header_line(out, map);
  bool any_include = false;
  for (std::size_t i = 0; i < legends.size(); ++i)
    if (used[i]) {
      out << "include " << legends[i].include_line << '\n';
      any_include = true;
    }
  if (any_include) out << '\n';
  if (!local.empty()) {
    out << "legend\n";
    for (const auto& [key, t] : local) out << entry_text(key, t) << '\n';
    out << "end\n\n";
  }
  out << ruler(map.width) << '\n';
  out << "map\n";
  // keys.at cannot miss, because every triple of the map was given a character above.
  for (int y = 0; y < map.height; ++y) {
    std::string row;
    for (int x = 0; x < map.width; ++x)
      row += keys.at({map.at(FmfLayer::terrain, x, y), map.at(FmfLayer::objects, x, y),
                      map.at(FmfLayer::markers, x, y)});
    out << row << '\n';
  }
  out << "end\n";
  return out.str();
}

}  // namespace petrica::levels
