/*
 * Turns the key until a Recoger action reaches it. start launches Girar, which checks recogida
 * each frame; Interaccionar sets that flag and nothing clears it, so the spin never resumes.
 */
#include "game/puzzles/estacion2/PZ_2_Llave.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

CASA_REFLECT(PZ_2_Llave, "PZ_2_Llave") {}

void PZ_2_Llave::start() {
  IT_Recogible::start();
  startRoutine(Girar());
  VisibleParaMano = true;
}

void PZ_2_Llave::Interaccionar(TipoAccion accion, bool seSolto) {
  IT_Recogible::Interaccionar(accion, seSolto);
  if (accion == TipoAccion::Recoger) recogida = true;
}

engine::Routine PZ_2_Llave::Girar() {
  while (!recogida) {
    engine::Transform& t = transform();
    // Scaled by frame time: at 80 degrees per second, a 0.02 s frame turns 1.6 degrees.
    t.setEulerAngles(t.eulerAngles() +
                     engine::Vector3(0, velocidadGiroLlave * time().deltaTime(), 0));
    co_await engine::wait::nextFrame();
  }
}
