#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/camera.h"

// The drone camera's glitch: while its object is on, the image freezes for a random spell, then
// runs live for the longest spell, over and over. A frozen camera clears nothing and draws
// nothing, so its own persistent image stays on screen.
class DR_CongelarFotograma : public engine::Behaviour {
  CASA_TYPE(DR_CongelarFotograma, engine::Behaviour)

 public:
  float tiempoMaximoVariacion = 1;  // seconds

  bool Congelado() const;

  void awake() override;
  void onEnable() override;

 private:
  engine::Routine Congelar();
  void Restaurar();

  engine::Ref<engine::Camera> camaraPropia;
  engine::CameraClearFlags clearFlagsOriginal = engine::CameraClearFlags::skybox;
  int cullingMaskOriginal = -1;
  bool originalesTomados = false;
  engine::RoutineHandle rutinaCongelar;
};
