#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Decoded pixels, 8-bit RGBA, rows top to bottom; the render side turns it into a texture.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  bool empty() const { return width == 0 || height == 0; }
  // What a picture shows when it could not be had: a small opaque grey square.
  static Image placeholder();
};

inline constexpr std::size_t defaultMaxPicturePixels = std::size_t{4096} * 4096;

// PNG or JPEG bytes to RGBA. False with `error` set for bytes that are no picture, a broken
// picture, or one with more than `maxPixels` pixels; `out` is then the placeholder.
bool decodeImage(std::string_view bytes, Image& out, std::string& error,
                 std::size_t maxPixels = defaultMaxPicturePixels);

}  // namespace engine
