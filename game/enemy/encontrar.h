#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"

// Authoring tool: lists the scene's colliders, those of active objects at their own index,
// and removes the listed ones.
class encontrar : public engine::Behaviour {
  CASA_TYPE(encontrar, engine::Behaviour)

 public:
  std::vector<engine::Ref<engine::Collider>> coll;

  void Encontrar();
  // The removal lands at the end of the frame (the engine's deferred destroy).
  void Limpiar();

 private:
  std::vector<engine::Ref<engine::Collider>> todos;
};
