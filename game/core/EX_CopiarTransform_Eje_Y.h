#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

// Follows one transform's position and another's yaw, upright (no pitch or roll).
class EX_CopiarTransform_Eje_Y : public engine::Behaviour {
  CASA_TYPE(EX_CopiarTransform_Eje_Y, engine::Behaviour)

 public:
  engine::Ref<engine::Transform> objetivoPosicion;
  engine::Ref<engine::Transform> objetivoRotacion;
  bool copiando = true;

  // One copy of `t`'s position and yaw, whatever `copiando` is.
  void AsignarTransform(engine::Transform& t);

  void update() override;
};
