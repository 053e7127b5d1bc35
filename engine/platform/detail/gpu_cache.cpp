/*
 * Mirrors engine meshes, textures and render textures into GL objects and hands back what a draw
 * call needs. A lookup stamps its entry with the current frame number, compares the object's
 * version with the one last uploaded, and uploads again only on a difference. Pruning reads those
 * stamps, so the frame number has to be set before the frame's lookups. For a render texture the
 * version tracks only the CPU pixels, so what was drawn into it survives until they change, its
 * size changes or the entry is pruned.
 */
#include "engine/platform/detail/gpu_cache.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/log.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine::gl {
namespace {

// A copy unused for this many frames is dropped; a render texture then starts again from
// its CPU pixels.
constexpr std::uint64_t keepFrames = 600;

// Interleaved layout of the vertex buffer: eight floats, 32 bytes, with the normal at byte 12 and
// the uv at byte 24. The struct's size is the stride, so a new field also needs its own attribute
// set up in upload().
struct Vertex {
  float position[3];
  float normal[3];
  float uv[2];
};

// Records the buffer bound to GL_ARRAY_BUFFER at the time of the call, and into the vertex array
// then bound. With a buffer bound, GL reads the pointer argument as a byte offset, hence the cast.
void setAttribute(GLuint index, GLint size, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

// Trilinear without mipmaps falls back to GL_LINEAR, because a mipmap filter on a texture that has
// only level 0 makes it incomplete.
void applySampling(const engine::Texture& texture, bool hasMipmaps) {
  const bool point = texture.filterMode == FilterMode::point;
  const GLint minFilter = point ? GL_NEAREST
                          : hasMipmaps && texture.filterMode == FilterMode::trilinear
                              ? GL_LINEAR_MIPMAP_LINEAR
                              : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
  const GLint wrap = texture.wrapMode == TextureWrapMode::repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Needs a current GL context. The single white texel stands in for absent or empty textures.
GpuCache::GpuCache() : white_(makeTexture()) {
  const std::uint8_t pixel[4] = {255, 255, 255, 255};
  glBindTexture(GL_TEXTURE_2D, white_.get());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  // GL's default minifying filter expects mipmaps, which this texture does not have.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GpuCache::~GpuCache() = default;

// Meshes go as soon as their owner is gone; otherwise age decides. An entry last used in frame 100
// is kept through frame 700 and dropped in frame 701. Pointers and references handed out earlier
// for a dropped entry are dead after this.
void GpuCache::prune() {
  auto stale = [this](std::uint64_t lastUsed) { return frame_ > lastUsed + keepFrames; };
  std::erase_if(
      meshes_, [&](const auto& e) { return e.second.owner.expired() || stale(e.second.lastUsed); });
  std::erase_if(textures_, [&](const auto& e) { return stale(e.second.lastUsed); });
  std::erase_if(targets_, [&](const auto& e) { return stale(e.second.lastUsed); });
}

// The returned pointer stays valid while other meshes are added, since the map does not move its
// elements; only prune() ends it.
const GpuCache::MeshBuffers* GpuCache::mesh(const std::shared_ptr<const Mesh>& mesh) {
  if (!mesh) return nullptr;
  auto& buffers = meshes_[mesh.get()];
  buffers.lastUsed = frame_;
  // The owner check catches a new mesh allocated at a dead one's address, where the version alone
  // might match. On first use the owner is empty, so the upload runs.
  if (buffers.owner.lock() != mesh || buffers.version != mesh->version()) {
    buffers.owner = mesh;
    // Recorded before the outcome is known, so a mesh that fails validation is not checked and
    // logged again until its version changes.
    buffers.version = mesh->version();
    buffers.usable = upload(*mesh, buffers);
  }
  return buffers.usable ? &buffers : nullptr;
}

// Returns false before touching any GL object when validation fails. Otherwise it flattens all
// sub-meshes into one vertex and one index buffer.
bool GpuCache::upload(const Mesh& mesh, MeshBuffers& buffers) {
  std::string error;
  if (!mesh.validate(error)) {
    Log::error("renderer: mesh '" + mesh.name + "' (" + mesh.path + ") is not drawn: " + error);
    return false;
  }
  // Meshes without normals are lit from normals worked out here.
  Mesh withNormals;
  const Mesh* source = &mesh;
  if (mesh.normals.size() != mesh.vertices.size()) {
    withNormals = mesh;
    withNormals.recalculateNormals();
    source = &withNormals;
  }
  std::vector<Vertex> vertices(source->vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vector3 p = source->vertices[i], n = source->normals[i];
    // Uvs may be shorter than the vertex list; the vertices left over get zero.
    const Vector2 t = i < source->uv.size() ? source->uv[i] : Vector2::zero();
    vertices[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {t.x, t.y}};
  }
  std::vector<GLuint> indices;
  buffers.subMeshes.clear();
  for (const auto& sub : source->subMeshes) {
    // The start is taken before the indices are appended: sub-meshes of 6 and 3 indices become (0,
    // 6) and (6, 3).
    buffers.subMeshes.emplace_back(static_cast<GLsizei>(indices.size()),
                                   static_cast<GLsizei>(sub.size()));
    indices.insert(indices.end(), sub.begin(), sub.end());
  }
  // GL names are made once; a later version refills the same buffers.
  if (!buffers.vao) {
    buffers.vao = makeVertexArray();
    buffers.vertices = makeBuffer();
    buffers.indices = makeBuffer();
  }
  // The vertex array comes first because it remembers the element buffer binding and the attribute
  // pointers set below.
  glBindVertexArray(buffers.vao.get());
  glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices.get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
               vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices.get());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
               indices.data(), GL_STATIC_DRAW);
  setAttribute(0, 3, offsetof(Vertex, position));
  setAttribute(1, 3, offsetof(Vertex, normal));
  setAttribute(2, 2, offsetof(Vertex, uv));
  // Unbound so that a later element buffer binding does not end up in this mesh's vertex array.
  glBindVertexArray(0);
  return true;
}

GLuint GpuCache::texture(const engine::Texture& texture) {
  if (texture.empty()) return white_.get();
  if (const auto* rt = dynamic_cast<const RenderTexture*>(&texture)) {
    // Goes through target() so that pending CPU changes reach the GPU image before it is sampled.
    Target& t = target(const_cast<RenderTexture&>(*rt));
    glBindTexture(GL_TEXTURE_2D, t.color.get());
    applySampling(texture, false);
    return t.color.get();
  }
  TextureCopy& copy = textures_[&texture];
  copy.lastUsed = frame_;
  const bool mipmaps = texture.filterMode == FilterMode::trilinear;
  if (!copy.id) copy.id = makeTexture();
  glBindTexture(GL_TEXTURE_2D, copy.id.get());
  // A size change forces an upload even when the version is equal. Filter and wrap are applied
  // below on each call, so changing them needs no new upload.
  if (copy.version != texture.version() || copy.width != texture.width() ||
      copy.height != texture.height()) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture.rgbaData());
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    copy.version = texture.version();
    copy.width = texture.width();
    copy.height = texture.height();
  }
  applySampling(texture, mipmaps);
  return copy.id.get();
}

