/*
 * Decodes a RIFF/WAVE buffer into interleaved 16-bit samples. decodeWav walks the chunks in file
 * order, readFormat validates the format chunk, and convert expands the first data chunk by it, so
 * the format has to come earlier. Each failure returns false with the reason in error.
 */
#include <cstring>
#include <optional>

#include "engine/audio/clip_decoders.h"

namespace engine::audio_detail {
namespace {

constexpr std::uint16_t formatPcm = 1;
constexpr std::uint16_t formatExtensible = 0xFFFE;
constexpr std::uint32_t maxFrequency = 384000;

// Shifting single bytes reads little-endian values whatever the host's byte order or the pointer's
// alignment.
std::uint16_t read16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t read32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
bool tagIs(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

struct Format {
  std::uint16_t channels = 0;
  std::uint32_t frequency = 0;
  std::uint16_t bits = 0;
};

// May leave f partly filled on failure; decodeWav keeps it only when this returns true.
bool readFormat(std::span<const std::uint8_t> chunk, Format& f, std::string& error) {
  if (chunk.size() < 16) {
    error = "format chunk is " + std::to_string(chunk.size()) + " bytes, needs 16";
    return false;
  }
  std::uint16_t tag = read16(chunk.data());
  f.channels = read16(chunk.data() + 2);
  f.frequency = read32(chunk.data() + 4);
  const std::uint16_t blockAlign = read16(chunk.data() + 12);
  f.bits = read16(chunk.data() + 14);
  if (tag == formatExtensible) {
    // The sub-format GUID starts with the plain format code.
    if (chunk.size() < 40) {
      error = "extensible format chunk is too short";
      return false;
    }
    tag = read16(chunk.data() + 24);
  }
  if (tag != formatPcm) {
    error = "format " + std::to_string(tag) + " is not integer PCM";
    return false;
  }
  if (f.channels != 1 && f.channels != 2) {
    error = std::to_string(f.channels) + " channels (mono or stereo only)";
    return false;
  }
  if (f.bits != 8 && f.bits != 16) {
    error = std::to_string(f.bits) + "-bit samples (8 or 16 only)";
    return false;
  }
  // The upper limit also keeps the rate within int for the cast in convert.
  if (f.frequency == 0 || f.frequency > maxFrequency) {
    error = "sample rate " + std::to_string(f.frequency) + " is out of range";
    return false;
  }
  // Stereo 16-bit gives 2 * 16 / 8 = 4. A match means frames have no padding, which convert relies
  // on when it indexes samples.
  if (blockAlign != f.channels * f.bits / 8) {
    error = "block size " + std::to_string(blockAlign) + " does not match the format";
    return false;
  }
  return true;
}

void convert(std::span<const std::uint8_t> data, const Format& f, DecodedPcm& out) {
  const std::size_t frameBytes = f.channels * f.bits / 8u;
  // Ten bytes of 16-bit stereo hold 10 / 4 = 2 frames, so count is 4 and the last two bytes are
  // dropped. readFormat has limited frameBytes to 1, 2 or 4, so the division never meets zero.
  const std::size_t count = (data.size() / frameBytes) * f.channels;  // whole frames only
  out.samples.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
    // 32512. 16-bit ones are already signed and only change type.
    out.samples[i] = f.bits == 8
                         ? static_cast<std::int16_t>((static_cast<int>(data[i]) - 128) * 256)
                         : static_cast<std::int16_t>(read16(data.data() + 2 * i));
  }
  out.channels = f.channels;
  out.frequency = static_cast<int>(f.frequency);
}

}  // namespace

bool decodeWav(std::span<const std::uint8_t> bytes, DecodedPcm& out, std::string& error) {
  // The size test comes first because the tag reads need 12 bytes. The length stored at bytes 4 to
  // 7 is not consulted.
  if (bytes.size() < 12 || !tagIs(bytes.data(), "RIFF") || !tagIs(bytes.data() + 8, "WAVE")) {
    error = "not a RIFF/WAVE file";
    return false;
  }
  std::optional<Format> format;
  std::size_t pos = 12;
  // A chunk header takes 8 bytes; a shorter tail ends the walk.
  while (pos + 8 <= bytes.size()) {
    const std::uint8_t* head = bytes.data() + pos;
    const std::uint64_t size = read32(head + 4);
    const std::size_t body = pos + 8;
    // Compares with what is left instead of adding to body, so a huge size cannot wrap. The loop
    // condition keeps body within the buffer, so the subtraction cannot wrap either.
    if (size > bytes.size() - body) {
      error = "chunk '" + std::string(reinterpret_cast<const char*>(head), 4) + "' at byte " +
              std::to_string(pos) + " claims " + std::to_string(size) + " bytes, past the end";
      return false;
    }
    const auto chunk = bytes.subspan(body, static_cast<std::size_t>(size));
    if (tagIs(head, "fmt ")) {
      Format f;
      if (!readFormat(chunk, f, error)) return false;
      format = f;
    } else if (tagIs(head, "data")) {
      if (!format) {
        error = "data chunk before the format chunk";
        return false;
      }
      convert(chunk, *format, out);
      if (out.samples.empty()) {
        error = "no samples";
        return false;
      }
      return true;
    }
    // A 5-byte chunk advances by 6. If the last chunk lacks its pad byte, pos lands one past the
    // end and the loop stops.
    pos = body + static_cast<std::size_t>(size) + (size & 1);  // chunks are word-aligned
  }
  error = format ? "no data chunk" : "no format chunk";
  return false;
}

}  // namespace engine::audio_detail
