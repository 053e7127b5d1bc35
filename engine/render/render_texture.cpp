/*
 * Hands out render textures from one shared free list and takes them back, so repeated requests
 * for the same size and depth reuse a buffer. getTemporary takes a match off the list or makes a
 * new texture, and marks it in use; releaseTemporary clears the mark and puts it back. Render
 * textures made any other way are turned away at release.
 */
#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

// Released temporaries kept for reuse. A frame's effect chain asks for the same few sizes
// again and again; the cap stops a leak of odd sizes from growing without bound.
constexpr std::size_t poolCap = 32;

std::vector<std::shared_ptr<RenderTexture>>& pool() {
  static std::vector<std::shared_ptr<RenderTexture>> free;
  return free;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(width, height), depthBits_(std::max(0, depthBits)) {}

std::shared_ptr<RenderTexture> RenderTexture::getTemporary(int width, int height, int depthBits) {
  std::string error;
  // validSize accepts zero, so the lower bound is tested here: 0x64 becomes 1x1.
  if (width < 1 || height < 1 || !validSize(width, height, error)) {
    Log::error("RenderTexture::getTemporary: bad size " + std::to_string(width) + "x" +
               std::to_string(height) + "; giving 1x1");
    width = height = 1;
  }
  auto& free = pool();
  auto it = std::find_if(free.begin(), free.end(), [&](const auto& t) {
    return t->width() == width && t->height() == height && t->depthBits_ == depthBits;
  });
  std::shared_ptr<RenderTexture> texture;
  if (it != free.end()) {
    // Held before the erase, which drops the list's own reference. The name, filterMode and
    // wrapMode stay as the last user left them.
    texture = *it;
    free.erase(it);
  } else {
    texture = std::make_shared<RenderTexture>(width, height, depthBits);
    texture->name = "temporary";
    texture->temporary_ = true;
  }
  texture->inUse_ = true;
  return texture;
}

void RenderTexture::releaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
  if (!texture) return;
  // Without the inUse_ test a second release would list one texture twice, and two callers could
  // then be given the same buffer.
  if (!texture->temporary_ || !texture->inUse_) {
    Log::warning(std::string("RenderTexture::releaseTemporary: ") +
                 (texture->temporary_ ? "released twice" : "not a temporary texture"));
    return;
  }
  texture->inUse_ = false;
  auto& free = pool();
  // The front entry is the one released longest ago; with 32 held it goes, and the count stays at
  // 32.
  if (free.size() >= poolCap) free.erase(free.begin());
  free.push_back(texture);
}

std::size_t RenderTexture::pooledCount() { return pool().size(); }

void RenderTexture::clearPool() { pool().clear(); }

}  // namespace engine