GpuCache::Target& GpuCache::target(RenderTexture& texture) {
  Target& t = targets_[&texture];
  t.lastUsed = frame_;
  // Sizes are clamped to 1 exactly as in uploadTarget(). Without the same clamp here, a texture of
  // width 0 would differ from its stored width of 1 on each call and lose its GPU image each time.
  if (!t.framebuffer || t.cpuVersion != texture.version() ||
      t.width != std::max(1, texture.width()) || t.height != std::max(1, texture.height()))
    uploadTarget(texture, t);
  return t;
}

void GpuCache::uploadTarget(const RenderTexture& texture, Target& t) {
  // Called in the middle of drawing (a render texture sampled by a material): whatever is
  // bound for drawing stays bound.
  GLint drawing = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
  GLboolean depthWrites = GL_TRUE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
  const bool scissor = glIsEnabled(GL_SCISSOR_TEST);
  const int w = std::max(1, texture.width()), h = std::max(1, texture.height());
  // Storage is rebuilt only for a new size; a mere CPU change keeps the objects and goes straight
  // to the fill below.
  if (!t.framebuffer || t.width != w || t.height != h) {
    t.framebuffer = makeFramebuffer();
    t.color = makeTexture();
    t.depth = makeRenderbuffer();
    glBindTexture(GL_TEXTURE_2D, t.color.get());
    // Allocates without data; the pixels or the clear colour follow further down.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    applySampling(texture, false);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth.get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color.get(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              t.depth.get());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      Log::error("renderer: render texture '" + texture.name + "' has no usable framebuffer");
    t.width = w;
    t.height = h;
  }
  // The CPU side changed (or this is the first use): it becomes the image.
  glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer.get());
  // glClear obeys both the scissor box and the depth mask, so the box is switched off here and
  // depth writes are switched on before each clear.
  glDisable(GL_SCISSOR_TEST);
  Color32 solid;
  // A single-colour image is produced by a clear, with no pixel upload.
  if (texture.isSolid(&solid)) {
    const Color c = solid;
    glClearColor(c.r, c.g, c.b, c.a);
    glClearDepth(1.0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    glBindTexture(GL_TEXTURE_2D, t.color.get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, texture.rgbaData());
    glClearDepth(1.0);
    glDepthMask(GL_TRUE);
    // Depth left from earlier drawing would hide new geometry behind an image that is no longer
    // there.
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  // Marks the CPU pixels as taken over; until the version moves again, target() leaves the GPU
  // image alone.
  t.cpuVersion = texture.version();
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
  glDepthMask(depthWrites);
  if (scissor) glEnable(GL_SCISSOR_TEST);
}

std::vector<std::uint8_t> GpuCache::readPixels(const RenderTexture& texture) {
  // A plain lookup: reading neither creates a target, nor uploads pending CPU pixels, nor renews
  // the entry's age.
  auto it = targets_.find(&texture);
  if (it == targets_.end()) return {};
  const Target& t = it->second;
  // Four bytes per pixel with no row padding, matching the pack alignment of 1 below: a 3 by 2
  // target gives 24 bytes.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(t.width) * t.height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, t.framebuffer.get());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

}  // namespace engine::gl
