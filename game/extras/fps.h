#pragma once

#include "engine/core/behaviour.h"

// Sets the target frame rate to 50 at its start, after the frame cap's set-up has set 60.
class fps : public engine::Behaviour {
  CASA_TYPE(fps, engine::Behaviour)

 public:
  static constexpr int objetivo = 50;

  void start() override;
};
