/*
 * Switches the referenced object on when a collider tagged as the player enters the trigger; other
 * colliders are ignored, and nothing here switches the object off.
 */
#include "game/enemy/enaZone.h"

#include "engine/physics/collider.h"
#include "game/core/ES_Tags.h"

CASA_REFLECT(enaZone, "enaZone") {
  t.field("EnableyshiyObject", &enaZone::EnableyshiyObject);
  t.field("safeTP", &enaZone::safeTP);
}

void enaZone::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(ES_Tags::Jugador)) return;
  if (EnableyshiyObject)
    EnableyshiyObject->setActive(true);
  else
    logErrorOnce("EnableyshiyObject", "'EnableyshiyObject' is not set; nothing is switched on");
}
