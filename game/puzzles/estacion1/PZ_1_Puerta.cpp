/*
 * On Recoger, tries to spend a PZ_1_BotonDiamante and opens if that succeeds; otherwise a closed
 * door shows its blocked text.
 */
#include "game/puzzles/estacion1/PZ_1_Puerta.h"

#include "engine/animation/animator.h"
#include "game/interaction/IT_PuertaBase.h"
#include "game/puzzles/estacion1/PZ_1_BotonDiamante.h"
#include "game/puzzles/salida/PZ_PuertaEstacion.h"
#include "game/puzzles/salida/PZ_Puerta_Final.h"

CASA_REFLECT(PZ_1_Puerta, "PZ_1_Puerta") {
  t.field("animator", &PZ_1_Puerta::animator);
  t.field("textoBloqueada", &PZ_1_Puerta::textoBloqueada);
  t.op("Abrir", &PZ_1_Puerta::Abrir);
}

void PZ_1_Puerta::Interaccionar(TipoAccion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion != TipoAccion::Recoger) return;
  if (PZ_PuertaEstacion::ConsumirPieza<PZ_1_BotonDiamante>())
    Abrir();
  else if (!abierta)
    IT_PuertaBase::Observar(textoBloqueada);
}

void PZ_1_Puerta::Abrir() {
  // Nothing in this class assigns `abierta` after its initial false; it is handed to
  // Reportar_Estacion, and a false result ends here before the opening plays.
  if (!PZ_Puerta_Final::Reportar_Estacion(abierta, *this)) return;
  PZ_PuertaEstacion::ReproducirApertura(animator.get(), *this);
  VisibleParaMano = false;
}

void PZ_1_Puerta::update() { VisibleParaMano = !abierta; }
