/*
 * Turns a stage's fields and map bytes into one line of text and back. share_code appends
 * everything to a single byte vector, packs the map, adds the checksum over what is there so far
 * and encodes the lot. read_share_code undoes this in the opposite order and stops at the first
 * thing it refuses. A matching checksum says nothing about ranges, so sizes, texts and fields are
 * still checked afterwards, and the map must parse before a stage is returned.
 */
#include "stage/share_code.h"

#include <array>

#include "stage/fmf_file.h"

namespace petrica {
namespace {

constexpr std::uint8_t kVersion = 1;
constexpr std::size_t kMaxMapBytes = kFmfHeaderSize + static_cast<std::size_t>(kFmfMaxDataSize);
// 1,048,576 characters, prefix included; checked before decoding, so an overlong text costs no
// memory.
constexpr std::size_t kMaxCodeChars = 1u << 20;
// A character's position is its 6-bit value; encoder and decoder both rely on this order.
constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The size is passed apart from the vector so that the reader can leave out the four stored
// checksum bytes at the end. The table is built once, on the first call.
std::uint32_t crc32(const std::vector<std::uint8_t>& bytes, std::size_t size) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) c = table[(c ^ bytes[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Gathers bytes that do not repeat in plain and writes them out when a run of three or more
// arrives. A A A A B becomes 129 A, then 0 B. Runs stop at 130 because 130 + 125 = 255 is the
// largest mark a byte holds; shorter repeats of one or two stay plain, as a run itself costs two
// bytes.
void pack_runs(const std::vector<std::uint8_t>& in, std::vector<std::uint8_t>& out) {
  std::size_t i = 0;
  std::vector<std::uint8_t> plain;
  auto flush = [&] {
    // Plain heads must stay below 128, or they would read as runs: 300 plain bytes go out as 128,
    // 128 and 44 with heads 127, 127 and 43.
    for (std::size_t at = 0; at < plain.size(); at += 128) {
      const std::size_t n = std::min<std::size_t>(128, plain.size() - at);
      out.push_back(static_cast<std::uint8_t>(n - 1));
      out.insert(out.end(), plain.begin() + static_cast<long>(at), plain.begin() + static_cast<long>(at + n));
    }
    plain.clear();
  };
  while (i < in.size()) {
    std::size_t run = 1;
    while (i + run < in.size() && in[i + run] == in[i] && run < 130) ++run;
    if (run >= 3) {
      // The waiting plain bytes precede this run in the map, so they must be written first.
      flush();
      out.push_back(static_cast<std::uint8_t>(run + 125));
      out.push_back(in[i]);
    } else {
      plain.insert(plain.end(), in.begin() + static_cast<long>(i), in.begin() + static_cast<long>(i + run));
    }
    i += run;
  }
  flush();
}

std::string base64(const std::vector<std::uint8_t>& b) {
  std::string out;
  for (std::size_t i = 0; i < b.size(); i += 3) {
    const std::uint32_t v = (std::uint32_t{b[i]} << 16) | (i + 1 < b.size() ? std::uint32_t{b[i + 1]} << 8 : 0) |
                            (i + 2 < b.size() ? b[i + 2] : 0);
    // One byte left gives 4 / 3 + 1 = 2 characters, two give 8 / 3 + 1 = 3, and three or more are
    // capped at 4. The short last group stands in for padding.
    const std::size_t chars = std::min<std::size_t>(4, (b.size() - i) * 4 / 3 + 1);
    for (std::size_t k = 0; k < chars; ++k) out += kAlphabet[(v >> (18 - 6 * k)) & 63];
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> unbase64(std::string_view s) {
  std::vector<std::uint8_t> out;
  std::uint32_t acc = 0;
  int bits = 0;
  for (const char c : s) {
    // The length 64 keeps the terminating zero of the alphabet out of the search.
    const char* at = std::char_traits<char>::find(kAlphabet, 64, c);
    if (!at) return std::nullopt;
    acc = (acc << 6) | static_cast<std::uint32_t>(at - kAlphabet);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<std::uint8_t>(acc >> bits));
      // Drops the bits already written, so acc holds fewer than 8 bits between characters.
      acc &= (1u << bits) - 1;
    }
  }
  // Valid endings leave 0, 2 or 4 bits. Six mean a lone last character, which cannot make up a
  // byte.
  if (bits >= 6) return std::nullopt;
  return out;
}

// Reads forward up to end and remembers failure: once a read runs past it, ok stays false and byte
// gives 0. Callers can therefore read several values in a row and test ok once.
struct Cursor {
  const std::vector<std::uint8_t>& b;
  std::size_t at = 0;
  std::size_t end;
  bool ok = true;
  std::uint8_t byte() {
    if (at >= end) {
      ok = false;
      return 0;
    }
    return b[at++];
  }
  std::string text() {
    const std::size_t n = byte();
    // at never passes end, so end - at cannot wrap, and a length larger than what remains is
    // refused before any byte is copied.
    if (!ok || end - at < n) {
      ok = false;
      return "";
    }
    std::string s(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + n));
    at += n;
    return s;
  }
};

}  // namespace

std::string share_code(const SharedStage& stage) {
  std::vector<std::uint8_t> b = {kVersion};
  for (const std::string* t : {&stage.fields.label, &stage.fields.title, &stage.fields.title_en}) {
    // The length is stored in one byte, hence the cut at 255.
    const std::size_t n = std::min<std::size_t>(t->size(), 255);
    b.push_back(static_cast<std::uint8_t>(n));
    b.insert(b.end(), t->begin(), t->begin() + static_cast<long>(n));
  }
  b.push_back(static_cast<std::uint8_t>(stage.fields.world));
  b.push_back(static_cast<std::uint8_t>(stage.fields.background));
  b.push_back(static_cast<std::uint8_t>(stage.fields.effect));
  b.push_back(static_cast<std::uint8_t>(stage.fields.boss));
  // Seven bits at a time, lowest first, with the top bit set while more follow: 300 is written as
  // 172, 2. A size of 0 still writes one byte.
  for (std::size_t n = stage.fmf.size();; n >>= 7) {
    b.push_back(static_cast<std::uint8_t>((n & 127) | (n >= 128 ? 128 : 0)));
    if (n < 128) break;
  }
  pack_runs(stage.fmf, b);
  const std::uint32_t crc = crc32(b, b.size());
  for (int k = 0; k < 4; ++k) b.push_back(static_cast<std::uint8_t>(crc >> (8 * k)));
  return kShareCodePrefix + base64(b);
}

std::optional<SharedStage> read_share_code(std::string_view code, std::string* why) {
  // The caller may pass null for why and then learns just that the code was refused.
  auto no = [&](const std::string& reason) -> std::optional<SharedStage> {
    if (why) *why = reason;
    return std::nullopt;
  };
  while (!code.empty() && (code.back() == '\n' || code.back() == '\r' || code.back() == ' ')) code.remove_suffix(1);
  while (!code.empty() && code.front() == ' ') code.remove_prefix(1);
  const std::string_view prefix = kShareCodePrefix;
  if (code.substr(0, prefix.size()) != prefix) return no("not a share code of this game (it starts with " + std::string(prefix) + ")");
  if (code.size() > kMaxCodeChars) return no("the share code is too long");
  const auto bytes = unbase64(code.substr(prefix.size()));
  // Five is the version byte plus the checksum; below that, the size() - 4 further down would
  // wrap.
  if (!bytes || bytes->size() < 5) return no("the share code is damaged (a character that does not belong)");
  const std::vector<std::uint8_t>& b = *bytes;
  std::uint32_t stored = 0;
  for (int k = 0; k < 4; ++k) stored |= std::uint32_t{b[b.size() - 4 + k]} << (8 * k);
  if (crc32(b, b.size() - 4) != stored) return no("the share code is damaged (its check sum does not match)");
  // The end lies before the checksum, so its bytes cannot be taken for map data.
  Cursor c{b, 0, b.size() - 4};
  if (c.byte() != kVersion) return no("the share code is of another version of the game");
  SharedStage s;
  // The code carries no stage number, so a fixed one is filled in.
  s.fields.number = 1;
  s.fields.label = c.text();
  s.fields.title = c.text();
  s.fields.title_en = c.text();
  const int world = c.byte(), background = c.byte(), effect = c.byte(), boss = c.byte();
  std::size_t size = 0;
  // Four groups of 7 bits at most, 28 bits in total, so the shift stays within a 32-bit size too.
  for (int shift = 0; c.ok && shift < 28; shift += 7) {
    const std::uint8_t v = c.byte();
    size |= static_cast<std::size_t>(v & 127) << shift;
    if ((v & 128) == 0) break;
  }
  if (!c.ok) return no("the share code is cut short");
  for (const std::string* t : {&s.fields.label, &s.fields.title, &s.fields.title_en}) {
    if (!c.ok || t->size() > 200 || !plain_text(*t)) return no("the share code's texts are not plain UTF-8 text");
  }
  if (world > 3 || background > 9 || effect > 2 || (boss != 0 && (boss < 9 || boss > 12))) {
    return no("the share code's stage fields are out of range");
  }
  // Must precede the reserve below, which takes the declared size at its word.
  if (size > kMaxMapBytes) return no("the share code's map is larger than the game holds");
  s.fields.world = world;
  s.fields.background = background;
  s.fields.effect = static_cast<StageEffect>(effect);
  s.fields.boss = boss;
  s.fmf.reserve(size);
  while (c.ok && c.at < c.end) {
    const std::uint8_t n = c.byte();
    if (n < 128) {
      for (int k = 0; k <= n && c.ok; ++k) s.fmf.push_back(c.byte());
    } else {
      const std::uint8_t v = c.byte();
      s.fmf.insert(s.fmf.end(), static_cast<std::size_t>(n - 125), v);
    }
    // Tested after each run, so the map overshoots its declared size by at most 130 bytes before
    // it is refused.
    if (s.fmf.size() > size) return no("the share code's map is longer than it says");
  }
  if (!c.ok || s.fmf.size() != size) return no("the share code is cut short");
  std::string reason;
  // The parsed result is dropped; the check is that the bytes read as a map, and the caller gets
  // the bytes themselves.
  if (!parse_fmf(s.fmf, &reason)) return no("the share code's map does not read: " + reason);
  return s;
}

}  // namespace petrica
