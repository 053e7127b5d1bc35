// Feeds arbitrary bytes to the Ogg Vorbis decoder. What it accepts must hold whole frames of one
// or two channels at a positive rate.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/audio/clip_decoders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace audio = engine::audio_detail;
  audio::DecodedPcm pcm;
  std::string error;
  if (!audio::decodeOgg(std::span<const std::uint8_t>(data, size), pcm, error)) return 0;
  if ((pcm.channels != 1 && pcm.channels != 2) || pcm.frequency <= 0 || pcm.samples.empty() ||
      pcm.samples.size() % static_cast<std::size_t>(pcm.channels) != 0)
    std::abort();
  return 0;
}
