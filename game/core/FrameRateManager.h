#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"

namespace engine {
class Clock;
}

// Holds the game at a steady frame rate on real time: vertical sync off, the engine's own cap
// lifted, then a sleep and an active wait at the end of every frame.
class FrameRateManager : public engine::Behaviour {
  CASA_TYPE(FrameRateManager, engine::Behaviour)

 public:
  int MaxRate = 9999;
  float TargetFrameRate = 60.0f;

  void awake() override;

 private:
  engine::Routine WaitForNextFrame(engine::Clock& reloj);
  bool TasaValida() const;

  // Seconds on the monotonic clock; double so that the schedule keeps its resolution over hours.
  double nextFrameTime = 0;
};
