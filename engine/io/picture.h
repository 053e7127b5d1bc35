#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a PNG or JPEG declares before any pixel is decoded.
struct PictureHeader {
  int width = 0;
  int height = 0;
};

// Reads the declared size of PNG or JPEG bytes and checks the structure a decoder would
// otherwise trust: a PNG chunk may not claim more bytes than the file holds (a decoder sizes its
// buffers from those claims, so 100 bytes could ask for gigabytes). False with `error` set for
// bytes that are no picture, a broken structure, or more than `maxPixels` pixels, which gets its
// own message. Decoding a picture that passes takes memory in proportion to its bytes and pixels.
bool readPictureHeader(std::string_view bytes, PictureHeader& out, std::string& error,
                       std::size_t maxPixels);

// 8-bit RGBA, rows top to bottom.
struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// PNG or JPEG bytes to RGBA, after readPictureHeader passed them; no single allocation of the
// decoder may exceed what a picture of the declared size needs. False with `error` set.
bool decodePicture(std::string_view bytes, DecodedPicture& out, std::string& error,
                   std::size_t maxPixels);

}  // namespace engine
