// Feeds arbitrary bytes to both sound decoders. What they accept must be whole frames of one
// or two channels at a positive rate.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/audio/clip_decoders.h"

namespace {

void check(const engine::audio_detail::DecodedPcm& pcm) {
  if ((pcm.channels != 1 && pcm.channels != 2) || pcm.frequency <= 0 || pcm.samples.empty() ||
      pcm.samples.size() % static_cast<std::size_t>(pcm.channels) != 0)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  std::string error;
  engine::audio_detail::DecodedPcm ogg;
  if (engine::audio_detail::decodeOgg(bytes, ogg, error)) check(ogg);
  engine::audio_detail::DecodedPcm wav;
  if (engine::audio_detail::decodeWav(bytes, wav, error)) check(wav);
  return 0;
}
