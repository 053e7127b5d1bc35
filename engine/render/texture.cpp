/*
 * Stores, loads and edits RGBA pixels on the CPU. A texture is either solid, with one colour and
 * no stored pixels, or holds width * height pixels in rows from the bottom. Code that needs single
 * pixels calls materialize() first to go from solid to stored, and fill() goes back. Each change
 * to size or colours ends in touch(), so version() tells holders of a copy to refresh it. Loaders
 * check their input before they change any member, which is how a failed load leaves the old image
 * in place.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/io/picture.h"
#include "engine/math/mathf.h"

namespace engine {

// loadRgba copies bytes straight over Color32 values and rgbaData casts them back, so both depend
// on four bytes per pixel.
static_assert(sizeof(Color32) == 4, "pixels are handed out as packed RGBA bytes");

bool Texture::validSize(int width, int height, std::string& error) {
  if (width < 0 || height < 0) {
    error = "negative texture size " + std::to_string(width) + "x" + std::to_string(height);
    return false;
  }
  // Multiplied in 64 bits, since two large int sides would overflow before the comparison.
  // 4096x4096 just passes; 4097x4096 does not. Zero sides pass too and make an empty texture.
  if (static_cast<std::int64_t>(width) * height > maxPixelCount) {
    error = "texture of " + std::to_string(width) + "x" + std::to_string(height) +
            " is over the pixel cap of " + std::to_string(maxPixelCount);
    return false;
  }
  return true;
}

Texture::Texture(int width, int height, Color32 fill) { resize(width, height, fill); }

bool Texture::resize(int width, int height, Color32 fill) {
  std::string error;
  if (!validSize(width, height, error)) {
    Log::error("Texture '" + name + "': " + error + "; size left unchanged");
    return false;
  }
  width_ = width;
  height_ = height;
  // Drops the old pixels as well, so nothing of the old size survives, and bumps the version.
  this->fill(fill);
  return true;
}

std::shared_ptr<Texture> Texture::fromRgba(int width, int height,
                                           std::span<const std::uint8_t> rgba, std::string& error) {
  auto t = std::make_shared<Texture>();
  if (!t->loadRgba(width, height, rgba, error)) return nullptr;
  return t;
}

std::shared_ptr<Texture> Texture::fromImageBytes(std::span<const std::uint8_t> bytes,
                                                 std::string& error) {
  auto t = std::make_shared<Texture>();
  if (!t->loadImage(bytes, error)) return nullptr;
  return t;
}

bool Texture::loadRgba(int width, int height, std::span<const std::uint8_t> rgba,
                       std::string& error) {
  if (!validSize(width, height, error)) return false;
  const auto needed = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  // Only a shortage is an error; bytes beyond the needed count are ignored. A 2x2 texture needs
  // 16.
  if (rgba.size() < needed) {
    error = "RGBA data of " + std::to_string(rgba.size()) + " bytes is short of the " +
            std::to_string(needed) + " a " + std::to_string(width) + "x" + std::to_string(height) +
            " texture needs";
    return false;
  }
  width_ = width;
  height_ = height;
  pixels_.resize(needed / 4);
  // A size with a zero side may come with null data pointers, which memcpy must not be given.
  if (needed > 0) std::memcpy(pixels_.data(), rgba.data(), needed);
  solid_ = false;
  touch();
  return true;
}

bool Texture::loadImage(std::span<const std::uint8_t> bytes, std::string& error) {
  DecodedPicture picture;
  if (!decodePicture(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                     picture, error, static_cast<std::size_t>(maxPixelCount)))
    return false;
  const int w = picture.width, h = picture.height;
  // Images are stored top row first; ours start at the bottom.
  const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
  std::vector<std::uint8_t> flipped(rowBytes * static_cast<std::size_t>(h));
  // Source row 0, the top, lands in row h - 1; with h = 3, rows 0, 1, 2 go to 2, 1, 0.
  for (int row = 0; row < h; ++row)
    std::memcpy(flipped.data() + rowBytes * static_cast<std::size_t>(h - 1 - row),
                picture.rgba.data() + rowBytes * static_cast<std::size_t>(row), rowBytes);
  return loadRgba(w, h, flipped, error);
}

// Const because the colours seen from outside stay the same, which is also why the version is not
// bumped. Call it before any indexing of pixels_, which is empty while solid_ is set.
void Texture::materialize() const {
  if (!solid_) return;
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), solidColor_);
  solid_ = false;
}

Color32 Texture::getPixel(int x, int y) const {
  if (empty()) return Color32(0, 0, 0, 0);
  // Must come before the indexing below, as a solid texture has no pixels to index.
  if (solid_) return solidColor_;
  x = mathf::clamp(x, 0, width_ - 1);
  y = mathf::clamp(y, 0, height_ - 1);
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Texture::setPixel(int x, int y, Color32 color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  materialize();
  pixels_[static_cast<std::size_t>(y) * width_ + x] = color;
  touch();
}

Color32 Texture::sample(float u, float v) const {
  if (empty()) return Color32(0, 0, 0, 0);
  if (solid_) return solidColor_;
  auto texel = [this](float t, int size) {
    // NaN and infinity cannot be converted to int, so they read texel 0.
    if (!std::isfinite(t)) return 0;
    // Keeps the fraction: at size 4, u = -0.25 becomes 0.75 and reads texel 3, and u = 1 becomes 0
    // and reads texel 0. With clamp, u = 1 gives 4, which is held to 3.
    if (wrapMode == TextureWrapMode::repeat) t -= std::floor(t);
    return mathf::clamp(static_cast<int>(std::floor(t * static_cast<float>(size))), 0, size - 1);
  };
  return getPixel(texel(u, width_), texel(v, height_));
}

std::vector<Color32> Texture::getPixels() const {
  materialize();
  return pixels_;
}

bool Texture::setPixels(std::span<const Color32> pixels) {
  if (pixels.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
    Log::error("Texture '" + name + "': setPixels given " + std::to_string(pixels.size()) +
               " pixels for " + std::to_string(width_) + "x" + std::to_string(height_));
    return false;
  }
  pixels_.assign(pixels.begin(), pixels.end());
  solid_ = false;
  touch();
  return true;
}

void Texture::fill(Color32 color) {
  pixels_.clear();
  // clear() alone would keep the capacity; this asks for the memory to be given back.
  pixels_.shrink_to_fit();
  solid_ = true;
  solidColor_ = color;
  touch();
}

void Texture::fillRect(int x, int y, int width, int height, Color32 color) {
  // Clips to the texture, adding in 64 bits so that a large x + width cannot wrap. On a texture 8
  // wide, x = -2 and width = 5 cover columns 0 to 2. A negative width leaves nothing to draw.
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 =
      static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(x) + width, width_));
  const int y1 =
      static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(y) + height, height_));
  if (x0 >= x1 || y0 >= y1) return;
  // Covering everything goes through fill, which keeps the texture solid instead of storing equal
  // pixels.
  if (x0 == 0 && y0 == 0 && x1 == width_ && y1 == height_) return fill(color);
  Color32 current;
  // Nothing would change, so neither the pixels are stored nor the version bumped.
  if (isSolid(&current) && current == color) return;
  materialize();
  for (int row = y0; row < y1; ++row)
    std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(row) * width_ + x0, x1 - x0, color);
  touch();
}

void Texture::copyRegion(const Texture& source, int x, int y) {
  if (&source == this || source.empty() || empty()) return;
  if (x == 0 && y == 0 && source.width_ == width_ && source.height_ == height_)
    return copyFrom(source);
  Color32 solid;
  // A solid source has no pixels to copy from; fillRect does the same clipping. Past this line
  // source.pixels_ is filled.
  if (source.isSolid(&solid)) return fillRect(x, y, source.width_, source.height_, solid);
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = static_cast<int>(
      std::min<std::int64_t>(static_cast<std::int64_t>(x) + source.width_, width_));
  const int y1 = static_cast<int>(
      std::min<std::int64_t>(static_cast<std::int64_t>(y) + source.height_, height_));
  if (x0 >= x1 || y0 >= y1) return;
  materialize();
  for (int row = y0; row < y1; ++row) {
    // Skips the part of source cut off at the left and bottom: with x = -2, x0 is 0 and copying
    // starts at source column 2.
    const auto from =
        source.pixels_.begin() + static_cast<std::ptrdiff_t>(row - y) * source.width_ + (x0 - x);
    std::copy_n(from, x1 - x0, pixels_.begin() + static_cast<std::ptrdiff_t>(row) * width_ + x0);
  }
  touch();
}

void Texture::copyFrom(const Texture& source) {
  if (&source == this || empty()) return;
  Color32 solid;
  // Tested before the sizes, because a solid source needs no resampling. An empty source counts as
  // solid and clear, so it clears this texture.
  if (source.isSolid(&solid)) return fill(solid);
  if (source.width_ == width_ && source.height_ == height_) {
    pixels_ = source.pixels_;
    solid_ = false;
    touch();
    return;
  }
  // Each target pixel takes the source texel at x * source width / width, rounded down: 4 columns
  // into 2 reads columns 0 and 2, and 2 into 4 reads 0, 0, 1, 1.
  materialize();
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      pixels_[static_cast<std::size_t>(y) * width_ + x] = source.getPixel(
          static_cast<int>(static_cast<std::int64_t>(x) * source.width_ / width_),
          static_cast<int>(static_cast<std::int64_t>(y) * source.height_ / height_));
  touch();
}

const std::uint8_t* Texture::rgbaData() const {
  if (empty()) return nullptr;
  materialize();
  // The pointer lasts only until the pixels are next reallocated or dropped, as fill() does.
  return reinterpret_cast<const std::uint8_t*>(pixels_.data());
}

bool Texture::isSolid(Color32* color) const {
  // An empty texture counts as solid even when loadRgba has cleared solid_ for a zero size, and it
  // reports clear rather than solidColor_.
  if (!solid_ && !empty()) return false;
  if (color) *color = empty() ? Color32(0, 0, 0, 0) : solidColor_;
  return true;
}

}  // namespace engine
