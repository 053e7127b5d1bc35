#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/reflection.h"

namespace engine {
class AudioClip;
}

// The footstep clips of one kind of surface. Clip 0 is the one heard last and is never drawn.
struct Footsteps {
  CASA_RECORD(Footsteps)

 public:
  // Untagged floors step with a new set until the scene names a surface.
  static inline const std::string etiquetaPorDefecto = "Untagged";

  std::string SurfaceTag = etiquetaPorDefecto;
  std::vector<std::shared_ptr<engine::AudioClip>> stepSounds;
};
