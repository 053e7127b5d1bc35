/*
 * Subscribes to the crawl button's completado event in start, and on completion passes this
 * entrance's transform and puntoFinal to the player's Recolocar_Conducto.
 */
#include "game/interaction/CD_Teletransportar.h"

#include "engine/core/transform.h"
#include "game/hud/UI_Conducto.h"
#include "game/player/JG_Jugador.h"

CASA_REFLECT(CD_Teletransportar, "CD_Teletransportar") {
  t.field("jugador", &CD_Teletransportar::jugador);
  t.field("puntoFinal", &CD_Teletransportar::puntoFinal);
  t.field("conducto", &CD_Teletransportar::conducto);
  t.op("Completado", &CD_Teletransportar::Completado);
}

void CD_Teletransportar::start() {
  UI_Conducto* boton = conducto.get();
  if (!boton) {
    logError("conducto is not set; the crawl never reaches this entrance");
    return;
  }
  // The handler captures a Ref and tests it on each call, since a bare this could dangle if the
  // button outlives this entrance.
  engine::Ref<CD_Teletransportar> yo = this;
  boton->completado.add([yo] {
    if (CD_Teletransportar* entrada = yo.get()) entrada->Completado();
  });
}

void CD_Teletransportar::Completado() {
  JG_Jugador* j = jugador.get();
  engine::Transform* final = puntoFinal.get();
  if (!j || !final) {
    logError("jugador or puntoFinal is not set; the crawl moves nothing");
    return;
  }
  j->Recolocar_Conducto(transform(), *final);
}
