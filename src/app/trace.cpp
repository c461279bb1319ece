#include "app/trace.h"

#include <charconv>
#include <cmath>

#include "app/game.h"

namespace petrica {

void JsonLine::key(const char* name) {
  if (out_.size() > 1) out_ += ',';
  out_ += '"';
  out_ += name;
  out_ += "\":";
}

JsonLine& JsonLine::field(const char* name, int v) {
  key(name);
  out_ += std::to_string(v);
  return *this;
}

JsonLine& JsonLine::field(const char* name, long v) {
  key(name);
  out_ += std::to_string(v);
  return *this;
}

JsonLine& JsonLine::field(const char* name, float v) {
  key(name);
  if (!std::isfinite(v)) {
    out_ += "null";
    return *this;
  }
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  out_.append(buf, end);
  return *this;
}

JsonLine& JsonLine::field(const char* name, const char* v) {
  key(name);
  out_ += '"';
  for (const char* p = v; *p; ++p) {
    if (*p == '"' || *p == '\\') out_ += '\\';
    out_ += *p;
  }
  out_ += '"';
  return *this;
}

std::string JsonLine::finish() {
  out_ += '}';
  return std::move(out_);
}

void write_trace_line(const Game& game, std::FILE* out) {
  JsonLine j;
  j.field("frame", game.harness.frame)
      .field("loop", game.harness.loop)
      .field("difficulty", game.difficulty)
      .field("measured_fps", game.clock.measured_fps)
      .field("pulse", game.pulse.pulse)
      .field("pulse_dir", game.pulse.pulse_dir)
      .field("high_quality", game.options.high_quality);
  const std::string line = j.finish();
  std::fprintf(out, "%s\n", line.c_str());
}

}  // namespace petrica
