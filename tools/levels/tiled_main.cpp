// petrica-tiled: the stage maps as others share them.
//   petrica-tiled --code MAP [--label L] [--title T] [--title-en T] [--world N] [--background N] [--effect N]
// prints the share code of one stage (a level text or an FMF map) and its fields.
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "file_io.h"
#include "level_text.h"
#include "stage/fmf_file.h"
#include "stage/share_code.h"

namespace {

constexpr const char* kUsage =
    "usage: petrica-tiled --code MAP [--label L] [--title T] [--title-en T]\n"
    "                     [--world 0..3] [--background 0..9] [--effect 0..2] [--boss 9..12]\n";

// Prints the message and the option list to stderr and hands back exit code 2, so that main can
// end with one return statement.
int usage(const std::string& message) {
  std::fprintf(stderr, "petrica-tiled: %s\n%s", message.c_str(), kUsage);
  return 2;
}

// Accepts only a whole decimal number within lo..hi: "7" passes, while "7x", "+7" and an empty
// string fail. When only the range check fails, out has already been overwritten, as with 12
// against 0..9.
bool number(const std::string& s, int lo, int hi, int& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && out >= lo && out <= hi;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string map;
  petrica::SharedStage stage;
  stage.fields.label = "1";
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    // This runs before the option's name is looked at, so an unknown word standing last is
    // reported as lacking a value.
    if (i + 1 >= args.size()) return usage(a + " wants a value");
    const std::string& v = args[++i];
    int n = 0;
    // Parses into n first, so a stage field changes only once its value has passed the range
    // check.
    auto field = [&](int lo, int hi, int& out) {
      if (!number(v, lo, hi, n)) return false;
      out = n;
      return true;
    };
    int effect = 0;
    if (a == "--code") {
      map = v;
    } else if (a == "--label") {
      stage.fields.label = v;
    } else if (a == "--title") {
      stage.fields.title = v;
    } else if (a == "--title-en") {
      stage.fields.title_en = v;
    } else if (a == "--world") {
      if (!field(0, 3, stage.fields.world)) return usage("--world takes 0..3, not " + v);
    } else if (a == "--background") {
      if (!field(0, 9, stage.fields.background)) return usage("--background takes 0..9, not " + v);
    } else if (a == "--effect") {
      if (!field(0, 2, effect)) return usage("--effect takes 0..2, not " + v);
      stage.fields.effect = static_cast<petrica::StageEffect>(effect);
    } else if (a == "--boss") {
      if (!field(9, 12, stage.fields.boss)) return usage("--boss takes 9..12, not " + v);
    } else {
      return usage("unknown option " + a);
    }
  }
  if (map.empty()) return usage("say --code MAP");
  // The stem drops the folder and the extension: maps/cave.fmf gives the title cave.
  if (stage.fields.title.empty()) stage.fields.title = std::filesystem::path(map).stem().string();
  // The length test keeps the subtraction from wrapping on short names. The match is
  // case-sensitive, so a name ending in .FMF goes to the text compiler.
  if (map.size() > 4 && map.compare(map.size() - 4, 4, ".fmf") == 0) {
    std::string why;
    const auto bytes = petrica::levels::read_bytes(map, &why);
    if (!bytes) return usage(map + ": " + why);
    // The parse result is used only as a check: the file's own bytes go into the share code, not a
    // rewritten map.
    if (!petrica::parse_fmf(*bytes, &why)) return usage(map + ": " + why);
    stage.fmf = *bytes;
  } else {
    const petrica::levels::CompiledLevel level = petrica::levels::compile_level(map);
    if (!level.map) {
      // Only the first compile error is shown, and the exit code is 1 here, against 2 for usage
      // and FMF errors.
      std::fprintf(stderr, "%s\n", level.errors.empty() ? (map + ": cannot be read").c_str() : level.errors.front().text().c_str());
      return 1;
    }
    stage.fmf = petrica::write_fmf(*level.map);
  }
  std::printf("%s\n", petrica::share_code(stage).c_str());
  return 0;
}
