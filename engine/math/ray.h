#pragma once

#include "engine/math/vector3.h"

namespace engine {

// A half-line. Cameras hand out unit directions; normalise your own before comparing distances.
struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::forward();

  constexpr Vector3 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
