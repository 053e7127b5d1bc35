#pragma once

#include <optional>
#include <string>
#include <vector>

namespace casa {

// "PATH:Component.Operation": an operation of a component on the object at PATH of the loaded
// scene (names from a root, '/' between them), run once after the first frame.
struct EditorCall {
  std::string path;
  std::string component;
  std::string operation;
};

struct Options {
  bool headless = false;
  bool help = false;
  int frames = -1;      // -1: until the game quits
  double seconds = -1;  // game seconds to run; -1: no limit
  std::string scene;    // empty: the default scene
  std::optional<unsigned> seed;
  std::string dataDir;
  std::string screenshot;  // offscreen: the last frame as PNG
  bool stats = false;
  int width = 1280;  // window size
  int height = 720;
  bool fullscreen = false;
  std::vector<EditorCall> calls;
};

// Parses the command line; on a bad argument returns nothing and sets `error`.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
const char* usage();
// The scenes that --scene can open: the names of the .json files in `scenesFolder`, sorted, one
// line; or a note that the folder cannot be read.
std::string sceneList(const std::string& scenesFolder);

}  // namespace casa
