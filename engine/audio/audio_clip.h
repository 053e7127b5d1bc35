#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/core/asset.h"

namespace engine {

// Sound data held in memory as interleaved 16-bit samples: decoded from WAV or OGG files, or
// generated from a placeholder recipe when the file is missing.
class AudioClip : public Asset {
 public:
  static const char* assetKind() { return "AudioClip"; }

  // Null with `error` set when the layout is unusable (channels 1 or 2, a positive frequency,
  // whole frames, at least one of them).
  static std::shared_ptr<AudioClip> fromPcm(std::string name, int channels, int frequency,
                                            std::vector<std::int16_t> interleaved,
                                            std::string& error);
  // Floats in [-1, 1]; values outside are clipped.
  static std::shared_ptr<AudioClip> fromFloats(std::string name, int channels, int frequency,
                                               std::span<const float> interleaved,
                                               std::string& error);
  // Samples made by `make` when first read: a stand-in sound costs nothing until it plays.
  // `make` should give samples * channels values; a shorter or longer result is cut or padded.
  static std::shared_ptr<AudioClip> deferred(std::string name, int channels, int frequency,
                                             int samples,
                                             std::function<std::vector<std::int16_t>()> make,
                                             std::string& error);
  // Clipped floats in [-1, 1] to 16-bit samples; NaN becomes silence.
  static std::vector<std::int16_t> toPcm(std::span<const float> interleaved);
  // Decodes a .wav or .ogg file by its extension.
  static std::shared_ptr<AudioClip> loadFile(const std::filesystem::path& file, std::string& error);

  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  int samples() const { return samples_; }  // frames: samples per channel
  float length() const;                     // seconds
  const std::vector<std::int16_t>& pcm() const;

 private:
  static bool checkLayout(const std::string& name, int channels, int frequency, bool hasFrames,
                          std::string& error);
  int frequency_ = 0;
  int channels_ = 0;
  int samples_ = 0;
  mutable std::vector<std::int16_t> pcm_;
  mutable std::function<std::vector<std::int16_t>()> make_;  // set until the samples are made
  mutable std::once_flag made_;
};

}  // namespace engine
