// Any text as a level source and two files it may include: the compiler
// reports "file:line: message" diagnostics or gives a map that writes and
// reads back whole; it never throws or crashes.
#include <cstdlib>

#include "fuzz_files.h"
#include "level_text.h"
#include "stage/fmf_file.h"

using namespace petrica;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::enter_scratch_folder("levels");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::write_parts(data, size, {"map.txt", "a.txt", "b.txt"});
  const levels::CompiledLevel compiled = levels::compile_level("map.txt");
  if (compiled.map.has_value() == !compiled.errors.empty()) std::abort();
  for (const levels::Diagnostic& d : compiled.errors) {
    if (d.file.empty() || d.message.empty() || d.line < 0) std::abort();
  }
  if (compiled.map) {
    if (!validate_fmf(*compiled.map)) std::abort();
    if (parse_fmf(write_fmf(*compiled.map)) != compiled.map) std::abort();
  }
  levels::load_legend("a.txt");
  return 0;
}
