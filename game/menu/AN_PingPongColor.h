#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/render/material.h"

// Blinks a material red: its alpha climbs from 0 to 1 in a second and falls back in the next.
class AN_PingPongColor : public engine::Behaviour {
  CASA_TYPE(AN_PingPongColor, engine::Behaviour)

 public:
  std::shared_ptr<engine::Material> material;

  void update() override;
};
