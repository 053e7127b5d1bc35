/*
 * Answers Recoger by looking in the wallet for a PZ_1_Codigo: without one the blocked text shows,
 * with one a routine swings the door. That routine sets `abierta` before its first wait, which
 * keeps a second press from starting another swing and turns VisibleParaMano off.
 */
#include "game/puzzles/estacion1/PZ_1_CajaFuerte.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "game/audio/Sonidos.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_PuertaBase.h"
#include "game/puzzles/estacion1/PZ_1_Codigo.h"

CASA_REFLECT(PZ_1_CajaFuerte, "PZ_1_CajaFuerte") {
  t.field("caja", &PZ_1_CajaFuerte::caja);
  t.field("botonDeDiamante", &PZ_1_CajaFuerte::botonDeDiamante);
  t.field("_grados", &PZ_1_CajaFuerte::_grados);
  t.field("textoBloqueada", &PZ_1_CajaFuerte::textoBloqueada);
}

void PZ_1_CajaFuerte::Interaccionar(TipoAccion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion != TipoAccion::Recoger) return;
  const IT_Cartera* cartera = IT_Cartera::cartera.get();
  if (!cartera || !cartera->Contiene<PZ_1_Codigo>()) {
    IT_PuertaBase::Observar(textoBloqueada);
    return;
  }
  if (!abierta) startRoutine(Rotar());
}

void PZ_1_CajaFuerte::update() { VisibleParaMano = !abierta; }

engine::Routine PZ_1_CajaFuerte::Rotar() {
  abierta = true;
  IT_PuertaBase::Reproducir(*this, &Sonidos::abrirCajaFuerte, 0.3f);
  // The button is revealed before the door is checked, so a missing `caja` costs the swing but not
  // the button.
  if (engine::GameObject* boton = botonDeDiamante.get())
    boton->setActive(true);
  else
    logError("botonDeDiamante is not set");
  if (!caja) {
    logError("caja is not set; nothing swings");
    co_return;
  }
  const double inicio = time().gameTime;
  float angulo = 0;  // the door is authored closed at yaw 0
  while (time().gameTime - inicio < duracionApertura) {
    engine::Transform* puerta = caja.get();
    if (!puerta) co_return;
    // Each frame covers a share of what is left, so the door slows as it nears _grados. With 90
    // degrees and 0.02 s frames the factor is 0.04: 3.6, then 7.056, and about 88.5 when the two
    // seconds end.
    angulo = engine::mathf::lerp(angulo, _grados, velocidadApertura * time().deltaTime());
    const engine::Vector3 e = puerta->localEulerAngles();
    puerta->setLocalEulerAngles({e.x, angulo, e.z});
    co_await engine::wait::nextFrame();
  }
}
