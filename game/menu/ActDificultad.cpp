/*
 * Decides at start whether its object stays active, by matching the game's difficulty against five
 * flags.
 */
#include "game/menu/ActDificultad.h"

#include "engine/core/game_object.h"
#include "game/core/ES_EstadoJuego.h"

CASA_REFLECT(ActDificultad, "ActDificultad") {
  t.field("facil", &ActDificultad::facil);
  t.field("normal", &ActDificultad::normal);
  t.field("dificil", &ActDificultad::dificil);
  t.field("extremo", &ActDificultad::extremo);
  t.field("fantasma", &ActDificultad::fantasma);
}

void ActDificultad::start() {
  // Switched off first, so that a missing game state, an unset difficulty or an unticked flag all
  // leave the object off through the same path.
  gameObject().setActive(false);
  const ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.get();
  // The difficulty may be unset, so it is tested before the switch dereferences it.
  if (!estado || !estado->dificultad()) return;
  using D = ES_EstadoJuego::Dificultad;
  bool mostrar = false;
  switch (*estado->dificultad()) {
    case D::Extremo:
      mostrar = extremo;
      break;
    case D::Dificil:
      mostrar = dificil;
      break;
    case D::Normal:
      mostrar = normal;
      break;
    case D::Facil:
      mostrar = facil;
      break;
    case D::Fantasma:
      mostrar = fantasma;
      break;
  }
  if (mostrar) gameObject().setActive(true);
}
