/*
 * Turns a list of UI items into one array of triangles and draws it in batches that share a
 * texture. draw() clears the arrays, lets a short-lived Builder append the geometry of each
 * accepted item, then calls flush() to upload everything and issue one draw call per batch. Shapes
 * are worked out in fractions of the item's rect and mapped onto its world corners, while the
 * matrix goes to the shader as a uniform. Glyphs are requested from the atlas during building, so
 * the atlas must not be reset until flush() has drawn them.
 */
#include "engine/platform/detail/ui_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/platform/detail/font_atlas.h"
#include "engine/platform/detail/gpu_cache.h"
#include "engine/platform/detail/shader_source.h"
#include "engine/platform/detail/text_layout.h"
#include "engine/platform/detail/ui_geometry.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace engine::gl {
namespace {

// Text is rasterised at whole pixel sizes within these bounds.
constexpr int minPixelSize = 4;
constexpr int maxPixelSize = 256;
// The slant of text drawn italic without an italic face.
constexpr float italicSlant = 0.2f;

// Layout in canvas units from a font measured in pixels.
class ScaledMetrics : public text::Metrics {
 public:
  // Keeps a reference, so the pixel metrics must outlive this object. At 2 pixels per unit k_ is
  // 0.5, and an advance of 12 pixels becomes 6 units.
  ScaledMetrics(const text::Metrics& pixels, float pixelsPerUnit)
      : pixels_(pixels), k_(1.0f / pixelsPerUnit) {}
  float advance(char32_t c) const override { return pixels_.advance(c) * k_; }
  float kerning(char32_t a, char32_t b) const override { return pixels_.kerning(a, b) * k_; }
  float ascent() const override { return pixels_.ascent() * k_; }
  float descent() const override { return pixels_.descent() * k_; }
  float lineGap() const override { return pixels_.lineGap() * k_; }

 private:
  const text::Metrics& pixels_;
  float k_;
};

}  // namespace

// Turns one item into triangles, in the item's own box: fractions of it map onto the item's
// four world corners.
class UiPass::Builder {
 public:
  Builder(UiPass& pass, const UiDrawItem& item, GpuCache& cache, float pixelsPerUnit)
      : pass_(pass), item_(item), cache_(cache), pixelsPerUnit_(pixelsPerUnit) {
    const Rect r = item.graphic->rectTransform().rect();
    size_ = r.size();
  }

  // An item without area is dropped first, because addText() and addShadow() divide by size_. A
  // graphic of another type adds no vertices.
  void build() {
    if (size_.x <= 0.0f || size_.y <= 0.0f) return;
    const std::size_t start = pass_.vertices_.size();
    const std::size_t batchStart = pass_.batches_.size();
    if (auto* image = dynamic_cast<const Image*>(item_.graphic))
      addImage(*image);
    else if (auto* raw = dynamic_cast<const RawImage*>(item_.graphic))
      addRawImage(*raw);
    else if (auto* label = dynamic_cast<const Text*>(item_.graphic))
      addText(*label);
    if (item_.shadow) addShadow(start, batchStart);
  }

 private:
  // Corner 0 is the bottom-left, 1 the top-left and 3 the bottom-right. Corner 2 is not read: the
  // item is taken as a parallelogram. Fractions outside 0..1 are allowed and land beyond the box,
  // which is how overflowing text is placed.
  Vector3 at(Vector2 f) const {
    const auto& c = item_.corners;
    return c[0] + (c[3] - c[0]) * f.x + (c[1] - c[0]) * f.y;
  }

  void triangle(GLuint texture, bool coverage, const Vertex (&v)[3]) {
    auto& batches = pass_.batches_;
    // Only the last batch is compared, because reaching back to an earlier one would change the
    // drawing order: textures A, B, A make three batches. The batch is opened before the vertices
    // are added so that its first index is right.
    if (batches.empty() || batches.back().texture != texture || batches.back().coverage != coverage)
      batches.push_back({texture, coverage, pass_.vertices_.size(), 0});
    pass_.vertices_.insert(pass_.vertices_.end(), v, v + 3);
    batches.back().count += 3;
  }

  Vertex vertex(Vector2 f, Vector2 uv, Color c) const {
    const Vector3 p = at(f);
    return {{p.x, p.y, p.z}, {uv.x, uv.y}, {c.r, c.g, c.b, c.a}};
  }

