/*
 * Invokes its scene-configured event once the component starts, without further conditions.
 */
#include "game/core/InteractableEvent.h"

CASA_REFLECT(InteractableEvent, "InteractableEvent") {
  t.field("eventForInteraction", &InteractableEvent::eventForInteraction);
}

void InteractableEvent::start() { eventForInteraction.invoke(); }
