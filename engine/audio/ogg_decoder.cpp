#include <cstdlib>
#include <limits>
#include <memory>

#include "engine/audio/clip_decoders.h"

// The code lives in libstb; only the declarations are wanted here.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine::audio_detail {

bool decodeOgg(std::span<const std::uint8_t> bytes, DecodedPcm& out, std::string& error) {
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    error = "file too large";
    return false;
  }
  int channels = 0;
  int rate = 0;
  short* raw = nullptr;
  const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()),
                                              &channels, &rate, &raw);
  const std::unique_ptr<short, decltype(&std::free)> owned(raw, &std::free);
  if (frames < 0 || !raw) {
    error = "not a readable Ogg Vorbis stream";
    return false;
  }
  if (channels != 1 && channels != 2) {
    error = std::to_string(channels) + " channels (mono or stereo only)";
    return false;
  }
  if (frames == 0 || rate <= 0) {
    error = "no samples";
    return false;
  }
  const std::size_t count = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels);
  out.samples.assign(raw, raw + count);
  out.channels = channels;
  out.frequency = rate;
  return true;
}

}  // namespace engine::audio_detail
