/*
 * Breaks station 5's padlock. Interaccionar only gives a remark while the lock holds; Destruir,
 * called by the shotgun's hit, does the work. It reports the station first, then turns off the
 * blocking collider and sends latch and padlock flying as physics bodies. Each helper accepts a
 * null piece, so one unset reference does not hold back the other piece.
 */
#include "game/puzzles/estacion5/PZ_5_Puerta.h"

#include "engine/physics/rigidbody.h"
#include "game/core/ES_Utilidades.h"
#include "game/interaction/IT_PuertaBase.h"
#include "game/puzzles/salida/PZ_Puerta_Final.h"

CASA_REFLECT(PZ_5_Puerta, "PZ_5_Puerta") {
  t.field("collider", &PZ_5_Puerta::collider);
  t.field("candado", &PZ_5_Puerta::candado);
  t.field("cierre", &PZ_5_Puerta::cierre);
  t.field("observacionCandado", &PZ_5_Puerta::observacionCandado);
  t.op("Destruir", &PZ_5_Puerta::Destruir);
}

void PZ_5_Puerta::start() {
  VisibleParaMano = true;
  if (!collider) logError("collider is not set; the shot frees no passage");
  if (!candado || !cierre) logError("candado and cierre must both be set; what is unset stays");
}

void PZ_5_Puerta::Interaccionar(TipoAccion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (!destruida) IT_PuertaBase::Observar(observacionCandado);
}

void PZ_5_Puerta::Destruir() {
  // The report guards the whole call: when it returns false, no collider is changed and no piece
  // is thrown again.
  if (!PZ_Puerta_Final::Reportar_Estacion(destruida, *this)) return;
  if (engine::Collider* c = collider.get()) c->setEnabled(false);
  engine::GameObject* latch = cierre.get();
  engine::GameObject* padlock = candado.get();
  // The steps go in pairs: both bodies are released, then both get a linear and an angular
  // velocity, and only then do their colliders come on. The pieces therefore already move when
  // they can first touch each other.
  Soltar(latch, "cierre");
  Soltar(padlock, "candado");
  Lanzar(latch, false);
  Lanzar(padlock, false);
  Lanzar(latch, true);
  Lanzar(padlock, true);
  ActivarCollider(latch);
  ActivarCollider(padlock);
  VisibleParaMano = false;
}

void PZ_5_Puerta::Soltar(engine::GameObject* pieza, const char* campo) {
  engine::Rigidbody* cuerpo = pieza ? pieza->getComponent<engine::Rigidbody>() : nullptr;
  if (!cuerpo) {
    if (pieza) logError(std::string(campo) + " has no Rigidbody; it stays in place");
    return;
  }
  // Continuous detection keeps a small, quick piece from passing through thin geometry between two
  // physics steps.
  cuerpo->collisionDetection = engine::CollisionDetection::continuous;
  cuerpo->isKinematic = false;
  cuerpo->useGravity = true;
}

void PZ_5_Puerta::Lanzar(engine::GameObject* pieza, bool angular) {
  engine::Rigidbody* cuerpo = pieza ? pieza->getComponent<engine::Rigidbody>() : nullptr;
  if (!cuerpo) return;
  // The limits passed are -3 and 3 around zero, and each call draws afresh, so the two pieces part
  // ways and spin differently.
  const engine::Vector3 v = ES_Utilidades::VectorRandom(engine::Vector3::zero(), -velocidadMaxima,
                                                        velocidadMaxima, 0, random());
  if (angular)
    cuerpo->setAngularVelocity(v);
  else
    cuerpo->setVelocity(v);
}

void PZ_5_Puerta::ActivarCollider(engine::GameObject* pieza) {
  if (engine::Collider* c = pieza ? pieza->getComponent<engine::Collider>() : nullptr)
    c->setEnabled(true);
}
