/*
 * Turns the argument list into one CCommandLine. A single pass from left to right collects files,
 * the job and its options, checking each value as it is read. Only after the pass are the rules
 * that span several arguments tested, because options may come before the job they belong to. Any
 * error returns a record of mode Error with its reason; help and version return as soon as they
 * are met. Nothing here opens a file: archives and formats are judged by their extensions.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "core/FileExtension.h"

namespace {
bool ParseInt(const std::string& text, int& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  const long parsed = std::strtol(text.c_str(), &end, 10);
  // Text left after the number, as in "12px", is refused. The limits fit an int and also catch
  // overflow, where strtol returns the largest or smallest long.
  if (*end != '\0' || parsed < -1000000000L || parsed > 1000000000L) return false;
  value = static_cast<int>(parsed);
  return true;
}

// Splits at the first x, so "640x480" gives 640 and 480. In "640x" the height is empty and in
// "640x480x2" it is "480x2"; ParseInt refuses both. The outputs change only on success.
bool ParseSize(const std::string& text, int& width, int& height) {
  const auto x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  if (!ParseInt(text.substr(0, x), w) || !ParseInt(text.substr(x + 1), h)) return false;
  // Large enough for posters, small enough that the framebuffer can be had.
  if (w < 1 || h < 1 || w > 8192 || h > 8192) return false;
  width = w;
  height = h;
  return true;
}

// One channel: "0.25" (with a decimal point) is a fraction 0..1, "64" a byte
// 0..255. Signs, exponents and names such as "inf" are neither.
bool ParseChannel(const std::string& text, bool& fraction, float& value) {
  const auto point = text.find('.');
  fraction = point != std::string::npos;
  // Only digits and at most one point get past this, so the value cannot be negative and only
  // upper limits are tested below.
  const bool digitsOnly = !text.empty() && text != "." &&
                          text.find_first_not_of("0123456789.") == std::string::npos &&
                          (!fraction || text.find('.', point + 1) == std::string::npos);
  if (!digitsOnly) return false;
  value = std::strtof(text.c_str(), nullptr);
  if (fraction) return value <= 1.0f;
  if (value > 255.0f) return false;
  // The point decides the scale: "64" becomes 64/255, about 0.25, and "1" is 1/255, while "1.0" is
  // the full channel.
  value /= 255.0f;
  return true;
}

bool ParseColour(const std::string& text, float rgb[3]) {
  std::stringstream stream(text);
  std::string part;
  int count = 0;
  bool firstFraction = false;
  while (std::getline(stream, part, ',')) {
    bool fraction = false;
    // The count is tested first, so a fourth part is refused before rgb[3] could be written. A
    // failure may leave rgb partly filled; the parser then returns a new record, without those
    // values.
    if (count == 3 || !ParseChannel(part, fraction, rgb[count])) return false;
    if (count == 0) firstFraction = fraction;
    // The first channel sets the notation for all three: "1.0,128,0" is refused, not read as a
    // mixture.
    if (fraction != firstFraction) return false;
    ++count;
  }
  // getline yields no empty part after a final comma, so "1,2,3," also counts three and needs the
  // second test. Empty text stops at the count, before back() is called.
  return count == 3 && text.back() != ',';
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

// The match is exact, so the extension must come with its dot and in lower case, as LowerExtension
// is used to supply it.
bool IsPictureFormat(const std::string& extension) {
  const auto& formats = RenderPictureExtensions();
  return std::find(formats.begin(), formats.end(), extension) != formats.end();
}

// "a, b or c"
std::string ListOf(const std::vector<std::string>& items) {
  std::string list;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Two items give "a or b", and a single item stands alone.
    if (i > 0) list += i + 1 == items.size() ? " or " : ", ";
    list += items[i];
  }
  return list;
}

// The jobs an option belongs to; the window takes none of them.
std::vector<CCommandLine::Mode> JobsOf(const std::string& option) {
  if (option == "--json") return {CCommandLine::Info};
  if (option == "--entry") return {CCommandLine::Info, CCommandLine::Render, CCommandLine::Export};
  if (option == "--out" || option == "--anim" || option == "--no-attachments")
    return {CCommandLine::Render, CCommandLine::Export};
  // Every option not named above counts as one for --render alone. A new option for another job
  // must be added above, or OptionOutOfPlace refuses it there.
  return {CCommandLine::Render};
}

std::string JobName(CCommandLine::Mode mode) {
  switch (mode) {
    case CCommandLine::Info:
      return "--info";
    case CCommandLine::Render:
      return "--render";
    case CCommandLine::Export:
      return "--export";
    default:
      return "the window";
  }
}

// Why the first option given that the job does not take is wrong; empty when
// every option applies.
std::string OptionOutOfPlace(CCommandLine::Mode mode, const std::vector<std::string>& given) {
  for (const std::string& option : given) {
    const std::vector<CCommandLine::Mode> jobs = JobsOf(option);
    // For example, --fit without a job gives "--fit does not apply to the window; it goes with
    // --render".
    if (std::find(jobs.begin(), jobs.end(), mode) != jobs.end()) continue;
    std::vector<std::string> names;
    for (const CCommandLine::Mode job : jobs) names.push_back(JobName(job));
    return option + " does not apply to " + JobName(mode) + "; it goes with " + ListOf(names);
  }
  return {};
}

bool ParseView(const std::string& text, CCommandLine::View& view) {
  // DefaultView has no name here, so after parsing it can only mean that --view was not given.
  static const std::pair<const char*, CCommandLine::View> kViews[] = {
      {"front", CCommandLine::Front},
      {"side", CCommandLine::Side},
      {"top", CCommandLine::Top},
      {"three-quarter", CCommandLine::ThreeQuarter}};
  for (const auto& [name, named] : kViews)
    if (text == name) {
      view = named;
      return true;
    }
  return false;
}

// Starts from a new record, so that no half-parsed files or options go out with the error.
CCommandLine Fail(const std::string& why) {
  CCommandLine line;
  line.mode = CCommandLine::Error;
  line.error = why;
  return line;
}
}  // namespace

const std::vector<std::string>& RenderPictureExtensions() {
  // One list serves both the check of --out and the text of its error message, so the two cannot
  // differ.
  static const std::vector<std::string> extensions = {".png", ".jpg", ".jpeg",
                                                      ".bmp", ".tga", ".webp"};
  return extensions;
}

CCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CCommandLine line;
  bool optionsEnded = false;
  std::vector<std::string> given;  // the job options named, in order
  // Element 0 is the program's name. With nothing after it the loop does not run and the result is
  // the window without files.
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    // Takes the next argument whatever it looks like, even with a leading dash, and moves i so
    // that the loop does not read it again. It returns false at the end of the list.
    auto value = [&](std::string& into) {
      if (i + 1 >= arguments.size()) return false;
      into = arguments[++i];
      return true;
    };
    // An empty argument and a lone "-" count as files, and so does everything after "--".
    if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
      line.files.push_back(arg);
      continue;
    }
    std::string v;
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    // Arguments after this one are not looked at, and the checks after the loop are skipped.
    if (arg == "--help" || arg == "-h") {
      line.mode = CCommandLine::Help;
      return line;
    }
    if (arg == "--version") {
      line.mode = CCommandLine::Version;
      return line;
    }
    if (arg == "--info" || arg == "--render" || arg == "--export") {
      const CCommandLine::Mode job = arg == "--info"     ? CCommandLine::Info
                                     : arg == "--render" ? CCommandLine::Render
                                                         : CCommandLine::Export;
      // Gui is the starting mode and here means that no job has been named yet. Naming the same
      // job twice is accepted.
      if (line.mode != CCommandLine::Gui && line.mode != job)
        return Fail("--info, --render and --export are jobs of their own; give one of them");
      line.mode = job;
      continue;
    }
    // Only noted here, because the job may still follow, as in "--json --info a.md2". An unknown
    // option is noted too, but fails below before the list is used.
    given.push_back(arg);
    if (arg == "--json") {
      line.json = true;
    } else if (arg == "--entry") {
      if (!value(v) || v.empty()) return Fail("--entry needs the path of an archive entry");
      line.entries.push_back(v);
    } else if (arg == "--out") {
      // A repeated --out replaces the earlier one, whereas --entry and --anim collect their
      // values.
      if (!value(line.out) || line.out.empty()) return Fail("--out needs a file name");
    } else if (arg == "--size") {
      if (!value(v) || !ParseSize(v, line.width, line.height))
        return Fail("--size needs WIDTHxHEIGHT between 1x1 and 8192x8192");
    } else if (arg == "--anim") {
      if (!value(v)) return Fail("--anim needs an animation name");
      line.animations.push_back(v);
    } else if (arg == "--frame") {
      // ParseInt accepts a minus sign, and -1 is kept to mean that no frame was given, so negative
      // numbers are refused here.
      if (!value(v) || !ParseInt(v, line.frame) || line.frame < 0)
        return Fail("--frame needs a frame number of 0 or more");
    } else if (arg == "--mode") {
      if (!value(v) || !ParseDrawMode(v, line.drawMode))
        return Fail("--mode needs shaded, flat, wireframe or points");
    } else if (arg == "--fit") {
      line.fit = true;
    } else if (arg == "--no-attachments") {
      line.attachments = false;
    } else if (arg == "--view") {
      if (!value(v) || !ParseView(v, line.view))
        return Fail("--view needs front, side, top or three-quarter");
    } else if (arg == "--background") {
      if (!value(v) || !ParseColour(v, line.background))
        return Fail(
            "--background needs R,G,B as three whole numbers 0..255 (like 255,128,0) or three "
            "decimals 0..1 (like 1.0,0.5,0.0)");
      // Tells a black background that was asked for from the default, which has the same three
      // values.
      line.backgroundSet = true;
    } else {
      return Fail("unknown option " + arg);
    }
  }
  // Comes before the file checks, so a misplaced option is named first. It also keeps --entry away
  // from the window, so the entry checks below concern only the three jobs.
  if (const std::string why = OptionOutOfPlace(line.mode, given); !why.empty()) return Fail(why);
  if (line.mode == CCommandLine::Info && line.files.empty())
    return Fail("--info needs at least one file");
  if (!line.entries.empty()) {
    // All the entries are looked up in one archive. --info may name several of them, while the
    // other two jobs take one.
    if (line.files.size() != 1) return Fail("--entry needs exactly one archive");
    if (line.mode == CCommandLine::Render && line.entries.size() != 1)
      return Fail("--render draws one --entry");
    if (line.mode == CCommandLine::Export && line.entries.size() != 1)
      return Fail("--export writes one --entry");
  }
  if (line.mode == CCommandLine::Render || line.mode == CCommandLine::Export) {
    const std::string job = JobName(line.mode);
    if (line.files.size() != 1) return Fail(job + " needs exactly one model file");
    const std::string kind = LowerExtension(line.files.front());
    // An archive holds no single model to choose, so it is refused unless an entry is named, and
    // the message shows the command that lists its models.
    if (line.entries.empty() && (kind == ".pak" || kind == ".pk3"))
      return Fail(line.files.front() +
                  " is an archive: name a model in it with --entry PATH; lumivex --info " +
                  line.files.front() + " lists its models");
  }
  if (line.mode == CCommandLine::Export) {
    const std::string kind = LowerExtension(line.out);
    // Tested before the extension, so that a missing --out gets its own message and not one about
    // a wrong ending.
    if (line.out.empty()) return Fail("--export needs --out FILE.glb or FILE.gltf");
    if (kind != ".glb" && kind != ".gltf")
      return Fail("--out " + line.out + ": the model's file name must end in .glb or .gltf");
  }
  if (line.mode == CCommandLine::Render) {
    // --export has no such limit, since one model file can hold several animations.
    if (line.animations.size() > 1) return Fail("--render draws one --anim");
    if (line.out.empty()) return Fail("--render needs --out PICTURE");
    if (!IsPictureFormat(LowerExtension(line.out)))
      return Fail("--out " + line.out + ": the picture's name must end in " +
                  ListOf(RenderPictureExtensions()));
  }
  return line;
}

std::string UsageErrorLine(const std::string& reason) {
  // The line break is included, so the text can be printed as it is.
  return "lumivex: " + reason + " (see lumivex --help)\n";
}

// The picture formats, number ranges and draw modes are typed out here by hand. A change to
// RenderPictureExtensions or to one of the parsers above must be repeated in this text.
std::string CommandLineUsage() {
  return "Usage:\n"
         "  lumivex [FILE...]            start and open each .md2, .pak or .pk3 file\n"
         "  lumivex --info [--json] FILE...\n"
         "                               print what the loaders read, one key: value per line\n"
         "                               (or one JSON document)\n"
         "  lumivex --info [--json] ARCHIVE --entry PATH [--entry PATH...]\n"
         "                               the same of entries inside a .pak or .pk3\n"
         "  lumivex --render FILE --out PICTURE [--size WxH] [--anim NAME] [--frame N]\n"
         "          [--mode shaded|flat|wireframe|points] [--background R,G,B] [--fit]\n"
         "          [--view front|side|top|three-quarter]\n"
         "                               draw the model off screen into a picture whose\n"
         "                               format its name gives: .png, .jpg, .jpeg, .bmp, .tga\n"
         "                               or .webp; --fit frames the model to fill the picture,\n"
         "                               lit from the camera, seen from three-quarters unless\n"
         "                               --view names another direction (a body is drawn with\n"
         "                               its head and a player with its weapon unless\n"
         "                               --no-attachments is given)\n"
         "  lumivex --render ARCHIVE --entry PATH --out PICTURE [...]\n"
         "                               draw a model inside a .pak or .pk3 with its skins\n"
         "  lumivex --export FILE --out MODEL.glb|MODEL.gltf [--anim NAME]...\n"
         "                               write the model with its animations and skin as\n"
         "                               glTF 2.0 (every animation without --anim)\n"
         "  lumivex --export ARCHIVE --entry PATH --out ...\n"
         "                               the same of a model inside a .pak or .pk3\n"
         "  lumivex --help | --version\n"
         "\n"
         "--anim names an animation without regard to case; --frame counts from 0 within it.\n"
         "--background R,G,B: three whole numbers 0..255 (255,128,0) or three decimals 0..1\n"
         "(1.0,0.5,0.0); a value with a decimal point is a decimal.\n"
         "Exit status: 0 done, 1 a file could not be read or written, 2 a bad command line,\n"
         "3 the program's window part is missing or broken.\n";
}
