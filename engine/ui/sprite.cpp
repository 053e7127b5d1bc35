/*
 * Loads image files as sprites over the whole texture and builds sprites over part of one. The
 * loader is registered with Assets during static initialisation and reports failure as null with a
 * message in error. create clips the rect to the texture, and uvRect turns that rect into
 * fractions.
 */
#include "engine/ui/sprite.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/assets.h"

namespace engine {
namespace {

constexpr std::uintmax_t kMaxImageFileBytes = 64u << 20;

std::shared_ptr<Asset> loadSprite(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) {
    error = "cannot read " + file.string() + ": " + ec.message();
    return nullptr;
  }
  // Tested before the buffer is allocated, so an oversized file costs no memory.
  if (size > kMaxImageFileBytes) {
    error = file.string() + " is larger than the image file limit";
    return nullptr;
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  std::ifstream in(file, std::ios::binary);
  // A file that became shorter since its size was taken fails here too, as the read comes up
  // short.
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    error = "cannot read " + file.string();
    return nullptr;
  }
  std::string decodeError;
  auto texture = Texture::fromImageBytes(bytes, decodeError);
  if (!texture) {
    error = file.string() + ": " + decodeError;
    return nullptr;
  }
  return Sprite::create(std::move(texture));
}

// The comma expression runs the registration and then yields true as the initial value.
[[maybe_unused]] const bool kRegistered =
    (Assets::registerLoader(Sprite::assetKind(), loadSprite), true);

}  // namespace

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot) {
  auto sprite = std::make_shared<Sprite>();
  const float w = texture ? static_cast<float>(texture->width()) : 0.0f;
  const float h = texture ? static_cast<float>(texture->height()) : 0.0f;
  if (rect.width <= 0.0f || rect.height <= 0.0f) rect = {0.0f, 0.0f, w, h};
  const float x0 = std::clamp(rect.xMin(), 0.0f, w);
  const float y0 = std::clamp(rect.yMin(), 0.0f, h);
  // The far edges are clamped from x0 and y0 upwards, so a rect wholly outside gets zero size,
  // never a negative one. In a texture 100 wide, x 80 with width 50 becomes 80..100.
  sprite->rect =
      Rect::minMax(x0, y0, std::clamp(rect.xMax(), x0, w), std::clamp(rect.yMax(), y0, h));
  sprite->texture = std::move(texture);
  sprite->pivot = pivot;
  return sprite;
}

Rect Sprite::uvRect() const {
  // Without pixels there is no size to divide by, so the full range is returned.
  if (!texture || texture->empty()) return {0.0f, 0.0f, 1.0f, 1.0f};
  const float w = static_cast<float>(texture->width());
  const float h = static_cast<float>(texture->height());
  return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace engine
