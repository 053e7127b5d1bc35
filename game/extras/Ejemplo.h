#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

// Sample: collects the tagged descendants of its parent object at its start, and keeps nothing.
class Ejemplo : public engine::Behaviour {
  CASA_TYPE(Ejemplo, engine::Behaviour)

 public:
  engine::Ref<engine::Transform> ObjetoPadre;
  std::string etiqueta = "Interactivo";

  void start() override;
};
