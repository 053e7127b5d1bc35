#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"

namespace engine {

// Scene data of a cut-scene player: which object a track of its timeline drives.
struct TimelineBinding {
  CASA_RECORD(TimelineBinding)

 public:
  std::string track;
  Ref<GameObject> target;
};

}  // namespace engine
