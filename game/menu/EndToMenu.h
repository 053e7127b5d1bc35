#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"

// Returns to the menu scene, at once or after `OmgDelay` seconds.
class EndToMenu : public engine::Behaviour {
  CASA_TYPE(EndToMenu, engine::Behaviour)

 public:
  float OmgDelay = 0;

  void GoToMenushka();
  void GoToMenushkaBefore();

 private:
  engine::Routine DelayGoToMenushka();
};
