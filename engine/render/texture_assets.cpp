// Asset loaders for textures (PNG/JPEG files) and render textures (small JSON files:
// {"width": 512, "height": 512, "depth": 24}).
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Reads in binary mode so that no newline translation alters image data. Only a failed open
// returns false; an empty file succeeds and leaves out empty.
bool readFile(const std::filesystem::path& file, std::vector<std::uint8_t>& out,
              std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "'" + file.string() + "' cannot be opened";
    return false;
  }
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

std::shared_ptr<Asset> loadTexture(const std::filesystem::path& file, std::string& error) {
  std::vector<std::uint8_t> bytes;
  if (!readFile(file, bytes, error)) return nullptr;
  auto texture = Texture::fromImageBytes(bytes, error);
  // The loader's own message is kept as the tail, with the file name put in front of it.
  if (!texture) error = "texture '" + file.string() + "': " + error;
  return texture;
}

std::shared_ptr<Asset> loadRenderTexture(const std::filesystem::path& file, std::string& error) {
  std::vector<std::uint8_t> bytes;
  if (!readFile(file, bytes, error)) return nullptr;
  // The last two arguments turn exceptions off and allow comments. Malformed text, an empty file
  // included, therefore comes back as a discarded value, tested below.
  const auto j = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false, true);
  // False means the key is present but unusable: not an integer, or outside 0 to 65536. A missing
  // key succeeds with the fallback, so a missing width becomes -1 and is caught by the width < 1
  // test.
  auto number = [&](const char* key, int fallback, int& out) {
    out = fallback;
    if (!j.contains(key)) return true;
    if (!j[key].is_number_integer()) return false;
    const auto v = j[key].get<std::int64_t>();
    if (v < 0 || v > 1 << 16) return false;
    out = static_cast<int>(v);
    return true;
  };

  int width = 0, height = 0, depth = 0;
  if (j.is_discarded() || !j.is_object() || !number("width", -1, width) ||
      !number("height", -1, height) || !number("depth", 24, depth) || width < 1 || height < 1) {
    error = "render texture '" + file.string() +
            "': expected {\"width\": >0, \"height\": >0, \"depth\": bits}";
    return nullptr;
  }
  // Widened before multiplying: 65536 * 65536 is 4294967296, which a 32-bit int cannot hold.
  if (static_cast<std::int64_t>(width) * height > Texture::maxPixelCount) {
    error = "render texture '" + file.string() + "' is over the pixel cap";
    return nullptr;
  }
  return std::make_shared<RenderTexture>(width, height, depth);
}

// Initialising this constant is what registers both loaders; nothing reads its value.
[[maybe_unused]] const bool registered = [] {
  Assets::registerLoader(Texture::assetKind(), loadTexture);
  Assets::registerLoader(RenderTexture::assetKind(), loadRenderTexture);
  return true;
}();

}  // namespace
}  // namespace engine
