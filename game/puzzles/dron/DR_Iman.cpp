/*
 * Watches the key each frame and pins it to the magnet as a kinematic child once it is near
 * enough. The llave reference decides everything: SoltarLlave clears it, and from then on update()
 * and Atraer() return at once.
 */
#include "game/puzzles/dron/DR_Iman.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/interaction/IT_Recogible.h"

CASA_REFLECT(DR_Iman, "DR_Iman") {
  t.field("posicionLlave", &DR_Iman::posicionLlave);
  t.field("rotacionLlave", &DR_Iman::rotacionLlave);
  t.field("llaveEnIman", &DR_Iman::llaveEnIman);
  t.field("llave", &DR_Iman::llave);
  t.op("Atraer", &DR_Iman::Atraer);
  t.op("SoltarLlave", &DR_Iman::SoltarLlave);
}

void DR_Iman::start() { llaveEnIman = false; }

void DR_Iman::update() {
  engine::Transform* t = llave.get();
  if (!t) return;
  // Picked straight off the magnet through its own collider: the magnet lets go, or it would
  // snatch the key back from the hand and keep the drone locked.
  if (const auto* recogible = t->getComponent<IT_Recogible>(); recogible && recogible->Recogido()) {
    if (llaveEnIman) SoltarLlave();
    return;
  }
  // The limit itself is out of reach: a key at 0.5 stays where it is, one at 0.49 is caught.
  if ((t->position() - transform().position()).magnitude() < distanciaAtraccion) Atraer();
}

void DR_Iman::Atraer() {
  engine::Transform* t = llave.get();
  if (!t) return;
  // Physics has to stop driving the key, or gravity and contacts would work against the fixed pose
  // set below.
  if (auto* cuerpo = t->getComponent<engine::Rigidbody>()) {
    cuerpo->collisionDetection = engine::CollisionDetection::discrete;
    cuerpo->isKinematic = true;
    cuerpo->useGravity = false;
  }
  if (auto* c = t->getComponent<engine::Collider>()) c->isTrigger = true;
  t->setParent(&transform(), true);
  t->setLocalPosition(posicionLlave);
  t->setLocalEulerAngles(rotacionLlave);
  llaveEnIman = true;
}

// Called by update() and DR_Dron once the key reports itself held, so its parent and body settings
// are left as they stand.
void DR_Iman::SoltarLlave() {
  if (engine::Transform* t = llave.get())
    if (auto* c = t->getComponent<engine::Collider>()) c->isTrigger = false;
  llaveEnIman = false;
  llave = nullptr;
}
