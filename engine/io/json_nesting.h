#pragma once

#include <string>
#include <string_view>

namespace engine {

// Real data nests a few dozen levels; JSON nested far deeper is hostile, and the recursive
// copies and dumps of a parsed document would run off the stack on it.
inline constexpr int maxJsonNesting = 512;

// Scans JSON text (with // and /* */ comments) before it is parsed: false with `error` naming
// the line when arrays and objects nest deeper than `maxDepth`. Text that is not JSON passes,
// for the parser to report.
bool checkJsonNesting(std::string_view text, std::string& error, int maxDepth = maxJsonNesting);

}  // namespace engine
