/*
 * Holds and releases the prize for the claw. The trigger callbacks note a candidate in
 * objetoAtrapable, IntentarRecoger hangs it on the claw, Soltar lets it fall and opens the claw,
 * and Liberar moves it to the exit half a second later. sujetando stays true from the grab until
 * Liberar and locks the candidate, so a grab must be followed by Soltar before another can be
 * made.
 */
#include "game/puzzles/estacion3/PZ_3_Gancho.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/ES_Tags.h"

CASA_REFLECT(PZ_3_Gancho, "PZ_3_Gancho") {
  t.field("animator", &PZ_3_Gancho::animator);
  t.field("posicionExpulsion", &PZ_3_Gancho::posicionExpulsion);
  t.field("fuerzaExpulsion", &PZ_3_Gancho::fuerzaExpulsion);
  t.field("triggerAbrir", &PZ_3_Gancho::triggerAbrir);
  t.field("triggerCerrar", &PZ_3_Gancho::triggerCerrar);
  t.op("Liberar", &PZ_3_Gancho::Liberar);
}

void PZ_3_Gancho::start() {
  if (!animator) logError("animator is not set; the claw neither opens nor closes");
  if (!posicionExpulsion) logError("posicionExpulsion is not set; a prize stays where it falls");
}

void PZ_3_Gancho::onTriggerStay(engine::Collider& other) {
  // A held prize stays the one to release, whatever else brushes the trigger meanwhile.
  if (sujetando || !other.gameObject().compareTag(ES_Tags::ObjetoDeMaquina)) return;
  objetoAtrapable = &other.gameObject().transform();
  objetoDentro = true;
}

void PZ_3_Gancho::onTriggerExit(engine::Collider& other) {
  if (other.gameObject().compareTag(ES_Tags::ObjetoDeMaquina)) objetoDentro = false;
}

void PZ_3_Gancho::Disparar(const std::string& trigger) {
  engine::Animator* a = animator.get();
  if (!a) return;
  // Both are cleared first: a trigger the animator has not used up yet could otherwise fire later
  // and undo this one.
  a->resetTrigger(triggerAbrir);
  a->resetTrigger(triggerCerrar);
  a->setTrigger(trigger);
}

void PZ_3_Gancho::CerrarGancho() {
  if (!sujetando) Disparar(triggerCerrar);
}

void PZ_3_Gancho::IntentarRecoger() {
  engine::Transform* premio = objetoAtrapable.get();
  if (!objetoDentro || sujetando || !premio) return;
  premio->setParent(&transform(), true);
  sujetando = true;
}

void PZ_3_Gancho::Soltar() {
  if (sujetando) {
    if (engine::Transform* premio = objetoAtrapable.get()) {
      premio->setParent(nullptr, true);
      if (auto* cuerpo = premio->gameObject().getComponent<engine::Rigidbody>()) {
        cuerpo->collisionDetection = engine::CollisionDetection::continuous;
        cuerpo->isKinematic = false;
        cuerpo->useGravity = true;
      }
    }
    // sujetando stays true until this call runs, so another prize in the trigger can't replace the
    // one falling. The name must match the op registered in CASA_REFLECT.
    invoke("Liberar", retardoLiberar);
  }
  Disparar(triggerAbrir);
}

void PZ_3_Gancho::Liberar() {
  engine::Transform* premio = objetoAtrapable.get();
  const engine::Transform* salida = posicionExpulsion.get();
  if (premio && salida) {
    premio->setPosition(salida->position());
    if (auto* cuerpo = premio->gameObject().getComponent<engine::Rigidbody>()) {
      // The body is moved along with the transform, so physics and scene agree on where the prize
      // is.
      cuerpo->setPosition(salida->position());
      cuerpo->setVelocity(fuerzaExpulsion);
    }
    const int capa = world().layers().index(ES_Tags::Interactivo);
    if (capa >= 0)
      premio->gameObject().setLayer(capa);
    else
      logErrorOnce("capa", "the layer table has no layer '" + ES_Tags::Interactivo + "'");
  }
  // Done even when premio or salida is null; otherwise the claw would refuse every later grab.
  sujetando = false;
  objetoAtrapable = nullptr;
}
