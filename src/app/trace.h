// The trace: one JSON object per presented frame, floats written so that
// they read back exactly.
#pragma once

#include <cstdio>
#include <string>

namespace petrica {

struct Game;

void write_trace_line(const Game& game, std::FILE* out);

// Builds one JSON object; floats in their shortest exact form.
class JsonLine {
 public:
  JsonLine& field(const char* name, int v);
  JsonLine& field(const char* name, long v);
  JsonLine& field(const char* name, float v);
  JsonLine& field(const char* name, const char* v);
  std::string finish();

 private:
  void key(const char* name);
  std::string out_ = "{";
};

}  // namespace petrica
