#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// Plays one of its songs, picked at random, when the scene starts.
class MusicaAleatoria : public engine::Behaviour {
  CASA_TYPE(MusicaAleatoria, engine::Behaviour)

 public:
  engine::Ref<engine::AudioSource> audioSource;
  std::vector<std::shared_ptr<engine::AudioClip>> canciones;

  void start() override;
};
