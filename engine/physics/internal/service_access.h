#pragma once

#include "engine/core/component.h"
#include "engine/physics/physics_world.h"

namespace engine::physics_detail {

// The simulation of a component's world, if one was installed.
inline Sim* simFor(const Component& c) {
  PhysicsWorld* w = PhysicsWorld::find(c.world());
  return w ? &w->sim() : nullptr;
}

}  // namespace engine::physics_detail
