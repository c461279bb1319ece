/*
 * Runs ffmpeg's ebur128 filter on a file through a shell pipe and picks the loudness figures out
 * of the text it prints. The whole output is collected first, then cut down to the closing
 * summary, in which each figure is found by its label. A failed run or a missing figure throws
 * with ffmpeg's own text attached.
 */
#include "loudness_meter.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace synth {
namespace {

// The path in single quotes for the shell, its own quotes spelled '\''.
std::string shell_quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\'') {
      // Closes the quotes, adds an escaped quote and opens them again: it's becomes 'it'\''s'.
      out += "'\\''";
    } else {
      out += c;
    }
  }
  return out + "'";
}

// The number after `label` in the summary, which ffmpeg prints last.
bool read_after(const std::string& summary, const std::string& label, double& out) {
  size_t at = summary.find(label);
  if (at == std::string::npos) return false;
  const char* p = summary.c_str() + at + label.size();
  char* end = nullptr;
  double v = std::strtod(p, &end);  // reads ffmpeg's "-inf" (a silent file) too
  // strtod leaves end at p when no number follows the label.
  if (end == p) return false;
  if (!std::isfinite(v)) v = -200.0;
  out = v;
  return true;
}

}  // namespace

R128Figures measure_r128(const std::string& path, double start, double length, bool true_peak) {
  std::ostringstream cmd;
  cmd << "ffmpeg -nostdin -hide_banner -nostats";
  // Placed before -i, -ss and -t act on the input, so only the wanted stretch is read.
  if (start > 0.0) cmd << " -ss " << start;
  if (length > 0.0) cmd << " -t " << length;
  cmd << " -i " << shell_quoted(path) << " -filter_complex ebur128=framelog=verbose"
      << (true_peak ? ":peak=true" : "") << " -f null - 2>&1";
  // ffmpeg logs to stderr while popen reads stdout, hence the 2>&1 in the command.
  std::FILE* pipe = popen(cmd.str().c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run ffmpeg");
  std::string text;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) text.append(buf.data(), n);
  // The pipe has been read to its end by now, so ffmpeg cannot be stuck writing to it.
  int status = pclose(pipe);
  size_t summary = text.rfind("Summary:");
  if (status != 0 || summary == std::string::npos) {
    // Quotes at most the last 600 characters, where ffmpeg's error usually stands.
    throw std::runtime_error("ffmpeg did not measure " + path + " (is Debian's ffmpeg installed? " +
                             "tools/setup.sh installs it):\n" + text.substr(text.size() > 600 ? text.size() - 600 : 0));
  }
  const std::string s = text.substr(summary);
  R128Figures f;
  // The search takes the first match of each label within the summary. Without true_peak the peak
  // label is not looked for, and the field keeps its default of -200.
  if (!read_after(s, "I:", f.integrated_lufs) || !read_after(s, "LRA:", f.range_lu) ||
      (true_peak && !read_after(s, "Peak:", f.true_peak_dbtp))) {
    throw std::runtime_error("cannot read ffmpeg's loudness summary for " + path + ":\n" + s);
  }
  return f;
}

}  // namespace synth
