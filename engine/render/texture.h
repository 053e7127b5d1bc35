#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/reflection.h"
#include "engine/math/color.h"

namespace engine {

CASA_ENUM(FilterMode, point, bilinear, trilinear)
CASA_ENUM(TextureWrapMode, repeat, clamp)

// RGBA8 pixels kept on the CPU, readable and writable. Row 0 is the bottom row (as uploaded to
// OpenGL and as uv (0, 0) reads it); decoded images are flipped to match. A texture filled with
// one colour stores no pixels until something reads or writes one.
class Texture : public Asset {
 public:
  static const char* assetKind() { return "Texture"; }
  // Anything larger is refused: 4096 x 4096 is 64 MiB of pixels already.
  static constexpr std::int64_t maxPixelCount = 4096LL * 4096LL;

  Texture() = default;
  // A bad size (negative, or over the cap) logs an error and leaves the texture empty (0 x 0).
  Texture(int width, int height, Color32 fill = Color32(0, 0, 0, 0));
  virtual ~Texture() = default;
  Texture(const Texture&) = default;
  Texture& operator=(const Texture&) = default;

  // Empty with `error` set when the size is bad or rgba holds fewer than width * height * 4
  // bytes. Rows run bottom-up.
  static std::shared_ptr<Texture> fromRgba(int width, int height,
                                           std::span<const std::uint8_t> rgba, std::string& error);
  // PNG or JPEG. Empty with `error` set when undecodable or too big.
  static std::shared_ptr<Texture> fromImageBytes(std::span<const std::uint8_t> bytes,
                                                 std::string& error);
  // Replace the contents in place; on failure the texture is left as it was.
  bool loadRgba(int width, int height, std::span<const std::uint8_t> rgba, std::string& error);
  bool loadImage(std::span<const std::uint8_t> bytes, std::string& error);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  // Changes the size and fills with `fill`; false (and no change) for a bad size.
  bool resize(int width, int height, Color32 fill = Color32(0, 0, 0, 0));

  // Coordinates outside are clamped to the edge; an empty texture reads clear.
  Color32 getPixel(int x, int y) const;
  // Outside the texture does nothing.
  void setPixel(int x, int y, Color32 color);
  // Nearest texel at uv in [0, 1], following wrapMode outside it.
  Color32 sample(float u, float v) const;
  std::vector<Color32> getPixels() const;
  // False (and no change) unless pixels.size() == width * height.
  bool setPixels(std::span<const Color32> pixels);
  void fill(Color32 color);
  // The part of the rectangle inside the texture.
  void fillRect(int x, int y, int width, int height, Color32 color);
  // Same size: exact copy; other sizes: nearest-texel resample.
  void copyFrom(const Texture& source);
  // Copies all of source with its bottom-left corner at (x, y), clipped to this texture.
  void copyRegion(const Texture& source, int x, int y);

  // width * height * 4 bytes, rows bottom-up; null when empty. For uploads and hashing.
  const std::uint8_t* rgbaData() const;
  // Bumped by every write, so a GPU copy knows when it is stale.
  std::uint64_t version() const { return version_; }
  // True while the whole texture is one colour, known without reading the pixels.
  bool isSolid(Color32* color = nullptr) const;

  FilterMode filterMode = FilterMode::bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::repeat;

 protected:
  static bool validSize(int width, int height, std::string& error);

 private:
  void materialize() const;
  void touch() { ++version_; }

  int width_ = 0;
  int height_ = 0;
  mutable std::vector<Color32> pixels_;  // empty while solid_
  mutable bool solid_ = true;
  Color32 solidColor_{0, 0, 0, 0};
  std::uint64_t version_ = 1;
};

// A texture cameras and blits draw into. Headless it is an ordinary pixel buffer; the window
// renderer backs it with a framebuffer and reads back only when pixels are asked for.
class RenderTexture : public Texture {
 public:
  static const char* assetKind() { return "RenderTexture"; }

  RenderTexture() = default;
  RenderTexture(int width, int height, int depthBits = 24);

  int depthBits() const { return depthBits_; }
  bool isTemporary() const { return temporary_; }

  // A render texture from a shared pool; its contents are whatever the last user left. Give it
  // back with releaseTemporary. Bad sizes log an error and give a 1 x 1 texture.
  static std::shared_ptr<RenderTexture> getTemporary(int width, int height, int depthBits = 0);
  // Returns it to the pool; releasing one twice or one that is not temporary logs a warning.
  static void releaseTemporary(const std::shared_ptr<RenderTexture>& texture);
  // Pooled textures not handed out, for tests and leak checks.
  static std::size_t pooledCount();
  static void clearPool();

 private:
  int depthBits_ = 24;
  bool temporary_ = false;
  bool inUse_ = false;
};

}  // namespace engine
