/*
 * Turns encoded picture bytes into RGBA pixels through the shared decoder, and falls back to a
 * fixed 2x2 image when decoding fails.
 */
#include "engine/net/image.h"

#include <utility>

#include "engine/io/picture.h"

namespace engine {

Image Image::placeholder() {
  Image image;
  image.width = image.height = 2;
  image.rgba.assign(std::size_t{16}, 128);  // 2x2 RGBA
  // Alpha is the fourth byte of each pixel, so bytes 3, 7, 11 and 15 become opaque.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

bool decodeImage(std::string_view bytes, Image& out, std::string& error, std::size_t maxPixels) {
  DecodedPicture picture;
  if (!decodePicture(bytes, picture, error, maxPixels)) {
    out = Image::placeholder();
    return false;
  }
  out.width = picture.width;
  out.height = picture.height;
  out.rgba = std::move(picture.rgba);
  return true;
}

}  // namespace engine
