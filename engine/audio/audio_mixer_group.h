#pragma once

#include <memory>

#include "engine/core/asset.h"

namespace engine {

class AudioMixer;

// A group of a mixer, as sources route to it. Content path: the mixer's path, '#', the group's
// name ("audio/mixers/main.mixer.json#Music"). Keeps its mixer alive.
class AudioMixerGroup : public Asset {
 public:
  static const char* assetKind() { return "AudioMixerGroup"; }

  AudioMixerGroup(std::shared_ptr<AudioMixer> mixer, int index);
  AudioMixer& audioMixer() const { return *mixer_; }
  int index() const { return index_; }
  // Linear gain through this group and every parent.
  float gain() const;

 private:
  std::shared_ptr<AudioMixer> mixer_;
  int index_;
};

}  // namespace engine
