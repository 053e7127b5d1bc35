#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine {

// Draws the graphic on its object once more, offset and coloured, underneath it.
class Shadow : public Behaviour {
  CASA_TYPE(Shadow, Behaviour)

 public:
  Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
  Vector2 effectDistance{1.0f, -1.0f};  // canvas units
  bool useGraphicAlpha = true;
};

}  // namespace engine
