#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine::audio_detail {

struct DecodedPcm {
  int channels = 0;
  int frequency = 0;
  std::vector<std::int16_t> samples;  // interleaved
};

// Both return false with `error` describing what is wrong with the bytes.
bool decodeWav(std::span<const std::uint8_t> bytes, DecodedPcm& out, std::string& error);
bool decodeOgg(std::span<const std::uint8_t> bytes, DecodedPcm& out, std::string& error);

}  // namespace engine::audio_detail
