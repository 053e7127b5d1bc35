/*
 * Opens the trunk for a wallet that holds the key and shows the locked text otherwise.
 * Interaccionar decides and starts Abrir, a routine that marks the trunk open, shows cabra and
 * turns the lid over the following frames.
 */
#include "game/puzzles/estacion2/PZ_2_Baul.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "game/audio/Sonidos.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_PuertaBase.h"
#include "game/puzzles/estacion2/PZ_2_Llave.h"

CASA_REFLECT(PZ_2_Baul, "PZ_2_Baul") {
  t.field("cabra", &PZ_2_Baul::cabra);
  t.field("_grados", &PZ_2_Baul::_grados);
  t.field("textoBloqueada", &PZ_2_Baul::textoBloqueada);
}

void PZ_2_Baul::start() { VisibleParaMano = !abierto; }

void PZ_2_Baul::Interaccionar(TipoAccion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion != TipoAccion::Recoger || abierto) return;
  const IT_Cartera* cartera = IT_Cartera::cartera.get();
  if (cartera && cartera->Contiene<PZ_2_Llave>())
    startRoutine(Abrir());
  else
    IT_PuertaBase::Observar(textoBloqueada);
}

engine::Routine PZ_2_Baul::Abrir() {
  // Set before the first wait, so a use during the three seconds of turning is refused by
  // Interaccionar and starts no second routine.
  abierto = true;
  IT_PuertaBase::Reproducir(*this, &Sonidos::baulAbriendose, 0.7f);
  if (engine::GameObject* figura = cabra.get())
    figura->setActive(true);
  else
    logError("cabra is not set");
  const double inicio = time().gameTime;
  const engine::Quaternion objetivo = engine::Quaternion::euler(_grados, 0, 0);
  engine::Transform& tapa = transform();
  while (time().gameTime - inicio < duracionApertura) {
    // Each frame covers a share of the angle still left, so the lid slows down: from 0 towards 90
    // at speed 1, a 0.1 s frame turns about 9 degrees, the next about 8.
    tapa.setLocalRotation(engine::Quaternion::lerp(tapa.localRotation(), objetivo,
                                                   velocidadApertura * time().deltaTime()));
    co_await engine::wait::nextFrame();
  }
}
