/*
 * Plays a station door's opening: the shared open state on its animator, then the placing sound.
 * Without an animator the error is logged against the door and the sound still plays.
 */
#include "game/puzzles/salida/PZ_PuertaEstacion.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "game/audio/Sonidos.h"
#include "game/interaction/IT_PuertaBase.h"
#include "game/puzzles/salida/PZ_Puerta_Final.h"

void PZ_PuertaEstacion::ReproducirApertura(engine::Animator* animator,
                                           const engine::Component& puerta) {
  if (animator)
    animator->play(PZ_Puerta_Final::estadoPuertaAbierta);
  else
    puerta.logError("animator is not set; the door plays no opening");
  IT_PuertaBase::Reproducir(puerta, &Sonidos::colocarObjeto, 0.3f);
}
