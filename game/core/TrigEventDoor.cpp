/*
 * Filters trigger entries by tag: colliders whose object lacks the player tag are ignored, and the
 * rest invoke the configured event.
 */
#include "game/core/TrigEventDoor.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/core/ES_Tags.h"

CASA_REFLECT(TrigEventDoor, "TrigEventDoor") {
  t.field("eventForInteraction", &TrigEventDoor::eventForInteraction);
}

void TrigEventDoor::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag(ES_Tags::Jugador)) eventForInteraction.invoke();
}
