#include "engine/net/image.h"

#include <stb_image.h>

#include <climits>

namespace engine {

Image Image::placeholder() {
  Image image;
  image.width = image.height = 2;
  image.rgba.assign(std::size_t{16}, 128);  // 2x2 RGBA
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

bool decodeImage(std::string_view bytes, Image& out, std::string& error, std::size_t maxPixels) {
  out = Image::placeholder();
  if (bytes.empty() || bytes.size() > INT_MAX) {
    error = bytes.empty() ? "no picture bytes" : "picture bytes too long";
    return false;
  }
  if (!bytes.starts_with("\x89PNG\r\n\x1a\n") && !bytes.starts_with("\xff\xd8\xff")) {
    error = "not a PNG or JPEG picture";
    return false;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  // Size first, so an oversized picture is refused before any pixel memory is taken.
  if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
    error = std::string("not a picture: ") + stbi_failure_reason();
    return false;
  }
  if (width <= 0 || height <= 0 ||
      static_cast<std::size_t>(width) * static_cast<std::size_t>(height) > maxPixels) {
    error = "picture of " + std::to_string(width) + "x" + std::to_string(height) +
            " pixels is over the cap of " + std::to_string(maxPixels);
    return false;
  }
  stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
  if (!pixels) {
    error = std::string("broken picture: ") + stbi_failure_reason();
    return false;
  }
  out.width = width;
  out.height = height;
  out.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return true;
}

}  // namespace engine
