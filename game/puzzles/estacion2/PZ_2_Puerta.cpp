/*
 * Opens the station door for a goat piece. Interaccionar lets ConsumirPieza decide: true leads to
 * Abrir, false shows the text while the door is shut. Abrir reports the station first, then shows
 * the figure and plays the opening.
 */
#include "game/puzzles/estacion2/PZ_2_Puerta.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "game/interaction/IT_PuertaBase.h"
#include "game/puzzles/estacion2/PZ_2_Cabra.h"
#include "game/puzzles/salida/PZ_PuertaEstacion.h"
#include "game/puzzles/salida/PZ_Puerta_Final.h"

CASA_REFLECT(PZ_2_Puerta, "PZ_2_Puerta") {
  t.field("cabra", &PZ_2_Puerta::cabra);
  t.field("animator", &PZ_2_Puerta::animator);
  t.field("textoBloqueada", &PZ_2_Puerta::textoBloqueada);
  t.op("Abrir", &PZ_2_Puerta::Abrir);
}

void PZ_2_Puerta::Interaccionar(TipoAccion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion != TipoAccion::Recoger) return;
  if (PZ_PuertaEstacion::ConsumirPieza<PZ_2_Cabra>())
    Abrir();
  else if (!abierta)
    IT_PuertaBase::Observar(textoBloqueada);
}

void PZ_2_Puerta::Abrir() {
  // This class never assigns abierta itself but passes the flag here; a false answer ends the call
  // before the figure and the animation.
  if (!PZ_Puerta_Final::Reportar_Estacion(abierta, *this)) return;
  if (engine::GameObject* figura = cabra.get())
    figura->setActive(true);
  else
    logError("cabra is not set");
  PZ_PuertaEstacion::ReproducirApertura(animator.get(), *this);
}

void PZ_2_Puerta::update() { VisibleParaMano = !abierta; }
