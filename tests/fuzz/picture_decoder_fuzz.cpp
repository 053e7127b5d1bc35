// Feeds arbitrary bytes to the picture decoder under a small pixel cap. What it accepts must
// match its declared size and the cap.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/io/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t maxPixels = 1 << 16;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  engine::DecodedPicture picture;
  std::string error;
  if (!engine::decodePicture(bytes, picture, error, maxPixels)) return 0;
  const auto pixels = static_cast<std::size_t>(picture.width) * picture.height;
  if (picture.width <= 0 || picture.height <= 0 || pixels > maxPixels ||
      picture.rgba.size() != pixels * 4)
    std::abort();
  return 0;
}
