#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// Authoring tool: names the listed objects `nombre` + 1, 2, ... with no separator.
class Nombrar2 : public engine::Behaviour {
  CASA_TYPE(Nombrar2, engine::Behaviour)

 public:
  std::string nombre;
  std::vector<engine::Ref<engine::GameObject>> objetos;

  void Nomrar_();
};
