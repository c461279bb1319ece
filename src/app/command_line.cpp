/*
 * Turns the argument list into a CommandLine, or into a one-line message at the first thing it
 * refuses. One pass over the arguments checks each value by itself; rules that join several
 * options wait until the pass ends, so options may come in any order. Numbers go through one
 * strict parser, and refused text is quoted by one helper that keeps the message on a single line.
 * Nothing is opened or run here: the result only records what was asked for.
 */
#include "app/command_line.h"

#include <charconv>
#include <limits>

#include "platform/input_script.h"
#include "stage/pack_file.h"

namespace petrica {
namespace {

// A whole decimal number in lo..hi; nothing for anything else, including
// numbers too large for any integer.
std::optional<long> parse_number(const std::string& s, long lo, long hi) {
  long v = 0;
  // from_chars takes a minus sign but no leading space or plus, and reports empty or overflowing
  // text through ec. The end check refuses leftovers: "12x" stops at the x.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi) return std::nullopt;
  return v;
}

// An argument as the one-line message shows it: quoted, with control
// characters (a newline, an escape sequence) written as \xNN.
std::string shown_arg(const std::string& arg) {
  std::string out = "\"";
  for (const char c : arg) {
    // Where char is signed, bytes from 0x80 up would be negative and pass the test below as
    // control characters; unsigned, UTF-8 text goes through unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      static const char* hex = "0123456789ABCDEF";
      out += "\\x";
      // The high half, then the low half: a newline, 0x0A, gives digits 0 and A, so \x0A.
      out += hex[byte >> 4];
      out += hex[byte & 15];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

// The ranges are typed out here and in the messages below, apart from the constants the checks
// use, so a changed limit must be changed in each place.
const char* usage_text() {
  return "usage: petrica [--keyboard | --controller] [--windowed | --fullscreen]\n"
         "               [--difficulty D] [--stage N] [--headless] [--frames N]\n"
         "               [--input FILE] [--record FILE] [--trace FILE]\n"
         "               [--screenshot FRAME:FILE]... [--language ja|en]\n"
         "       petrica --pack DIR [--stage N] [--difficulty D] [--headless] ...\n"
         "       petrica --replay FILE [--windowed | --fullscreen] [--headless] ...\n"
         "\n"
         "  --keyboard, --controller  answer the control question without asking\n"
         "  --windowed, --fullscreen  answer the full-screen question without asking\n"
         "  --difficulty D --stage N  start stage N (1..20; 0 the test stage, -1 the demo)\n"
         "                            of difficulty D (0 easy, 1 normal, 2 hard) at once\n"
         "  --pack DIR                a pack of stages (a folder with pack.ini) for this run;\n"
         "                            with --stage N, play its stage N at once\n"
         "  --import-code CODE        make a pack of the stage a share code holds, in the\n"
         "                            user's packs folder beside the save, and end\n"
         "  --headless                no window, no sound, no waiting (answer both questions)\n"
         "  --frames N                end normally after N frames presented after loading\n"
         "  --input FILE              play scripted input instead of the devices\n"
         "  --record FILE             write this run's input as such a script\n"
         "  --trace FILE              write one JSON object per presented frame\n"
         "  --screenshot FRAME:FILE   write the picture of frame FRAME as a PNG (repeatable)\n"
         "  --language ja|en          this run's language (Japanese or English)\n"
         "  --replay FILE             watch an input script (a replay or a ghost): its stage\n"
         "                            from its header, Tab pauses, 1/2/4 set the speed;\n"
         "                            back at the title it ends; save.dat is never written\n"
         "  --help                    print this and end\n"
         "  --version                 print the version and end\n";
}

std::variant<CommandLine, std::string> parse_command_line(const std::vector<std::string>& args) {
  CommandLine cl;
  std::string stage_text;
  // Starts at 0, so the caller leaves out the program name; it would be refused as an unknown
  // option.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like, even one starting with dashes, and moves i
    // past it. The reference a still names the option afterwards. With no argument left, out stays
    // as it was.
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--keyboard" || a == "--controller") {
      // Tests only whether an answer was given, so the same option twice is refused too.
      if (cl.input_mode) return "choose only one of --keyboard and --controller";
      cl.input_mode = a == "--keyboard" ? 0 : 1;
    } else if (a == "--windowed" || a == "--fullscreen") {
      if (cl.fullscreen) return "choose only one of --windowed and --fullscreen";
      cl.fullscreen = a == "--fullscreen";
    } else if (a == "--difficulty") {
      if (!value(v)) return "--difficulty needs a value (0 easy, 1 normal, 2 hard)";
      auto n = parse_number(v, 0, 2);
      if (!n) return "--difficulty must be 0, 1 or 2, not " + shown_arg(v);
      cl.difficulty = static_cast<int>(*n);
    } else if (a == "--stage") {
      if (!value(v)) return "--stage needs a value (-1 demo, 0 test stage, 1..20)";
      // The wider pack range applies for now, since --pack may still follow; the checks after the
      // loop narrow it. The typed text is kept for their messages.
      auto n = parse_number(v, -1, kMaxPackStages);
      if (!n) return "--stage must be -1, 0 or 1..20, not " + shown_arg(v);
      cl.stage = static_cast<int>(*n);
      stage_text = v;
    } else if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--frames") {
      if (!value(v)) return "--frames needs a number of frames";
      auto n = parse_number(v, 0, std::numeric_limits<long>::max());
      if (!n) return "--frames must be a whole number of frames, not " + shown_arg(v);
      cl.frames = *n;
    } else if (a == "--input" || a == "--record" || a == "--trace" || a == "--replay") {
      // An empty name is refused because the checks after the loop read an empty string as an
      // option not given.
      if (!value(v) || v.empty()) return a + " needs a file";
      (a == "--input" ? cl.input_file : a == "--record" ? cl.record_file : a == "--trace" ? cl.trace_file
                                                                                      : cl.replay_file) = v;
    } else if (a == "--import-code") {
      if (!value(v) || v.empty()) return "--import-code needs a share code";
      cl.import_code = v;
    } else if (a == "--pack") {
      if (!value(v) || v.empty()) return "--pack needs a folder";
      cl.pack_dir = v;
    } else if (a == "--screenshot") {
      if (!value(v)) return "--screenshot needs FRAME:FILE";
      // Splits at the first colon, so the file name may hold more: "5:a:b.png" is frame 5 and file
      // "a:b.png".
      const auto colon = v.find(':');
      // Frames are counted in an int: a larger number would wrap to another frame.
      auto n = colon == std::string::npos
                   ? std::nullopt
                   : parse_number(v.substr(0, colon), kFirstStartupFrame, std::numeric_limits<int>::max());
      // Without a colon n is empty, which ends the test before colon + 1 could wrap to 0. "5:"
      // fails on its missing file name.
      if (!n || colon + 1 >= v.size()) {
        return "--screenshot needs FRAME:FILE, not " + shown_arg(v);
      }
      ScreenshotRequest shot;
      shot.frame = static_cast<int>(*n);
      shot.file = v.substr(colon + 1);
      cl.screenshots.push_back(shot);
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on, so a bad argument after --help still gives its message.
      cl.help = true;
    } else if (a == "--version") {
      cl.version = true;
    } else {
      return "unknown option " + shown_arg(a);
    }
  }
  if (!cl.pack_dir.empty() && cl.stage) {
    if (*cl.stage < 1) return "--stage of a pack must be 1 or more, not " + shown_arg(stage_text);
    // Filled in before the pairing checks below, so a pack's --stage passes without --difficulty.
    if (!cl.difficulty) cl.difficulty = 0;
  } else if (cl.stage && *cl.stage > kStageCount) {
    return "--stage must be -1, 0 or 1..20, not " + shown_arg(stage_text);
  }
  if (!cl.replay_file.empty()) {
    if (!cl.pack_dir.empty()) return "--replay takes its pack from its script";
    // The script says what it plays and how; the viewer chooses only the window.
    if (!cl.input_file.empty()) return "choose only one of --input and --replay";
    if (cl.stage || cl.difficulty) return "--replay takes the stage and difficulty from its script";
    if (cl.input_mode) return "--replay plays with the script's own keyboard or controller";
    // Returns ahead of the --headless check, so a headless replay need not answer the start-up
    // questions.
    return cl;
  }
  if (cl.stage && !cl.difficulty) return "--stage needs --difficulty as well";
  if (cl.difficulty && !cl.stage) return "--difficulty needs --stage as well";
  // An input script lifts this demand; without one both answers are needed, so "--headless
  // --keyboard" alone is refused.
  if (cl.headless && cl.input_file.empty() && (!cl.input_mode || !cl.fullscreen)) {
    return "--headless needs --keyboard or --controller, and --windowed or --fullscreen "
           "(or an --input script that answers the questions)";
  }
  return cl;
}

}  // namespace petrica
