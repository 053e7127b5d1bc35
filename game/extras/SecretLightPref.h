#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/scene_event.h"

// A secret on/off switch kept in the settings store; raises the event of its state every
// frame.
class SecretLightPref : public engine::Behaviour {
  CASA_TYPE(SecretLightPref, engine::Behaviour)

 public:
  int on = 0;
  engine::SceneEvent SwitchedOn;
  engine::SceneEvent SwitchedOff;
  std::string llave = "luz_secreta";

  void start() override;
  void update() override;
  void On();
  void Off();

 private:
  void Guardar();
};
