/*
 * Rasterises glyphs with stb_truetype into one CPU-side coverage image and mirrors it to a GL
 * texture when it has changed. Loading reads the regular face and, if present, the bold one.
 * Asking for a glyph packs it into the image on first use and caches its box and uvs; metrics are
 * cached separately and don't touch the image. Ask for all glyphs of a draw before fetching the
 * texture, since that is when pending pixels are uploaded. Once space runs out, glyphs stay empty
 * until the atlas is trimmed.
 */
#include "engine/platform/detail/font_atlas.h"

#include <stb_truetype.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine::text {
namespace {

constexpr int atlasSize = 2048;
// Free texels after each glyph to the right and below, so linear filtering doesn't pick up a
// neighbour.
constexpr int padding = 1;

std::vector<std::filesystem::path> fontFolders() {
  std::vector<std::filesystem::path> folders;
  if (const char* dir = std::getenv("CASA_FONT_DIR")) folders.emplace_back(dir);
  folders.emplace_back("/usr/share/fonts/truetype/dejavu");
  folders.emplace_back("/usr/share/fonts/dejavu");
  folders.emplace_back("/usr/local/share/fonts");
  return folders;
}

bool readFile(const std::filesystem::path& file, std::vector<unsigned char>& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !out.empty();
}

// Packs face, size and codepoint into separate bit ranges: face 1, size 16 and 'A' (65) give
// 0x0100001000000041. Sizes must stay below 2^24 or they run into the face bits.
std::uint64_t key(int face, int size, char32_t codepoint) {
  return (static_cast<std::uint64_t>(face) << 56) | (static_cast<std::uint64_t>(size) << 32) |
         codepoint;
}

}  // namespace

// The font info points into the data bytes, so the two live together and the bytes must not change
// after stbtt_InitFont.
struct FontAtlas::Font {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
};

// Scales font units to pixels for one face and size. It keeps a reference to the font's info,
// which holds because fonts are heap-allocated and stay until the atlas is destroyed.
class FontAtlas::SizedMetrics : public Metrics {
 public:
  SizedMetrics(const stbtt_fontinfo& info, int pixelSize)
      : info_(info), scale_(stbtt_ScaleForPixelHeight(&info, static_cast<float>(pixelSize))) {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    ascent_ = static_cast<float>(ascent) * scale_;
    // stb gives descent as a negative number for depth below the baseline, and the sign is kept.
    descent_ = static_cast<float>(descent) * scale_;
    gap_ = static_cast<float>(gap) * scale_;
  }
  float advance(char32_t c) const override {
    auto it = advances_.find(c);
    if (it != advances_.end()) return it->second;
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info_, static_cast<int>(c), &advance, &bearing);
    const float a = static_cast<float>(advance) * scale_;
    advances_.emplace(c, a);
    return a;
  }
  float kerning(char32_t a, char32_t b) const override {
    return static_cast<float>(
               stbtt_GetCodepointKernAdvance(&info_, static_cast<int>(a), static_cast<int>(b))) *
           scale_;
  }
  float ascent() const override { return ascent_; }
  float descent() const override { return descent_; }
  float lineGap() const override { return gap_; }
  float scale() const { return scale_; }

 private:
  const stbtt_fontinfo& info_;
  float scale_;
  float ascent_ = 0, descent_ = 0, gap_ = 0;
  // Mutable so that the const advance lookup can fill it.
  mutable std::unordered_map<char32_t, float> advances_;
};

FontAtlas::FontAtlas() : pixels_(static_cast<std::size_t>(atlasSize) * atlasSize, 0) {}
FontAtlas::~FontAtlas() = default;

std::unique_ptr<FontAtlas> FontAtlas::load(std::string& error) {
  auto atlas = std::unique_ptr<FontAtlas>(new FontAtlas());
  std::string searched;
  // The order must match the Face enum, whose values index the loaded fonts.
  for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
    auto font = std::make_unique<Font>();
    for (const auto& folder : fontFolders()) {
      if (readFile(folder / file, font->data)) break;
      // Folders are listed only while looking for the regular face, the one whose absence is an
      // error.
      if (atlas->fonts_.empty()) searched += (searched.empty() ? "" : ", ") + folder.string();
    }
    if (font->data.empty() || !stbtt_InitFont(&font->info, font->data.data(),
                                              stbtt_GetFontOffsetForIndex(font->data.data(), 0))) {
      // Without the bold face, bold text uses the regular one.
      if (!atlas->fonts_.empty()) break;
      error = std::string("UI font ") + file + " not found or unreadable (looked in " + searched +
              "; install fonts-dejavu-core or set CASA_FONT_DIR)";
      return nullptr;
    }
    atlas->fonts_.push_back(std::move(font));
  }
  atlas->texture_ = gl::makeTexture();
  return atlas;
}

