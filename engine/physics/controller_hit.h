/*
 * Describes one surface to a controller's listeners; moveController fills these records after the
 * move is complete, before it calls any listener.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {

class CharacterController;
class Collider;
class Rigidbody;

// One surface a character controller met during a move.
struct ControllerHit {
  Ref<CharacterController> controller;
  Ref<Collider> collider;
  // Empty when the collider that was hit has no body.
  Ref<Rigidbody> rigidbody;
  Ref<GameObject> gameObject;
  std::string tag;
  Vector3 point;
  Vector3 normal;
  // Unit direction of the sweep that hit, which can differ from the requested motion: settling
  // reports straight down.
  Vector3 moveDirection;
  // Length that sweep was asked to cover, not the distance travelled before the hit.
  float moveLength = 0.0f;

  bool compareTag(std::string_view t) const { return tag == t; }
  Transform* transform() const { return gameObject ? &gameObject->transform() : nullptr; }
};

}  // namespace engine
