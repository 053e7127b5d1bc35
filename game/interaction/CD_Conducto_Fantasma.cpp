/*
 * Routes the three trigger events through Cegar, which sets _perderDeVista on the enemy's vision
 * while the player is inside and clears it on exit. Colliders without the Jugador tag are ignored.
 */
#include "game/interaction/CD_Conducto_Fantasma.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/core/ES_Tags.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/EN_Vision.h"

CASA_REFLECT(CD_Conducto_Fantasma, "CD_Conducto_Fantasma") {
  t.field("enemigo", &CD_Conducto_Fantasma::enemigo);
}

void CD_Conducto_Fantasma::onTriggerEnter(engine::Collider& other) { Cegar(other, true); }

void CD_Conducto_Fantasma::onTriggerStay(engine::Collider& other) { Cegar(other, true); }

void CD_Conducto_Fantasma::onTriggerExit(engine::Collider& other) { Cegar(other, false); }

void CD_Conducto_Fantasma::Cegar(const engine::Collider& other, bool estado) const {
  if (other.gameObject().tag != ES_Tags::Jugador) return;
  EN_Enemigo* e = enemigo.get();
  EN_Vision* vista = e ? e->vision.get() : nullptr;
  // A missing enemy and an enemy without vision both end here, logged once because onTriggerStay
  // repeats.
  if (!vista) {
    logErrorOnce("enemigo", "enemigo (or its vision) is not set; the vent does not hide");
    return;
  }
  vista->_perderDeVista = estado;
}
