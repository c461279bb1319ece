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
  // Nesting: a named array or object inside an object, an unnamed object
  // inside an array.
  JsonLine& begin_array(const char* name);
  JsonLine& end_array();
  JsonLine& begin_object(const char* name);
  JsonLine& begin_object();
  JsonLine& end_object();
  std::string finish();

 private:
  void key(const char* name);
  void separate();
  std::string out_ = "{";
};

}  // namespace petrica
