/*
 * Registers the one event that the type invokes from start.
 */
#include "game/interaction/InteractableEvent.h"

CASA_REFLECT(InteractableEvent, "InteractableEvent") {
  t.field("eventForInteraction", &InteractableEvent::eventForInteraction);
}
