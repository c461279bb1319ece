// Any argument list (NUL-separated): parsed or refused with a one-line message,
// and every value taken lies in its documented range.
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "platform/input_script.h"

using namespace petrica;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.emplace_back();
    } else {
      args.back() += static_cast<char>(data[i]);
    }
  }
  const auto parsed = parse_command_line(args);
  if (const auto* message = std::get_if<std::string>(&parsed)) {
    if (message->empty() || message->find('\n') != std::string::npos) std::abort();
    return 0;
  }
  const CommandLine& cl = std::get<CommandLine>(parsed);
  if (cl.difficulty && (*cl.difficulty < 0 || *cl.difficulty > 2)) std::abort();
  if (cl.stage && (*cl.stage < -1 || *cl.stage > 20)) std::abort();
  if (cl.frames && *cl.frames < 0) std::abort();
  for (const ScreenshotRequest& s : cl.screenshots) {
    // Frames before 0 are the start-up question screens.
    if (s.frame < kFirstStartupFrame || s.file.empty()) std::abort();
  }
  return 0;
}
