/*
 * Registers the controller's tuning fields for reflection and forwards moves to the physics
 * simulation, which does the sweeping.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/internal/service_access.h"
#include "engine/physics/internal/sim.h"

namespace engine {

CASA_REFLECT(CharacterController, "CharacterController") {
  t.field("height", &CharacterController::height);
  t.field("radius", &CharacterController::radius);
  t.field("slopeLimit", &CharacterController::slopeLimit);
  t.field("stepOffset", &CharacterController::stepOffset);
  t.field("skinWidth", &CharacterController::skinWidth);
}

CollisionFlags CharacterController::move(const Vector3& motion) {
  // With no simulation nothing moves, and the stored velocity, flags and grounded state keep their
  // earlier values.
  auto* sim = physics_detail::simFor(*this);
  return sim ? sim->moveController(*this, motion) : CollisionFlags::none;
}

}  // namespace engine
