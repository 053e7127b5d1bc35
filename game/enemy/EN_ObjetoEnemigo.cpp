/*
 * Registers `Interaccionar` by name; the call is virtual, so a derived class's version runs.
 */
#include "game/enemy/EN_ObjetoEnemigo.h"

CASA_REFLECT(EN_ObjetoEnemigo, "EN_ObjetoEnemigo") {
  t.op("Interaccionar", &EN_ObjetoEnemigo::Interaccionar);
}
