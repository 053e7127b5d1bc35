/*
 * Plays the configured animator state from its beginning whenever a collider with the player's tag
 * enters, even if that state is already running.
 */
#include "game/enemy/SafeZone.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/core/ES_Tags.h"

CASA_REFLECT(SafeZone, "SafeZone") {
  t.field("myAnimator", &SafeZone::myAnimator);
  t.field("safeTP", &SafeZone::safeTP);
}

void SafeZone::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(ES_Tags::Jugador)) return;
  if (myAnimator)
    myAnimator->play(safeTP, 0, 0.0f);
  else
    logErrorOnce("myAnimator", "'myAnimator' is not set; the safe zone plays nothing");
}
