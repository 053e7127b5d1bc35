#pragma once

#include "app/options.h"

namespace casa {

enum class WindowRunResult { ran, failed, noWindow };

// Plays in a window (offscreen with --screenshot) until the player closes it, the game quits
// or --frames/--seconds run out. noWindow: no window could be opened and nothing ran.
WindowRunResult runWindowed(const Options& options, const char* defaultScene, int& exitCode);

}  // namespace casa
