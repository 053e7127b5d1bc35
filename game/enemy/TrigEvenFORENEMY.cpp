/*
 * Passes trigger entries on to a scene event, once per entry, for colliders with the enemy's tag
 * alone.
 */
#include "game/enemy/TrigEvenFORENEMY.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/core/ES_Tags.h"

CASA_REFLECT(TrigEvenFORENEMY, "TrigEvenFORENEMY") {
  t.field("eventColli", &TrigEvenFORENEMY::eventColli);
}

void TrigEvenFORENEMY::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag(ES_Tags::Enemigo)) eventColli.invoke();
}
