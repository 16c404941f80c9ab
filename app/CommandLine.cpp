/*
 * Turns the arguments into one CCommandLine in a single pass, then checks that the options found
 * fit together. Small parsers convert the text of a value and answer false on bad input, which
 * ParseCommandLine turns into an Error record through Fail. Nothing is opened or printed here.
 * Callers have to look at mode first, because after an error the other fields hold only their
 * defaults.
 */
#include "app/CommandLine.h"

#include <cstdlib>
#include <sstream>

namespace {
bool ParseInt(const std::string& text, int& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  const long parsed = std::strtol(text.c_str(), &end, 10);
  // The whole text must be a number: "12px" stops at the p and is refused. The bounds keep the
  // cast to int exact, and they also catch numbers too long for strtol, which come back as the
  // limits of long.
  if (*end != '\0' || parsed < -1000000000L || parsed > 1000000000L) return false;
  value = static_cast<int>(parsed);
  return true;
}

bool ParseSize(const std::string& text, int& width, int& height) {
  const auto x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  // "640x480" splits at index 3 into 640 and 480; a missing side, as in "640x", is an empty text
  // and fails.
  if (!ParseInt(text.substr(0, x), w) || !ParseInt(text.substr(x + 1), h)) return false;
  // Large enough for posters, small enough that the framebuffer can be had.
  if (w < 1 || h < 1 || w > 8192 || h > 8192) return false;
  width = w;
  height = h;
  return true;
}

bool ParseColour(const std::string& text, float rgb[3]) {
  std::stringstream stream(text);
  std::string part;
  int count = 0;
  while (std::getline(stream, part, ',')) {
    // Refuses a fourth part before it could be written past the end of rgb.
    if (count == 3) return false;
    char* end = nullptr;
    const float value = std::strtof(part.c_str(), &end);
    if (part.empty() || *end != '\0') return false;
    // Either 0..1 floats or 0..255 bytes.
    rgb[count++] = value;
  }
  if (count != 3) return false;
  // One part above 1 makes all three bytes: 255,128,0 becomes 1, 0.502, 0, while 1,1,1 is taken as
  // floats and is white.
  const bool bytes = rgb[0] > 1.0f || rgb[1] > 1.0f || rgb[2] > 1.0f;
  for (int i = 0; i < 3; ++i) {
    if (bytes) rgb[i] /= 255.0f;
    // Put as a negated range test so that NaN, which strtof accepts, fails too.
    if (!(rgb[i] >= 0.0f && rgb[i] <= 1.0f)) return false;
  }
  return true;
}

bool ParseDrawMode(const std::string& text, int& mode) {
  if (text == "shaded")
    mode = 129;
  else if (text == "flat")
    mode = 65;
  else if (text == "wireframe")
    mode = 33;
  else if (text == "points")
    mode = 1;
  else
    return false;
  return true;
}

CCommandLine Fail(const std::string& why) {
  // Starts from a fresh record, so values half written by a failed parser never reach the caller.
  CCommandLine line;
  line.mode = CCommandLine::Error;
  line.error = why;
  return line;
}
}  // namespace

CCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CCommandLine line;
  bool optionsEnded = false;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    // Takes the next argument whatever it looks like and moves i past it, so "--frame -1" reaches
    // ParseInt as -1 and is refused there as negative.
    auto value = [&](std::string& into) {
      if (i + 1 >= arguments.size()) return false;
      into = arguments[++i];
      return true;
    };
    // A lone "-" or an empty argument counts as a file, and after "--" so does everything else,
    // which lets file names begin with a dash.
    if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
      line.files.push_back(arg);
      continue;
    }
    std::string v;
    if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
      // Returns at once, so later arguments go unchecked, but an unknown option placed before it
      // still fails.
      line.mode = CCommandLine::Help;
      return line;
    } else if (arg == "--version") {
      line.mode = CCommandLine::Version;
      return line;
    } else if (arg == "--info") {
      line.mode = CCommandLine::Info;
    } else if (arg == "--render") {
      line.mode = CCommandLine::Render;
    } else if (arg == "--json") {
      line.json = true;
    } else if (arg == "--entry") {
      if (!value(v) || v.empty()) return Fail("--entry needs the path of an archive entry");
      line.entries.push_back(v);
    } else if (arg == "--out") {
      if (!value(line.out)) return Fail("--out needs a file name");
    } else if (arg == "--size") {
      if (!value(v) || !ParseSize(v, line.width, line.height))
        return Fail("--size needs WIDTHxHEIGHT between 1x1 and 8192x8192");
    } else if (arg == "--anim") {
      if (!value(line.animation)) return Fail("--anim needs an animation name");
    } else if (arg == "--frame") {
      if (!value(v) || !ParseInt(v, line.frame) || line.frame < 0)
        return Fail("--frame needs a frame number of 0 or more");
    } else if (arg == "--mode") {
      if (!value(v) || !ParseDrawMode(v, line.drawMode))
        return Fail("--mode needs shaded, flat, wireframe or points");
    } else if (arg == "--fit") {
      line.fit = true;
    } else if (arg == "--background") {
      if (!value(v) || !ParseColour(v, line.background))
        return Fail("--background needs R,G,B (0..1 or 0..255)");
      line.backgroundSet = true;
    } else {
      return Fail("unknown option " + arg);
    }
  }
  // These checks wait for the end of the loop because options may come in any order: "--json
  // --info a.md2" is valid.
  if (line.mode == CCommandLine::Info && line.files.empty())
    return Fail("--info needs at least one file");
  if (line.json && line.mode != CCommandLine::Info) return Fail("--json goes with --info");
  if (!line.entries.empty()) {
    if (line.mode != CCommandLine::Info && line.mode != CCommandLine::Render)
      return Fail("--entry goes with --info or --render");
    if (line.files.size() != 1) return Fail("--entry needs exactly one archive");
    // --info may list several entries, but a picture shows one model.
    if (line.mode == CCommandLine::Render && line.entries.size() != 1)
      return Fail("--render draws one --entry");
  }
  if (line.mode == CCommandLine::Render) {
    if (line.files.size() != 1) return Fail("--render needs exactly one model file");
    if (line.out.empty()) return Fail("--render needs --out PICTURE");
  }
  return line;
}

std::string CommandLineUsage() {
  // Written by hand apart from the parser, so a new option has to be added in both places.
  return "Usage:\n"
         "  lumivex [FILE...]            start and open each .md2 or .pak file\n"
         "  lumivex --info [--json] FILE...\n"
         "                               print what the loaders read, one key: value per line\n"
         "                               (or one JSON document)\n"
         "  lumivex --info [--json] ARCHIVE --entry PATH [--entry PATH...]\n"
         "                               the same of entries inside a .pak or .pk3\n"
         "  lumivex --render FILE --out PICTURE [--size WxH] [--anim NAME] [--frame N]\n"
         "          [--mode shaded|flat|wireframe|points] [--background R,G,B] [--fit]\n"
         "                               draw the model off screen into a .bmp or .png;\n"
         "                               --fit frames the model to fill the picture\n"
         "  lumivex --render ARCHIVE --entry PATH --out PICTURE [...]\n"
         "                               draw a model inside a .pak or .pk3 with its skins\n"
         "  lumivex --help | --version\n";
}
