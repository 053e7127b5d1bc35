#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/detail/gl.h"
#include "engine/platform/detail/text_layout.h"

namespace engine::text {

// Glyphs of the UI fonts rasterised on demand, at whole pixel sizes, into one coverage
// texture. The fonts are DejaVu Sans and DejaVu Sans Bold from fonts-dejavu-core, looked for
// in the usual font folders (CASA_FONT_DIR first).
class FontAtlas {
 public:
  enum class Face { regular, bold };
  struct Glyph {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // box from the pen, pixels, y up
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    bool empty = true;  // nothing to draw (a space)
  };

  // Null with `error` naming the folders searched when no font file is found.
  static std::unique_ptr<FontAtlas> load(std::string& error);
  ~FontAtlas();

  // Metrics in pixels at a pixel size, for layout.
  const Metrics& metrics(Face face, int pixelSize);
  const Glyph& glyph(Face face, int pixelSize, char32_t codepoint);
  // The coverage texture with every glyph asked for so far uploaded.
  GLuint texture();
  // Starts over when the atlas has filled up; only between frames, as glyphs move.
  void trimIfFull();

 private:
  struct Font;
  class SizedMetrics;
  FontAtlas();
  Font& font(Face face);
  bool place(int w, int h, int& x, int& y);
  void clear();

  std::vector<std::unique_ptr<Font>> fonts_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::unordered_map<std::uint64_t, std::unique_ptr<SizedMetrics>> metrics_;
  std::vector<std::uint8_t> pixels_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  bool full_ = false;
  bool dirty_ = true;
  gl::TextureName texture_;
};

}  // namespace engine::text
