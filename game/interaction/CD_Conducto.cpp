/*
 * Counts pushes on the grille and then lets it drop. Interaccionar shifts it by cambioPosicion per
 * push until golpes is used up, then calls Caer, which hands the body to physics and sets abierto.
 * AlColisionar follows after a delay, and abierto blocks further pushes.
 */
#include "game/interaction/CD_Conducto.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/audio/Sonidos.h"
#include "game/core/ES_Tags.h"
#include "game/core/ES_Utilidades.h"
#include "game/interaction/IT_PuertaBase.h"

CASA_REFLECT(CD_Conducto, "CD_Conducto") {
  t.field("colliderFisico", &CD_Conducto::colliderFisico);
  t.field("rigibody", &CD_Conducto::rigibody);
  t.field("cambioPosicion", &CD_Conducto::cambioPosicion);
  t.field("boxCollider", &CD_Conducto::boxCollider);
  t.op("AlColisionar", &CD_Conducto::AlColisionar);
}

void CD_Conducto::update() { VisibleParaMano = !abierto; }

void CD_Conducto::Interaccionar(TipoAccion accion, bool /*seSolto*/) {
  if (accion != TipoAccion::Recoger || abierto) return;
  // Pushes one to five find golpes at 0 to 4 and shift the grille; the sixth finds 5 and drops it
  // without a shift.
  if (golpes < golpesNecesarios) {
    transform().setPosition(transform().position() + cambioPosicion);
    ++golpes;
    return;
  }
  Caer();
}

void CD_Conducto::Caer() {
  if (engine::GameObject* fisico = colliderFisico.get()) {
    const int capa = world().layers().index(ES_Tags::Fantasma);
    if (capa >= 0)
      fisico->setLayer(capa);
    else
      logErrorOnce("capa", "the layer table has no layer '" + ES_Tags::Fantasma + "'");
  }
  if (engine::Rigidbody* cuerpo = rigibody.get()) {
    cuerpo->collisionDetection = engine::CollisionDetection::continuous;
    // Physics takes over the body before the velocities below are set on it.
    cuerpo->isKinematic = false;
    cuerpo->useGravity = true;
    // The throw carries on in the direction of the pushes: a cambioPosicion.x of 0.02 gives a
    // sideways speed of 2.
    cuerpo->setVelocity({cambioPosicion.x * 100, 2, cambioPosicion.z * 100});
    cuerpo->setAngularVelocity(
        ES_Utilidades::VectorRandom(engine::Vector3::zero(), 0.25f, 0.75f, 0, random()));
  } else {
    logError("rigibody is not set; the grille cannot fall");
  }
  abierto = true;
  invoke("AlColisionar", retardoColision);
}

void CD_Conducto::AlColisionar() {
  // Until this delayed call the box is left as it was; from here on it is solid.
  if (engine::BoxCollider* caja = boxCollider.get()) caja->isTrigger = false;
  IT_PuertaBase::Reproducir(*this, &Sonidos::metal_1, 0.225f);
}
