#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"

// Screen controls that stop game time after a delay and start it again.
class isPause : public engine::Behaviour {
  CASA_TYPE(isPause, engine::Behaviour)

 public:
  // Seconds of game time between the request and the stop.
  float secBefPau = 0;

  void PAUSE();
  void ClosePa();
  void start() override {}

 private:
  engine::Routine NowPaused();
};
