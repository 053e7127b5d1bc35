#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"

// An image fade that code may start; no scene control can bind it (it takes three arguments).
class UI_Animaciones : public engine::Behaviour {
  CASA_TYPE(UI_Animaciones, engine::Behaviour)

 public:
  struct UI_EscenaJuego {
    CASA_RECORD(UI_EscenaJuego)

   public:
    engine::Ref<engine::Image> fondo;
  };

  UI_EscenaJuego escenaJuego;

  // Eases the image's alpha toward `transparencia` by `velocidad` x frame time each frame until
  // it is within 0.05, then sets it exactly.
  engine::RoutineHandle Efecto_Alfa_Interpolacion(engine::Ref<engine::Image> imagen,
                                                  float transparencia, float velocidad);

 private:
  engine::Routine Interpolar(engine::Ref<engine::Image> imagen, float transparencia,
                             float velocidad);
};
