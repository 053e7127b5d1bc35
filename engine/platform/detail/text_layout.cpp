/*
 * Turns marked-up UTF-8 into positioned glyphs. Parsing splits the text into coloured runs; layout
 * joins the runs into one character list, breaks it into lines, then walks each line with a pen to
 * place its glyphs. Breaking and placing add up the same advances and kerning, so a line's
 * measured width agrees with where its glyphs land. Coordinates have y up, with the box's
 * bottom-left corner as origin.
 */
#include "engine/platform/detail/text_layout.h"

#include <cmath>
#include <cstdint>

namespace engine::text {
namespace {

constexpr char32_t replacement = 0xFFFD;

// Matches exact lower-case names only.
std::optional<Color> namedColor(std::string_view name) {
  struct Named {
    const char* name;
    Color color;
  };
  static const Named table[] = {
      {"white", Color::white()},
      {"black", Color::black()},
      {"red", Color::red()},
      {"green", Color::green()},
      {"blue", Color::blue()},
      {"yellow", Color::yellow()},
      {"cyan", Color::cyan()},
      {"magenta", Color::magenta()},
      {"grey", Color::gray()},
      {"gray", Color::gray()},
      {"orange", Color(1.0f, 0.65f, 0.0f)},
  };
  for (const auto& n : table)
    if (name == n.name) return n.color;
  return std::nullopt;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Accepts a name or #RRGGBB with optional alpha digits, bare or in matching quotes. "#ff8000"
// gives 1, 128/255 = 0.502 and 0, with alpha left at 1.
std::optional<Color> parseColor(std::string_view value) {
  // The length test keeps a lone quote from being taken as both ends.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  if (value.empty() || value.front() != '#') return namedColor(value);
  value.remove_prefix(1);
  if (value.size() != 6 && value.size() != 8) return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < value.size(); i += 2) {
    const int hi = hexDigit(value[i]), lo = hexDigit(value[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

std::u32string decodeUtf8(std::string_view s) {
  std::u32string out;
  // Enough for any input, since each step consumes at least one byte and emits one character.
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start one.
    const int length = c < 0x80           ? 1
                       : (c >> 5) == 0x6  ? 2
                       : (c >> 4) == 0xE  ? 3
                       : (c >> 3) == 0x1E ? 4
                                          : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > s.size()) {
      out.push_back(replacement);
      ++i;
      continue;
    }
    // The shift leaves the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t cp = length == 1 ? c : c & (0x7F >> length);
    bool ok = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (next & 0x3F);
    }
    out.push_back(ok && cp <= 0x10FFFF ? cp : replacement);
    // After a bad sequence only one byte is skipped, so a valid character inside it is kept: C3
    // followed by 'A' gives the replacement, then 'A'.
    i += ok ? static_cast<std::size_t>(length) : 1;
  }
  return out;
}

// "a<color=red>b</color>c" gives three runs: a without colour, b red, c without colour. The result
// holds at least one run, which may be empty.
std::vector<Run> parseRichText(std::string_view utf8) {
  std::vector<Run> runs(1);
  // Open colours, innermost last, so closing a tag returns to the one around it.
  std::vector<std::optional<Color>> colors;
  auto startRun = [&](std::optional<Color> color) {
    // Recolours a run that has no text yet, so adjacent tags do not leave empty runs between them.
    if (runs.back().text.empty())
      runs.back().color = color;
    else
      runs.push_back({{}, color});
  };
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t open = utf8.find('<', i);
    const std::size_t close = open == std::string_view::npos ? open : utf8.find('>', open);
    const std::size_t textEnd = close == std::string_view::npos ? utf8.size() : open;
    runs.back().text += decodeUtf8(utf8.substr(i, textEnd - i));
    // A '<' with no '>' after it is ordinary text and was added with the rest above.
    if (close == std::string_view::npos) break;
    const std::string_view tag = utf8.substr(open + 1, close - open - 1);
    bool known = true;
    if (tag.rfind("color=", 0) == 0) {
      if (auto c = parseColor(tag.substr(6))) {
        colors.push_back(c);
        startRun(c);
      } else {
        known = false;
      }
    } else if (tag == "/color") {
      if (!colors.empty()) colors.pop_back();
      startRun(colors.empty() ? std::nullopt : colors.back());
    } else if (!(tag == "b" || tag == "/b" || tag == "i" || tag == "/i" ||
                 tag.rfind("size=", 0) == 0 || tag == "/size")) {
      known = false;
    }
    // Unrecognised tags appear literally, brackets included. Bold, italic and size tags are
    // recognised but dropped without effect.
    if (!known) runs.back().text += decodeUtf8(utf8.substr(open, close - open + 1));
    i = close + 1;
  }
  return runs;
}

namespace {

struct Char {
  char32_t codepoint;
  std::optional<Color> color;
};

struct Line {
  std::vector<Char> chars;
  float width = 0.0f;
};

// Kerning is added only between neighbours within the list, not after the last character.
float widthOf(const std::vector<Char>& chars, const Metrics& m) {
  float w = 0.0f;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    w += m.advance(chars[i].codepoint);
    if (i + 1 < chars.size()) w += m.kerning(chars[i].codepoint, chars[i + 1].codepoint);
  }
  return w;
}

// Greedy breaking: a line takes words while they fit; spaces at a break are dropped.
std::vector<Line> breakLines(const std::vector<Char>& all, const Metrics& m, float width) {
  // Starts with one line, so the result is not empty even for empty text; layout() relies on this
  // when it subtracts one from the count.
  std::vector<Line> lines(1);
  std::vector<Char> word;
  // Moves the pending word onto the current line, or onto a new one when the two together are too
  // wide.
  auto flushWord = [&] {
    if (word.empty()) return;
    Line& line = lines.back();
    std::vector<Char> candidate = line.chars;
    candidate.insert(candidate.end(), word.begin(), word.end());
    if (!line.chars.empty() && widthOf(candidate, m) > width) {
      // Only automatic breaks trim spaces; those before a newline or at the end of the text stay
      // and count towards the width.
      while (!lines.back().chars.empty() && lines.back().chars.back().codepoint == U' ')
        lines.back().chars.pop_back();
      lines.emplace_back();
    }
    for (const Char& c : word) {
      Line& current = lines.back();
      current.chars.push_back(c);
      // Splits a word wider than the box. The size test lets each line keep at least one
      // character, even at width 0.
      if (current.chars.size() > 1 && widthOf(current.chars, m) > width) {
        current.chars.pop_back();
        lines.push_back({{c}, 0.0f});
      }
    }
    word.clear();
  };
  for (const Char& c : all) {
    if (c.codepoint == U'\n') {
      flushWord();
      // Two newlines in a row therefore leave an empty line between them.
      lines.emplace_back();
    } else if (c.codepoint == U' ') {
      flushWord();
      lines.back().chars.push_back(c);
    } else {
      word.push_back(c);
    }
  }
  flushWord();
  for (Line& line : lines) line.width = widthOf(line.chars, m);
  return lines;
}

}  // namespace

std::vector<PlacedGlyph> layout(const std::vector<Run>& runs, const Metrics& m, Vector2 size,
                                TextAnchor alignment, float lineSpacing) {
  std::vector<Char> all;
  for (const Run& run : runs)
    for (char32_t c : run.text)
      if (c != U'\r') all.push_back({c == U'\t' ? U' ' : c, run.color});
  const std::vector<Line> lines = breakLines(all, m, std::max(size.x, 0.0f));
  const float spacing = std::isfinite(lineSpacing) ? lineSpacing : 1.0f;
  // Descent is subtracted, so it is expected to be negative: ascent 10, descent -2 and gap 1 give
  // a line height of 13 at spacing 1.
  const float lineHeight = (m.ascent() - m.descent() + m.lineGap()) * spacing;
  // The last line adds no gap or spacing; with those numbers three lines take 12 + 2 * 13 = 38.
  const float blockHeight =
      m.ascent() - m.descent() + lineHeight * static_cast<float>(lines.size() - 1);
  const int column = static_cast<int>(alignment) % 3;  // left, centre, right
  const int row = static_cast<int>(alignment) / 3;     // upper, middle, lower
  // For a box 100 high and a block of 38, the top lies at 100, 69 or 38; the last puts the block's
  // bottom at 0.
  const float top = row == 0 ? size.y : row == 1 ? (size.y + blockHeight) * 0.5f : blockHeight;
  std::vector<PlacedGlyph> out;
  float baseline = top - m.ascent();
  for (const Line& line : lines) {
    float x = column == 0 ? 0.0f : column == 1 ? (size.x - line.width) * 0.5f : size.x - line.width;
    for (std::size_t i = 0; i < line.chars.size(); ++i) {
      const Char& c = line.chars[i];
      // Spaces are placed as glyphs too.
      out.push_back({c.codepoint, {x, baseline}, c.color});
      x += m.advance(c.codepoint);
      if (i + 1 < line.chars.size()) x += m.kerning(c.codepoint, line.chars[i + 1].codepoint);
    }
    baseline -= lineHeight;
  }
  return out;
}

}  // namespace engine::text
