#include "game/enemy/EN_Vision.h"

CASA_REFLECT(EN_Vision, "EN_Vision") {
  t.field("_perderDeVista", &EN_Vision::_perderDeVista);
  t.field("_ignorarJugador", &EN_Vision::_ignorarJugador);
}
