/*
 * Copies the target's position to the player in onEnable, so switching the component off and on
 * again repeats the move. Both refs must be set.
 */
#include "game/extras/TeleportToTarget.h"

CASA_REFLECT(TeleportToTarget, "TeleportToTarget") {
  t.field("teleportTarget", &TeleportToTarget::teleportTarget);
  t.field("thePlayer", &TeleportToTarget::thePlayer);
}

void TeleportToTarget::onEnable() {
  engine::Transform* destino = teleportTarget.get();
  engine::GameObject* jugador = thePlayer.get();
  if (!destino || !jugador) {
    logErrorOnce("sin_destino", "needs both teleportTarget and thePlayer; nothing is moved");
    return;
  }
  jugador->transform().setPosition(destino->position());
}
