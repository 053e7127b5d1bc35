#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// The chase theme: the versions and the source they play on. Its volume is eased by the
// enemy's voices.
class MS_MusicaPersecucion : public engine::Behaviour {
  CASA_TYPE(MS_MusicaPersecucion, engine::Behaviour)

 public:
  engine::Ref<engine::AudioSource> audioSource;
  std::vector<std::shared_ptr<engine::AudioClip>> versiones;
  float volumen = 0;
};
