// The command line: answers to the start-up questions, a direct stage start,
// the headless mode and the tools for scripted and recorded runs.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace petrica {

struct ScreenshotRequest {
  int frame = 0;
  std::string file;
};

struct CommandLine {
  std::optional<int> input_mode;  // 0 keyboard, 1 controller
  std::optional<bool> fullscreen;
  std::optional<int> difficulty;  // 0..2
  std::optional<int> stage;       // -1 demo, 0 test stage, 1..20
  bool headless = false;
  std::optional<long> frames;
  std::string input_file;
  std::string record_file;
  std::string trace_file;
  std::vector<ScreenshotRequest> screenshots;
  bool help = false;
};

// A parsed command line, or the one-line message saying what is wrong.
std::variant<CommandLine, std::string> parse_command_line(const std::vector<std::string>& args);

const char* usage_text();

}  // namespace petrica
