#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/shader.h"

// Debug tool: lists every shader loaded. Shaders live as long as the process.
class hlos : public engine::Behaviour {
  CASA_TYPE(hlos, engine::Behaviour)

 public:
  std::vector<const engine::Shader*> shaderss;

  void lala();
};
