#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/reflection.h"

// The takes of one voice line.
struct EN_Voces_Grupo {
  CASA_RECORD(EN_Voces_Grupo)

 public:
  std::vector<std::shared_ptr<engine::AudioClip>> audios;
};