// A face that wasn't loaded falls back to index 0, the regular font.
FontAtlas::Font& FontAtlas::font(Face face) {
  const auto index = static_cast<std::size_t>(face);
  return *fonts_[index < fonts_.size() ? index : 0];
}

const Metrics& FontAtlas::metrics(Face face, int pixelSize) {
  auto& slot = metrics_[key(static_cast<int>(face), pixelSize, 0)];
  if (!slot) slot = std::make_unique<SizedMetrics>(font(face).info, pixelSize);
  return *slot;
}

// Shelf packing: glyphs fill a row left to right, and a new row starts below the tallest one.
// After a 10 by 12 glyph at (0, 0), a 2040 wide one needs 11 + 2040 + 1 = 2052 texels, so it goes
// to (0, 13).
bool FontAtlas::place(int w, int h, int& x, int& y) {
  // A glyph too big even for an empty atlas doesn't mark it full, as clearing would not help.
  if (w + padding > atlasSize || h + padding > atlasSize) return false;
  if (shelfX_ + w + padding > atlasSize) {
    shelfX_ = 0;
    shelfY_ += shelfHeight_ + padding;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h + padding > atlasSize) {
    full_ = true;
    return false;
  }
  x = shelfX_;
  y = shelfY_;
  shelfX_ += w + padding;
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

// The returned reference survives later insertions but not a clear.
const FontAtlas::Glyph& FontAtlas::glyph(Face face, int pixelSize, char32_t codepoint) {
  const std::uint64_t k = key(static_cast<int>(face), pixelSize, codepoint);
  if (auto it = glyphs_.find(k); it != glyphs_.end()) return it->second;
  // Inserted before rasterising, so spaces and glyphs that didn't fit are cached as empty and not
  // tried again until a clear.
  Glyph& g = glyphs_[k];
  const stbtt_fontinfo& info = font(face).info;
  const float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(pixelSize));
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetCodepointBitmapBox(&info, static_cast<int>(codepoint), scale, scale, &x0, &y0, &x1, &y1);
  const int w = x1 - x0, h = y1 - y0;
  int ax = 0, ay = 0;
  if (w <= 0 || h <= 0 || !place(w, h, ax, ay)) return g;
  // stb draws rows top down; the atlas keeps them that way and the uv flip below matches.
  stbtt_MakeCodepointBitmap(&info, pixels_.data() + static_cast<std::size_t>(ay) * atlasSize + ax,
                            w, h, atlasSize, scale, scale, static_cast<int>(codepoint));
  dirty_ = true;
  const float size = static_cast<float>(atlasSize);
  g.x0 = static_cast<float>(x0);
  g.x1 = static_cast<float>(x1);
  // stb's box has y down, so the two edges swap and change sign: -12 to 3 becomes -3 to 12.
  g.y0 = static_cast<float>(-y1);
  g.y1 = static_cast<float>(-y0);
  g.u0 = static_cast<float>(ax) / size;
  g.u1 = static_cast<float>(ax + w) / size;
  g.v0 = static_cast<float>(ay + h) / size;  // bottom of the glyph
  g.v1 = static_cast<float>(ay) / size;
  g.empty = false;
  return g;
}

GLuint FontAtlas::texture() {
  glBindTexture(GL_TEXTURE_2D, texture_.get());
  // Uploads the whole image, about 4 MB, however many glyphs were added since the last call. The
  // flag starts true, so the first call also allocates the storage.
  if (dirty_) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlasSize, atlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                 pixels_.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    dirty_ = false;
  }
  return texture_.get();
}

void FontAtlas::trimIfFull() {
  if (full_) clear();
}

// Metrics are kept, since they don't depend on where glyphs sit. The dirty flag makes the next
// texture call replace the old pixels.
void FontAtlas::clear() {
  glyphs_.clear();
  std::fill(pixels_.begin(), pixels_.end(), 0);
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  full_ = false;
  dirty_ = true;
}

}  // namespace engine::text
