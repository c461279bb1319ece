// The command line: answers to the start-up questions, a direct stage start,
// the headless mode and the tools for scripted and recorded runs.
#pragma once

#include "app/app_records.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace petrica {


// A parsed command line, or the one-line message saying what is wrong.
std::variant<CommandLine, std::string> parse_command_line(const std::vector<std::string>& args);

// The synopsis and every option with its meaning, as --help prints them.
const char* usage_text();

}  // namespace petrica
