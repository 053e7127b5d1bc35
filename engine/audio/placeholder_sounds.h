#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {

// How a stand-in sound is synthesised. Defaults depend on the kind; see the manifest notes in
// content/audio/placeholders.json.
struct SoundRecipe {
  enum class Kind { tone, noise, click, sweep };
  Kind kind = Kind::tone;
  float length = 0.5f;    // seconds
  float frequency = 440;  // Hz; a sweep's start
  float to = 220;         // Hz; a sweep's end
  float volume = 0.5f;    // peak, 0..1
  float decay = 0.1f;     // seconds to fall to 1/e (noise, click)
  int rate = 22050;       // samples per second
  int channels = 1;
};

// Clips generated in memory, so every clip the game names plays even before real recordings
// exist. The manifest maps content paths ("audio/sfx/door_open.wav") to recipes.
class PlaceholderSounds {
 public:
  static constexpr const char* manifestPath = "audio/placeholders.json";

  // Null with `error` set when the recipe's values are out of range.
  static std::shared_ptr<AudioClip> make(const SoundRecipe& recipe, std::string name,
                                         std::string& error);
  // The clip the manifest under `contentRoot` lists for `contentPath`; null with `error` set
  // when the manifest is unreadable or does not list it, or its recipe is malformed.
  static std::shared_ptr<AudioClip> generate(const std::filesystem::path& contentRoot,
                                             std::string_view contentPath, std::string& error);
};

}  // namespace engine
