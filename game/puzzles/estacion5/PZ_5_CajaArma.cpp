/*
 * Opens the gun case for a player whose wallet holds a DR_Llave. Interaccionar checks the key and
 * starts Rotar, which shows the shotgun, plays the sound and turns the lid over several frames;
 * without the key the player gets a remark instead.
 */
#include "game/puzzles/estacion5/PZ_5_CajaArma.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "game/audio/Sonidos.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_PuertaBase.h"
#include "game/puzzles/dron/DR_Llave.h"

CASA_REFLECT(PZ_5_CajaArma, "PZ_5_CajaArma") {
  t.field("escopeta", &PZ_5_CajaArma::escopeta);
  t.field("observacionSinLlave", &PZ_5_CajaArma::observacionSinLlave);
}

void PZ_5_CajaArma::start() {
  VisibleParaMano = true;
  if (!escopeta) logError("escopeta is not set; the case opens on nothing");
}

void PZ_5_CajaArma::Interaccionar(TipoAccion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion != TipoAccion::Recoger) return;
  const IT_Cartera* cartera = IT_Cartera::cartera.get();
  if (!cartera || !cartera->Contiene<DR_Llave>()) {
    IT_PuertaBase::Observar(observacionSinLlave);
    return;
  }
  // Rotar sets abierta before its first wait and nothing here clears it, so later uses start no
  // second turn.
  if (!abierta) startRoutine(Rotar());
}

// Each frame eases from where the lid stands now, so it moves fast at first and slows down.
engine::Routine PZ_5_CajaArma::Rotar() {
  abierta = true;
  // The gun goes active before the lid moves, so it is there as soon as the gap opens.
  if (engine::GameObject* arma = escopeta.get()) arma->setActive(true);
  IT_PuertaBase::Reproducir(*this, &Sonidos::abrir_puerta_pequeña_1, 0.4f);
  const engine::Quaternion destino = engine::Quaternion::euler(angulosAbierta);
  // p is the share of the five seconds gone by: a frame of 0.05 s adds 0.01, so about 100 such
  // frames open the lid.
  for (float p = 0; p < 1; p += time().deltaTime() / segundosApertura) {
    engine::Transform& tapa = transform();
    tapa.setLocalRotation(engine::Quaternion::lerp(tapa.localRotation(), destino, p));
    co_await engine::wait::nextFrame();
  }
}
