// Any text as a share code: it is refused with a reason, or gives a stage
// whose map the game reads and whose code reads back the same.
#include <cstdlib>
#include <string_view>

#include "stage/fmf_file.h"
#include "stage/share_code.h"

using namespace petrica;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string why;
  const auto stage = read_share_code(std::string_view(reinterpret_cast<const char*>(data), size), &why);
  if (!stage) {
    if (why.empty()) std::abort();
    return 0;
  }
  if (!parse_fmf(stage->fmf)) std::abort();
  const auto again = read_share_code(share_code(*stage), &why);
  if (!again || again->fmf != stage->fmf || again->fields != stage->fields) std::abort();
  return 0;
}
