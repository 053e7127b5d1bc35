#include "game/puzzles/estacion5/PZ_5_Cartucho.h"

#include "engine/core/game_object.h"
#include "game/audio/Sonidos.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_PuertaBase.h"
#include "game/puzzles/estacion5/PZ_5_Arma.h"

CASA_REFLECT(PZ_5_Cartucho, "PZ_5_Cartucho") { t.field("arma", &PZ_5_Cartucho::arma); }

void PZ_5_Cartucho::start() {
  if (!arma) logError("arma is not set; the shell loads nothing");
}

void PZ_5_Cartucho::update() {
  const IT_Cartera* cartera = IT_Cartera::cartera.get();
  const PZ_5_Arma* escopeta = arma.get();
  VisibleParaMano = cartera && cartera->Contiene<PZ_5_Arma>() && escopeta && !escopeta->Cargada;
}

void PZ_5_Cartucho::Interaccionar(TipoAccion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  // A shell used up by the press is gone for the release of the same tap.
  if (accion != TipoAccion::Recoger || !gameObject().activeInHierarchy()) return;
  PZ_5_Arma* escopeta = arma.get();
  if (!escopeta) {
    logErrorOnce("arma", "arma is not set; the shell stays where it is");
    return;
  }
  // The gun holds one shot: a shell used on a loaded gun would be lost, and with it perhaps the
  // shot that the padlock needs.
  if (escopeta->Cargada) return;
  IT_PuertaBase::Reproducir(*this, &Sonidos::escopeta_recarga, volumenRecarga);
  escopeta->Cargada = true;
  gameObject().setActive(false);
}
