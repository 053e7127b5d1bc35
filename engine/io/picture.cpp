/*
 * Checks PNG and JPEG bytes and decodes them to RGBA. readPictureHeader picks a walker by the
 * leading bytes; the walker steps through chunks or segments without decoding pixels and takes the
 * declared size, which is then held against the pixel cap. decodePicture runs that check first,
 * because the declared size also sets how much memory the decoder may ask for in one allocation.
 * Failures return false with a message in error.
 */
#include "engine/io/picture.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "engine/io/picture_stb.h"

namespace engine {
namespace {

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view jpegStart = "\xff\xd8";

// The caller must make sure at + count lies within bytes. The bytes 00 00 01 02 give 258; the
// unsigned cast keeps a byte of 0x80 or more from spreading its sign over the higher bits.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

// Returns false so that callers can fail in one expression; behind `sized ||` it runs, and sets
// the error, only when no size was found.
bool broken(std::string& error, const std::string& why) {
  error = "broken picture: " + why;
  return false;
}

bool readPng(std::string_view bytes, PictureHeader& out, std::string& error) {
  std::size_t at = pngSignature.size();
  bool sized = false;
  while (at < bytes.size()) {
    // Each chunk has 12 bytes besides its data: length, type and checksum. This test also keeps
    // the subtraction below from wrapping; with 40 bytes left, a chunk may claim at most 28.
    if (bytes.size() - at < 12) return broken(error, "cut off inside a chunk");
    const std::uint64_t length = bigEndian(bytes, at, 4);
    const std::string type(bytes.substr(at + 4, 4));
    if (length > bytes.size() - at - 12)
      return broken(error, "chunk '" + type + "' claims " + std::to_string(length) +
                               " bytes, more than the file holds");
    if (!sized) {
      // Only the first chunk gets here with sized unset, so the size must come before anything
      // else. Its data starts 8 bytes in, width first and height 4 bytes later.
      if (type != "IHDR" || length != 13) return broken(error, "no IHDR chunk first");
      // Sizes past INT_MAX are too large anyway; kept at INT_MAX they stay positive.
      out.width = static_cast<int>(std::min<std::uint32_t>(bigEndian(bytes, at + 8, 4), INT_MAX));
      out.height = static_cast<int>(std::min<std::uint32_t>(bigEndian(bytes, at + 12, 4), INT_MAX));
      sized = true;
    }
    if (type == "IEND") break;
    at += static_cast<std::size_t>(length) + 12;
  }
  return sized || broken(error, "no IHDR chunk");
}

// The three values left out lie inside the range but do not start a frame, so no size may be read
// from them.
bool isFrameMarker(unsigned char marker) {
  return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// A Huffman table segment holds tables of 17 bytes plus one per code; more than 256 codes in a
// table would overrun the decoder's arrays.
bool checkHuffmanTables(std::string_view segment, std::string& error) {
  std::size_t at = 0;
  while (at < segment.size()) {
    if (segment.size() - at < 17) return broken(error, "short Huffman table");
    const auto kind = static_cast<unsigned char>(segment[at]);
    // The high half of the byte is the table class, 0 or 1, and the low half its slot, 0 to 3:
    // 0x11 passes, 0x20 does not.
    if ((kind >> 4) > 1 || (kind & 15) > 3) return broken(error, "bad Huffman table kind");
    std::size_t codes = 0;
    // Sixteen counts, one per code length, follow the kind byte. If they add up to 12, the table
    // takes 17 + 12 = 29 bytes.
    for (std::size_t i = 1; i <= 16; ++i) codes += static_cast<unsigned char>(segment[at + i]);
    if (codes > 256)
      return broken(error, "Huffman table of " + std::to_string(codes) + " codes (256 at most)");
    at += 17 + codes;
  }
  // The last table's codes may reach beyond the segment; at then overshoots the size, which ends
  // the loop and is caught here.
  return at == segment.size() || broken(error, "Huffman table runs past its segment");
}

// The index of the next marker after entropy-coded data starting at `at`.
std::size_t skipScan(std::string_view bytes, std::size_t at) {
  for (; at + 1 < bytes.size(); ++at) {
    if (static_cast<unsigned char>(bytes[at]) != 0xff) continue;
    const auto next = static_cast<unsigned char>(bytes[at + 1]);
    // Within a scan, ff 00 is an escaped data byte, ff ff is fill and ff d0 to ff d7 are restart
    // markers, so none of them ends it.
    if (next != 0x00 && next != 0xff && (next < 0xd0 || next > 0xd7)) return at;
  }
  return bytes.size();
}

// Walks every segment to the end of the picture: the frame header gives the size, and every
// Huffman table (progressive pictures define some between scans) is checked.
bool readJpeg(std::string_view bytes, PictureHeader& out, std::string& error) {
  bool sized = false;
  std::size_t at = jpegStart.size();
  while (at + 4 <= bytes.size()) {
    if (static_cast<unsigned char>(bytes[at]) != 0xff) return broken(error, "no marker where due");
    const auto marker = static_cast<unsigned char>(bytes[at + 1]);
    if (marker == 0xff) {  // fill byte
      // Steps one byte, not two, since the second ff may itself begin the marker.
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) {  // markers without a length
      at += 2;
      continue;
    }
    if (marker == 0xd9) break;  // the end
    const std::size_t length = bigEndian(bytes, at + 2, 2);
    // The length counts its own two bytes. A length of 20 means 18 bytes of content from at + 4
    // and the next marker at at + 22.
    if (length < 2 || length > bytes.size() - at - 2)
      return broken(error, "a segment runs past the end of the file");
    if (marker == 0xc4 && !checkHuffmanTables(bytes.substr(at + 4, length - 2), error))
      return false;
    if (isFrameMarker(marker) && !sized) {
      // Height and width end at at + 8, which a length of 8 covers. Height is stored first, and
      // the first frame header found sets the size.
      if (length < 8) return broken(error, "short frame header");
      out.height = static_cast<int>(bigEndian(bytes, at + 5, 2));
      out.width = static_cast<int>(bigEndian(bytes, at + 7, 2));
      sized = true;
    }
    at += 2 + length;
    // Scan data carries no length, so the next marker has to be searched for.
    if (marker == 0xda) at = skipScan(bytes, at);
  }
  return sized || broken(error, "no frame header");
}

}  // namespace

bool readPictureHeader(std::string_view bytes, PictureHeader& out, std::string& error,
                       std::size_t maxPixels) {
  out = {};
  bool ok = false;
  if (bytes.empty()) {
    error = "no picture bytes";
  } else if (bytes.starts_with(pngSignature)) {
    ok = readPng(bytes, out, error);
  } else if (bytes.starts_with(jpegStart)) {
    ok = readJpeg(bytes, out, error);
  } else {
    error = "not a PNG or JPEG picture";
  }
  if (!ok) return false;
  if (out.width <= 0 || out.height <= 0) {
    error = "picture of " + std::to_string(out.width) + "x" + std::to_string(out.height) +
            " has no pixels";
    return false;
  }
  // Widened before multiplying: 65535 x 65535 is 4294836225, too much for a 32-bit int. Exactly
  // maxPixels is still allowed.
  if (static_cast<std::uint64_t>(out.width) * static_cast<std::uint64_t>(out.height) > maxPixels) {
    error = "picture too large: " + std::to_string(out.width) + "x" + std::to_string(out.height) +
            " pixels, over the cap of " + std::to_string(maxPixels);
    return false;
  }
  return true;
}

}  // namespace engine

namespace engine {

bool decodePicture(std::string_view bytes, DecodedPicture& out, std::string& error,
                   std::size_t maxPixels) {
  out = {};
  PictureHeader header;
  if (!readPictureHeader(bytes, header, error, maxPixels)) return false;
  // The decoder takes its byte count as an int.
  if (bytes.size() > INT_MAX) {
    error = "picture bytes too long";
    return false;
  }
  // For a 100x100 picture of 5000 bytes the cap is 160000 + 20000 + 1048576 = 1228576; the fixed
  // last part leaves small pictures working room.
  const std::size_t pixels =
      static_cast<std::size_t>(header.width) * static_cast<std::size_t>(header.height);
  // 16-bit samples of four channels, grown by doubling, plus the compressed bytes twice over.
  const std::size_t cap = pixels * 16 + bytes.size() * 4 + (std::size_t{1} << 20);
  int width = 0, height = 0;
  std::string reason;
  const auto decoded = picture_detail::decodeRgba(bytes, cap, width, height, reason);
  if (!decoded) {
    error = "broken picture: " + reason;
    return false;
  }
  out.width = width;
  out.height = height;
  // Copies four bytes per pixel, using the size the decoder reported; the decoder's own buffer is
  // freed when decoded goes out of scope.
  out.rgba.assign(decoded.get(), decoded.get() + static_cast<std::size_t>(width) * height * 4);
  return true;
}

}  // namespace engine
