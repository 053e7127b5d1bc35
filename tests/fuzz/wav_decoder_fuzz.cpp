// Feeds arbitrary bytes to the WAV decoder. What it accepts must hold whole frames of one or
// two channels at a usable rate. The Ogg decoder has a target of its own.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/audio/clip_decoders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace audio = engine::audio_detail;
  std::string error;
  audio::DecodedPcm pcm;
  if (!audio::decodeWav(std::span(data, size), pcm, error)) return 0;
  if ((pcm.channels != 1 && pcm.channels != 2) || pcm.frequency <= 0 ||
      pcm.samples.size() % static_cast<std::size_t>(pcm.channels) != 0)
    std::abort();
  return 0;
}
