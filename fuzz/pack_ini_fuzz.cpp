// Any bytes as a pack.ini: the reader either refuses them with a message
// naming the file and a line, or gives a pack whose map paths stay inside
// its folder and which reads back the same from what it writes.
#include <cstdlib>
#include <string>
#include <string_view>

#include "stage/pack_file.h"

using namespace petrica;

namespace {

bool climbs_out(std::string_view path) {
  if (path.empty() || path.front() == '/') return true;
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = path.find('/', start);
    if (path.substr(start, slash - start) == "..") return true;
    if (slash == std::string_view::npos) return false;
    start = slash + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto pack = parse_pack_ini(text, "pack.ini", &error);
  if (!pack) {
    if (error.rfind("pack.ini:", 0) != 0) std::abort();
    return 0;
  }
  for (const PackStageFields& s : pack->stages) {
    if (climbs_out(s.map) || s.map.find('\\') != std::string::npos) std::abort();
  }
  auto again = parse_pack_ini(format_pack_ini(*pack), "pack.ini", &error);
  if (!again) std::abort();
  for (auto* p : {&*pack, &*again}) {
    for (auto& s : p->stages) s.line = s.map_line = 0;
  }
  if (*again != *pack) std::abort();
  return 0;
}
