#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/scene_event.h"

// The first-run notice: once dismissed it stays dismissed in every later run (settings store).
class FirstInfoRem : public engine::Behaviour {
  CASA_TYPE(FirstInfoRem, engine::Behaviour)

 public:
  static constexpr const char* llave = "AvisoPrimeraVez";

  int Enab = 0;
  // Raised every frame while the notice is dismissed; the scene binds it to hiding the notice.
  engine::SceneEvent SwitchedOff;

  void Off();

  void start() override;
  void update() override;
};
