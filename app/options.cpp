#include "app/options.h"

#include <charconv>

namespace casa {
namespace {

template <class T>
bool parseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

const char* usage() {
  return "usage: casa [--headless] [--frames N] [--seconds S] [--scene NAME] [--seed N]\n"
         "            [--data-dir DIR] [--screenshot FILE.png] [--stats] [--help]\n"
         "  Opens a window when a display is available; otherwise, or with --headless,\n"
         "  runs the game without a window on a virtual clock at 60 frames per second.\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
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
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--stats") {
      o.stats = true;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, o.frames) || o.frames < 0) return error = "bad --frames: " + v, std::nullopt;
    } else if (a == "--seconds") {
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, o.seconds) || o.seconds < 0)
        return error = "bad --seconds: " + v, std::nullopt;
    } else if (a == "--seed") {
      unsigned seed = 0;
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, seed)) return error = "bad --seed: " + v, std::nullopt;
      o.seed = seed;
    } else if (a == "--scene") {
      if (!value(o.scene)) return std::nullopt;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else {
      error = "unknown argument: " + a;
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace casa
