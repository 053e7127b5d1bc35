/*
 * Eases one image's alpha in a routine and gives the caller the handle, moving it by a share of
 * the remaining gap per frame.
 */
#include "game/menu/UI_Animaciones.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/math/mathf.h"

CASA_REFLECT(UI_Animaciones::UI_EscenaJuego, "UI_Animaciones.UI_EscenaJuego") {
  t.field("fondo", &UI_Animaciones::UI_EscenaJuego::fondo);
}

CASA_REFLECT(UI_Animaciones, "UI_Animaciones") {
  t.field("escenaJuego", &UI_Animaciones::escenaJuego);
}

engine::RoutineHandle UI_Animaciones::Efecto_Alfa_Interpolacion(engine::Ref<engine::Image> imagen,
                                                                float transparencia,
                                                                float velocidad) {
  return startRoutine(Interpolar(std::move(imagen), transparencia, velocidad));
}

engine::Routine UI_Animaciones::Interpolar(engine::Ref<engine::Image> imagen, float transparencia,
                                           float velocidad) {
  // The image is tested again after every wait, as it may be gone by then. With a factor of 0.1 a
  // gap of 1 shrinks to 0.9, then 0.81, so the 0.05 margin ends the loop.
  while (imagen && std::abs(imagen->color.a - transparencia) > 0.05f) {
    imagen->color.a =
        engine::mathf::lerp(imagen->color.a, transparencia, velocidad * time().deltaTime());
    co_await engine::wait::nextFrame();
  }
  if (imagen) imagen->color.a = transparencia;
}
