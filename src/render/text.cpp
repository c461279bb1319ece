#include "render/text.h"

namespace petrica {
namespace {

// Bytes in the UTF-8 character that starts with `lead`.
size_t char_length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::vector<std::string> wrap_text(Platform& platform, std::string_view text, int font, int max_width) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('\n', start);
    std::string_view rest = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Whole lines that fit are kept as they are, measured once.
    while (platform.text_width(rest, font) > max_width) {
      size_t fits = 0;
      for (size_t next = 0; next < rest.size();) {
        const size_t after = std::min(rest.size(), next + char_length(static_cast<unsigned char>(rest[next])));
        if (fits > 0 && platform.text_width(rest.substr(0, after), font) > max_width) break;
        fits = next = after;
      }
      // Between words where the part that fits has a space; the space goes.
      const size_t space = rest.substr(0, fits + 1).rfind(' ');
      if (space != std::string_view::npos && space > 0) {
        lines.emplace_back(rest.substr(0, space));
        rest = rest.substr(space + 1);
        continue;
      }
      lines.emplace_back(rest.substr(0, fits));
      rest = rest.substr(fits);
    }
    lines.emplace_back(rest);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace petrica
