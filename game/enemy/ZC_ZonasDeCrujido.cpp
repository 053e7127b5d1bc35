/*
 * Decides once, at start, whether the object holding the creaking patches is active, going by the
 * difficulty in the shared game state.
 */
#include "game/enemy/ZC_ZonasDeCrujido.h"

#include "game/core/ES_EstadoJuego.h"

CASA_REFLECT(ZC_ZonasDeCrujido, "ZC_ZonasDeCrujido") {
  t.field("zonas", &ZC_ZonasDeCrujido::zonas);
}

void ZC_ZonasDeCrujido::start() {
  if (!zonas) {
    logError("'zonas' is not set; no creaking patch is switched");
    return;
  }
  using D = ES_EstadoJuego::Dificultad;
  const ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.get();
  const auto dificultad = estado ? estado->dificultad() : std::nullopt;
  // Without a game state or a chosen difficulty the optional is empty, so the patches are switched
  // off, as on a difficulty not listed here.
  const bool encendidas = dificultad && (*dificultad == D::Extremo || *dificultad == D::Dificil ||
                                         *dificultad == D::Fantasma);
  zonas->setActive(encendidas);
}