  void polygon(const ui::FractionPolygon& shape, const ui::FractionPolygon& uvShape,
               const Rect& uvWindow, Vector2 repeat, GLuint texture) {
    // Drops shapes with nothing to draw and keeps uvAt() within range, as both polygons are read
    // with the same index.
    if (shape.corners.size() < 3 || uvShape.corners.size() != shape.corners.size()) return;
    auto uvAt = [&](std::size_t i) {
      const Vector2 f = uvShape.corners[i];
      // The repeat scales the fraction before the window is applied: for a window over the whole
      // texture, a repeat of 3 runs u from 0 to 3.
      return Vector2(uvWindow.x + f.x * repeat.x * uvWindow.width,
                     uvWindow.y + f.y * repeat.y * uvWindow.height);
    };
    // A fan around corner 0: four corners give triangles 0-1-2 and 0-2-3, and n corners give n -
    // 2.
    for (std::size_t i = 1; i + 1 < shape.corners.size(); ++i) {
      const Vertex v[3] = {vertex(shape.corners[0], uvAt(0), item_.color),
                           vertex(shape.corners[i], uvAt(i), item_.color),
                           vertex(shape.corners[i + 1], uvAt(i + 1), item_.color)};
      triangle(texture, false, v);
    }
  }

  void addImage(const Image& image) {
    const Sprite* sprite = image.sprite.get();
    const bool textured = sprite && sprite->texture && !sprite->texture->empty();
    // Without a usable texture the cache's white one is drawn over its full window. The shape is
    // still computed as usual, so fills and slices work on untextured images too.
    const GLuint texture = textured ? cache_.texture(*sprite->texture) : cache_.white();
    const Rect window = textured ? sprite->uvRect() : Rect(0, 0, 1, 1);
    const ui::ImageShape shape = ui::imageShape(image, size_);
    for (std::size_t i = 0; i < shape.polygons.size(); ++i)
      polygon(shape.polygons[i], shape.uv[i], window, shape.uvRepeat, texture);
  }

