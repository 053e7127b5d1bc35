/*
 * Checks text layout, rich text parsing and radial fill shapes as plain calculations, without a
 * font or a window. A made-up font with round measurements lets line breaks and pen positions be
 * worked out by hand. Laid-out glyphs are folded back into lines for comparison, and fill shapes
 * are judged by their area.
 */
#include "engine/platform/detail/text_layout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/detail/ui_geometry.h"

namespace {

using engine::TextAnchor;
using engine::Vector2;
namespace text = engine::text;

// Every character 10 wide, lines 20 apart (ascent 15, descent -5).
class FixedMetrics : public text::Metrics {
 public:
  float advance(char32_t) const override { return 10; }
  float kerning(char32_t, char32_t) const override { return 0; }
  float ascent() const override { return 15; }
  float descent() const override { return -5; }
  float lineGap() const override { return 0; }
};

// Groups glyphs into lines by a change of baseline, so glyphs of one line must share exactly the
// same pen.y. NAN equals nothing, not even itself, so the first glyph always opens a line and
// out.back() is valid. An empty line has no glyphs and leaves no entry.
std::vector<std::u32string> lines(const std::vector<text::PlacedGlyph>& glyphs) {
  std::vector<std::u32string> out;
  float baseline = NAN;
  for (const auto& g : glyphs) {
    if (g.pen.y != baseline) out.emplace_back();
    baseline = g.pen.y;
    out.back() += g.codepoint;
  }
  return out;
}

TEST(TextLayout, BreaksAtSpacesAndInsideOverlongWords) {
  struct Case {
    const char* text;
    float width;
    std::vector<std::u32string> lines;
  };
  // "abc def" is 70 wide: it fits in 100, but at 50 it breaks at the space, which ends up in
  // neither line. A single word of 80 has nowhere to break and is cut after the five characters
  // that fill 50 exactly.
  const Case cases[] = {
      {"abc def", 100, {U"abc def"}},
      {"abc def", 50, {U"abc", U"def"}},
      {"abc\ndef", 100, {U"abc", U"def"}},
      {"abcdefgh", 50, {U"abcde", U"fgh"}},
  };
  const FixedMetrics m;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(lines(text::layout(text::parseRichText(c.text), m, {c.width, 100},
                                 TextAnchor::upperLeft, 1.0f)),
              c.lines);
  }
}

TEST(TextLayout, AlignmentPlacesTheBlockInTheBox) {
  struct Case {
    TextAnchor anchor;
    Vector2 firstPen;
  };
  // One line "ab" (20 wide, 20 tall) in a 100 x 60 box.
  const Case cases[] = {
      {TextAnchor::upperLeft, {0, 45}},
      {TextAnchor::middleCenter, {40, 25}},
      {TextAnchor::lowerRight, {80, 5}},
  };
  const FixedMetrics m;
  for (const Case& c : cases) {
    const auto glyphs = text::layout(text::parseRichText("ab"), m, {100, 60}, c.anchor, 1.0f);
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[0].pen, c.firstPen) << static_cast<int>(c.anchor);
  }
}

TEST(RichText, ColourTagsMakeRunsAndOtherTagsVanish) {
  const auto runs = text::parseRichText("a<color=#FF000080>b<b>c</b></color>d<x>é\xff");
  // The bold tags vanish without splitting the run, so b and c stay together; only the colour
  // changes start new runs. Alpha 0x80 is 128 / 255, about 0.502.
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, U"a");
  EXPECT_FALSE(runs[0].color);
  EXPECT_EQ(runs[1].text, U"bc");
  ASSERT_TRUE(runs[1].color);
  EXPECT_FLOAT_EQ(runs[1].color->r, 1.0f);
  EXPECT_NEAR(runs[1].color->a, 0.5f, 0.01f);
  EXPECT_EQ(runs[2].text, U"d<x>é\uFFFD") << "unknown tags stay text; bad bytes are replaced";
}

// Shoelace formula over the closed outline, the modulo joining the last corner to the first. The
// sign depends on the direction of turning, so it is dropped; no corners give 0.
float area(const engine::ui::FractionPolygon& p) {
  float twice = 0;
  for (std::size_t i = 0; i < p.corners.size(); ++i) {
    const Vector2 a = p.corners[i], b = p.corners[(i + 1) % p.corners.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) / 2;
}

// At whole eighths of a turn the swept part of the square is that share of it.
TEST(RadialFill, SweepsCoverTheirShareOfTheSquare) {
  // Only multiples of an eighth work here. 45 degrees from the centre cut off a triangle of 0.5 *
  // 0.5 / 2 = 0.125, but 22.5 degrees would give about 0.052 and not 0.0625, as the area doesn't
  // grow evenly with the angle.
  for (float share : {0.125f, 0.25f, 0.5f, 0.75f, 1.0f}) {
    for (float sign : {-1.0f, 1.0f}) {
      const auto p = engine::ui::radialSector({0.5f, 0.5f}, -90.0f, sign * 360.0f * share);
      EXPECT_NEAR(area(p), share, 1e-4f) << share << " turning " << sign;
    }
  }
  EXPECT_TRUE(engine::ui::radialSector({0.5f, 0.5f}, 0, 0).corners.empty());
  // Seen from a corner the whole square lies within a quarter turn, so 90 degrees already cover
  // all of it.
  EXPECT_NEAR(area(engine::ui::radialSector({0, 0}, 90, -90)), 1.0f, 1e-4f) << "from a corner";
}

}  // namespace
