#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/text.h"

namespace engine::text {

// What layout needs from a font, in the units the layout is wanted in.
class Metrics {
 public:
  virtual ~Metrics() = default;
  virtual float advance(char32_t codepoint) const = 0;
  virtual float kerning(char32_t left, char32_t right) const = 0;
  virtual float ascent() const = 0;   // above the baseline, positive
  virtual float descent() const = 0;  // below the baseline, negative
  virtual float lineGap() const = 0;
};

// A run of characters and the colour a <color> tag gave it (none: the text's own).
struct Run {
  std::u32string text;
  std::optional<Color> color;
};

// Decodes UTF-8 (bad bytes become U+FFFD) and reads the rich-text tags <color=#RRGGBB(AA)>
// or <color=name>, </color>, <b>, </b>, <i>, </i>, <size=N>, </size>. Only colour changes
// the drawing; the other tags are dropped. Anything else in angle brackets is text.
std::vector<Run> parseRichText(std::string_view utf8);
std::u32string decodeUtf8(std::string_view utf8);

struct PlacedGlyph {
  char32_t codepoint = 0;
  Vector2 pen;  // left end of the glyph's baseline, in the rect's space (origin bottom-left)
  std::optional<Color> color;
};

// Lines broken at spaces to fit `width` (a word longer than a line is broken where it
// overflows), '\n' breaks, placed in a box of `size` by `alignment`; text past the box still
// shows, like an overflowing label.
std::vector<PlacedGlyph> layout(const std::vector<Run>& runs, const Metrics& metrics, Vector2 size,
                                TextAnchor alignment, float lineSpacing);

}  // namespace engine::text