  void addRawImage(const RawImage& raw) {
    const bool textured = raw.texture && !raw.texture->empty();
    const GLuint texture = textured ? cache_.texture(*raw.texture) : cache_.white();
    const ui::FractionPolygon unit{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    polygon(unit, unit, raw.uvRect, {1, 1}, texture);
  }

  void addText(const Text& label) {
    text::FontAtlas* atlas = pass_.atlas_.get();
    // The scale is 0 when draw() could not measure the item on screen. Writing the test as a
    // negated comparison turns NaN away as well.
    if (!atlas || label.text.empty() || !(pixelsPerUnit_ > 0.0f)) return;
    const bool bold =
        label.fontStyle == FontStyle::bold || label.fontStyle == FontStyle::boldAndItalic;
    const bool italic =
        label.fontStyle == FontStyle::italic || label.fontStyle == FontStyle::boldAndItalic;
    const auto face = bold ? text::FontAtlas::Face::bold : text::FontAtlas::Face::regular;
    // Glyphs are rasterised at the size they have on screen: font size 20 at 1.5 pixels per unit
    // asks for 30 pixels.
    const float wanted = static_cast<float>(std::max(label.fontSize, 1)) * pixelsPerUnit_;
    const int pixels =
        std::clamp(static_cast<int>(std::lround(wanted)), minPixelSize, maxPixelSize);
    // Past the raster bounds the glyphs are scaled rather than rasterised again.
    const float unitsPerPixel =
        static_cast<float>(std::max(label.fontSize, 1)) / static_cast<float>(pixels);
    // The reciprocal passed here is inverted again inside, so layout uses the same factor as the
    // quads below and spacing agrees with glyph size.
    const ScaledMetrics metrics(atlas->metrics(face, pixels), 1.0f / unitsPerPixel);
    const auto glyphs = text::layout(text::parseRichText(label.text), metrics, size_,
                                     label.alignment, label.lineSpacing);
    // Batches take only the texture's name. Glyphs first met in the loop below are uploaded when
    // flush() asks for the texture again.
    const GLuint texture = atlas->texture();
    for (const auto& placed : glyphs) {
      const auto& g = atlas->glyph(face, pixels, placed.codepoint);
      // Nothing to draw, and the pens of the following glyphs already account for its advance.
      if (g.empty) continue;
      Color c = item_.color;
      // A tag replaces the colour but multiplies the alpha, so tagged text fades along with its
      // item: 0.5 in the tag and 0.5 on the item give 0.25.
      if (placed.color)
        c = Color(placed.color->r, placed.color->g, placed.color->b, placed.color->a * c.a);
      auto corner = [&](float gx, float gy) {
        // Italic shears around the baseline: a point 10 pixels up at 0.5 units per pixel moves
        // right by 10 * 0.5 * 0.2 = 1 unit, and points below the baseline move left.
        const float x =
            placed.pen.x + gx * unitsPerPixel + (italic ? gy * unitsPerPixel * italicSlant : 0.0f);
        const float y = placed.pen.y + gy * unitsPerPixel;
        return Vector2(x / size_.x, y / size_.y);
      };
      const Vertex bl = vertex(corner(g.x0, g.y0), {g.u0, g.v0}, c);
      const Vertex tl = vertex(corner(g.x0, g.y1), {g.u0, g.v1}, c);
      const Vertex tr = vertex(corner(g.x1, g.y1), {g.u1, g.v1}, c);
      const Vertex br = vertex(corner(g.x1, g.y0), {g.u1, g.v0}, c);
      const Vertex a[3] = {bl, tl, tr}, b[3] = {bl, tr, br};
      triangle(texture, true, a);
      triangle(texture, true, b);
    }
  }

  // The item once more underneath, moved and in the shadow's colour.
  void addShadow(std::size_t start, std::size_t batchStart) {
    const Shadow& s = *item_.shadow;
    auto& vertices = pass_.vertices_;
    auto& batches = pass_.batches_;
    const std::size_t count = vertices.size() - start;
    // An item that produced no vertices, such as an empty label, has nothing to copy.
    if (count == 0) return;
    const auto& c = item_.corners;
    // The distance is in canvas units along the item's own axes, so it turns and scales with the
    // item. On a 200 x 50 rect, (4, -2) becomes 0.02 of the bottom edge and -0.04 of the left
    // edge.
    const Vector3 offset = (c[3] - c[0]) * (s.effectDistance.x / size_.x) +
                           (c[1] - c[0]) * (s.effectDistance.y / size_.y);
    // A separate copy is needed: the vertices are changed below, and a vector must not be given a
    // range of its own elements to insert.
    std::vector<Vertex> copy(vertices.begin() + static_cast<std::ptrdiff_t>(start), vertices.end());
    for (Vertex& v : copy) {
      for (int k = 0; k < 3; ++k) v.position[k] += offset[k];
      // With useGraphicAlpha each vertex keeps its own alpha as a factor, so translucent tagged
      // glyphs cast fainter shadows than their neighbours.
      const float alpha = s.useGraphicAlpha ? v.color[3] : 1.0f;
      v.color[0] = s.effectColor.r;
      v.color[1] = s.effectColor.g;
      v.color[2] = s.effectColor.b;
      v.color[3] = s.effectColor.a * alpha;
    }
    std::vector<Batch> shadowBatches(batches.begin() + static_cast<std::ptrdiff_t>(batchStart),
                                     batches.end());
    vertices.insert(vertices.begin() + static_cast<std::ptrdiff_t>(start), copy.begin(),
                    copy.end());
    for (std::size_t i = batchStart; i < batches.size(); ++i) batches[i].first += count;
    batches.insert(batches.begin() + static_cast<std::ptrdiff_t>(batchStart), shadowBatches.begin(),
                   shadowBatches.end());
  }

  // The Builder owns nothing but its numbers. It lives for a single statement in draw(), within
  // the lifetime of all it refers to.
  UiPass& pass_;
  const UiDrawItem& item_;
  GpuCache& cache_;
  float pixelsPerUnit_;
  Vector2 size_;
};

// Needs a current GL context. Shader trouble returns null, while a missing font only leaves atlas_
// null, which is why addText(), flush() and endFrame() test it.
std::unique_ptr<UiPass> UiPass::create(std::string& error) {
  const auto vs = readShaderSource("ui.vert", error);
  // Skipped when the vertex shader was not read, so the one test below covers both files and the
  // first error text survives.
  const auto fs = vs ? readShaderSource("ui.frag", error) : std::nullopt;
  if (!fs) return nullptr;
  // The constructor is private, so std::make_unique could not call it.
  auto pass = std::unique_ptr<UiPass>(new UiPass());
  pass->program_ = ShaderProgram::build(*vs, *fs, error);
  if (!pass->program_) {
    error = "shaders/ui: " + error;
    return nullptr;
  }
  std::string fontError;
  pass->atlas_ = text::FontAtlas::load(fontError);
  if (!pass->atlas_) Log::error("UI text is not drawn: " + fontError);
  pass->vao_ = makeVertexArray();
  pass->buffer_ = makeBuffer();
  glBindVertexArray(pass->vao_.get());
  // glVertexAttribPointer records the buffer bound at that moment in the vertex array, so the
  // binding has to come first. flush() later refills the same buffer object, and the recorded
  // layout stays valid.
  glBindBuffer(GL_ARRAY_BUFFER, pass->buffer_.get());
  auto attribute = [](GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
  };
  // The indices 0, 2 and 3 must match the input locations of the shader; 1 is not used here.
  attribute(0, 3, offsetof(Vertex, position));
  attribute(2, 2, offsetof(Vertex, uv));
  attribute(3, 4, offsetof(Vertex, color));
  glBindVertexArray(0);
  return pass;
}

// Defined here because the header only forward-declares FontAtlas, and unique_ptr needs the
// complete type to delete it.
UiPass::~UiPass() = default;

void UiPass::draw(const std::vector<UiDrawItem>& items,
                  const std::function<bool(const UiDrawItem&)>& pick, const Matrix4x4& toClip,
                  int width, int height, bool depthTest, GpuCache& cache) {
  vertices_.clear();
  batches_.clear();
  const Vector2 half(static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f);
  // Maps clip space to pixels: x = 0 at a width of 800 gives 400. A point at or behind the viewer
  // has no usable projection, so the flag is cleared instead of dividing by w.
  auto toPixels = [&](Vector3 p, bool& inFront) {
    const Vector4 clip = toClip * Vector4(p, 1.0f);
    inFront = clip.w > 1e-6f;
    return inFront ? Vector2((clip.x / clip.w + 1.0f) * half.x, (clip.y / clip.w + 1.0f) * half.y)
                   : Vector2::zero();
  };
  for (const UiDrawItem& item : items) {
    if (!item.graphic || !pick(item)) continue;
    const Rect r = item.graphic->rectTransform().rect();
    bool a = false, b = false, c = false;
    const Vector2 p0 = toPixels(item.corners[0], a), p1 = toPixels(item.corners[3], b),
                  p2 = toPixels(item.corners[1], c);
    // Pixels per canvas unit where the item is, for the glyphs' raster size.
    float scale = 0.0f;
    // A rect 200 units wide that covers 300 pixels gives 1.5. The larger axis is taken so that
    // text is not rasterised too coarsely on a stretched item. If one of the three corners is
    // behind the viewer the scale stays 0: text is skipped, images are still built.
    if (a && b && c && r.width > 0.0f && r.height > 0.0f)
      scale = std::max((p1 - p0).magnitude() / r.width, (p2 - p0).magnitude() / r.height);
    Builder(*this, item, cache, scale).build();
  }
  flush(toClip, depthTest);
}

void UiPass::endFrame() {
  // Vertices carry atlas uv from building until flush(), so trimming in between would leave them
  // pointing at other glyphs.
  if (atlas_) atlas_->trimIfFull();
}

}  // namespace engine::gl

namespace engine::gl {

void UiPass::flush(const Matrix4x4& toClip, bool depthTest) {
  if (batches_.empty()) return;
  if (atlas_) atlas_->texture();  // glyphs met while building are uploaded now
  glUseProgram(program_.id());
  glUniformMatrix4fv(program_.uniform("uMatrix"), 1, GL_FALSE, toClip.data());
  glUniform1i(program_.uniform("uTexture"), 0);
  // Shapes come in both windings: box() runs clockwise, a counter-clockwise radial fill the other
  // way, and a world canvas can be seen from behind.
  glDisable(GL_CULL_FACE);
  if (depthTest) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that the target's coverage builds up properly: 0.5 drawn over 0.5
  // gives 0.75, where the colour factors would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vao_.get());
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
               vertices_.data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  const GLint coverage = program_.uniform("uCoverage");
  for (const Batch& b : batches_) {
    glBindTexture(GL_TEXTURE_2D, b.texture);
    glUniform1i(coverage, b.coverage ? 1 : 0);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  // The depth mask also governs glClear, so leaving it off would stop later depth clears. Culling,
  // the depth test and the program stay as set here, and whatever draws next has to set its own.
  glDepthMask(GL_TRUE);
}

}  // namespace engine::gl
