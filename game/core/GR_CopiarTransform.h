#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

// Keeps to another transform's position after each frame's animation; rotation untouched.
class GR_CopiarTransform : public engine::Behaviour {
  CASA_TYPE(GR_CopiarTransform, engine::Behaviour)

 public:
  engine::Ref<engine::Transform> objetivo;

  void lateUpdate() override;
};
