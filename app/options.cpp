/*
 * Reads the arguments from left to right into an options record, and builds the help text and the
 * list of scenes shown with it. The first bad argument ends parsing with a message and no options,
 * so callers never see a half-filled record. Ranges are checked here, and the run code relies on
 * them when it converts seconds to frames or sizes a window.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace casa {
namespace {

// Headless runs count 1/60 s frames in an int: a longer run would overflow the count.
constexpr double maxSeconds = static_cast<double>(INT_MAX / 60);

// Succeeds only if the number fills the whole text: "12x" stops at the x and is refused, as are
// empty text, a leading space or plus sign and values too large for T. `out` may already hold 12
// when "12x" is refused, so it must not be used after a failure.
template <class T>
bool parseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

const char* usage() {
  return "usage: casa [--headless] [--frames N] [--seconds S] [--scene NAME] [--seed N]\n"
         "            [--data-dir DIR] [--screenshot FILE.png] [--stats] [--size WxH]\n"
         "            [--fullscreen] [--call PATH:Component.Operation]... [--help]\n"
         "  Opens a window when a display is available; otherwise, or with --headless,\n"
         "  runs the game without a window on a virtual clock at 60 frames per second.\n"
         "  With no --scene the game opens its menu; --scene opens content/scenes/NAME.json.\n"
         "  --screenshot renders offscreen (no display needed) at 60 frames per second of\n"
         "  game time and saves the last frame. --stats prints the average frame time.\n"
         "  --call runs an operation of a component on the loaded scene once, after the first\n"
         "  frame: the authoring tools' operations, e.g. --call\n"
         "  Herramientas:Editor_Controlador._Iluminacion (PATH names the object from its root,\n"
         "  with '/' between names). A call that cannot run is logged and the exit code is 1.\n"
         "  In the window: F11 or Alt+Enter toggles fullscreen, Escape is the back key.\n";
}

std::string sceneList(const std::string& scenesFolder) {
  // The error_code forms make a missing or unreadable folder end the loop instead of throwing. An
  // error midway also drops the names found so far, since the check after the loop looks at it
  // first.
  std::error_code error;
  std::vector<std::string> names;
  for (std::filesystem::directory_iterator it(scenesFolder, error), end; !error && it != end;
       it.increment(error))
    if (it->path().extension() == ".json") names.push_back(it->path().stem().string());
  if (error || names.empty()) return "  (no scenes found in " + scenesFolder + ")\n";
  std::sort(names.begin(), names.end());
  std::string line = "  scenes:";
  for (const std::string& n : names) line += " " + n;
  return line + "\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument and moves i past it, so the loop does not read it again as an
    // option. The value is taken as it stands, even if it starts with dashes: "--scene --stats"
    // asks for a scene called "--stats".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      // Parsing goes on after --help, so a bad argument later in the line still gives an error
      // rather than the help.
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--stats") {
      o.stats = true;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      // Negative counts are refused, which leaves -1 in the options to mean that --frames was not
      // given.
      if (!parseNumber(v, o.frames) || o.frames < 0)
        return error = "bad --frames: " + v, std::nullopt;
    } else if (a == "--seconds") {
      if (!value(v)) return std::nullopt;
      // from_chars reads "nan" and "inf" too; neither is a length of time.
      if (!parseNumber(v, o.seconds) || !std::isfinite(o.seconds) || o.seconds < 0 ||
          o.seconds > maxSeconds)
        return error = "bad --seconds (want 0 to " + std::to_string(INT_MAX / 60) + "): " + v,
               std::nullopt;
    } else if (a == "--seed") {
      // Parsed as unsigned, so "-1" is refused instead of wrapping round. Storing it in an
      // optional keeps seed 0 apart from no seed.
      unsigned seed = 0;
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, seed)) return error = "bad --seed: " + v, std::nullopt;
      o.seed = seed;
    } else if (a == "--scene") {
      if (!value(o.scene)) return std::nullopt;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--size") {
      if (!value(v)) return std::nullopt;
      // Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" fails because
      // "720x2" is not wholly a number. Both sides must lie between 1 and 4096.
      const auto x = v.find('x');
      if (x == std::string::npos || !parseNumber(v.substr(0, x), o.width) ||
          !parseNumber(v.substr(x + 1), o.height) || o.width < 1 || o.height < 1 ||
          o.width > 4096 || o.height > 4096)
        return error = "bad --size (want WxH, e.g. 1280x720): " + v, std::nullopt;
    } else if (a == "--call") {
      if (!value(v)) return std::nullopt;
      // Searching from the end lets object names in the path contain colons and dots. For "A:B.c"
      // the colon is at 1 and the dot at 3, giving "A", "B" and "c". An empty part is refused: in
      // "A:.c" the dot at 2 is not beyond colon + 1. Repeated --call options add up in order,
      // whereas a repeated --scene replaces the earlier one.
      const auto colon = v.rfind(':');
      const auto dot = v.rfind('.');
      if (colon == std::string::npos || colon == 0 || dot == std::string::npos ||
          dot <= colon + 1 || dot + 1 == v.size())
        return error = "bad --call (want PATH:Component.Operation): " + v, std::nullopt;
      o.calls.push_back(
          {v.substr(0, colon), v.substr(colon + 1, dot - colon - 1), v.substr(dot + 1)});
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else {
      error = "unknown argument: " + a;
      return std::nullopt;
    }
  }
  // Checked after the loop so that the order of the two options does not matter.
  if (o.headless && !o.screenshot.empty()) {
    error = "--screenshot draws with the renderer; it cannot go with --headless";
    return std::nullopt;
  }
  return o;
}

}  // namespace casa
