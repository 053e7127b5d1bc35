/*
 * Pulls a ragdoll bone along the line of a shot. Disparar looks for the wall behind the bone,
 * places a spring's anchor between the hit point and that wall, connects the bone and schedules
 * Desenganchar to let go. The anchor object is made at the first pull and used again for later
 * ones.
 */
#include "game/puzzles/estacion5/PZ_5_LanzarHueso.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "game/core/ES_Tags.h"

CASA_REFLECT(PZ_5_LanzarHueso, "PZ_5_LanzarHueso") {
  t.field("nombreAncla", &PZ_5_LanzarHueso::nombreAncla);
  // Must stay the same text as operacionDesenganchar, the name given to invoke.
  t.op("Desenganchar", &PZ_5_LanzarHueso::Desenganchar);
}

void PZ_5_LanzarHueso::awake() {
  rigidbodyHueso = getComponent<engine::Rigidbody>();
  if (!rigidbodyHueso) logError("the bone has no Rigidbody; a hit does not pull it");
}

void PZ_5_LanzarHueso::Disparar(const engine::Vector3& origen, const engine::Vector3& direccion,
                                float fuerza, const engine::Vector3& posicion_hueso) {
  engine::Rigidbody* hueso = rigidbodyHueso.get();
  const engine::Vector3 linea = direccion.normalized();
  if (!hueso || linea == engine::Vector3::zero()) return;
  // Bones are not in this mask, so the ray passes through the one just hit and finds what stands
  // behind it.
  const std::uint32_t capas =
      world().layers().mask({ES_Tags::Estatico, ES_Tags::Estatico_F, ES_Tags::Interactivo_C});
  const auto pared = engine::PhysicsWorld::of(world()).raycast(
      origen, linea, alcance, capas, engine::QueryTriggerInteraction::ignore);
  // With nothing within alcance behind the bone there is no pull at all.
  if (!pared) return;
  engine::SpringJoint& joint = CrearResorte();
  const float dB = engine::Vector3::distance(origen, posicion_hueso);
  const float dW = engine::Vector3::distance(origen, pared->point);
  const float dBW = engine::Vector3::distance(posicion_hueso, pared->point);
  // With the bone at 4 and fuerza 3, a wall at 10 leaves the anchor at 7; a wall at 6 is nearer
  // than 7, so the anchor goes to 4 + 2 = 6, on the wall.
  const float distancia = dB + fuerza > dW ? dB + dBW : dB + fuerza;
  joint.transform().setPosition(origen + linea * distancia);
  joint.connect(hueso);
  // A second hit within the 0.1 s restarts the wait, so the first hit's release does not cut it
  // short.
  cancelInvoke(operacionDesenganchar);
  invoke(operacionDesenganchar, segundosTirando);
}

void PZ_5_LanzarHueso::Desenganchar() {
  if (engine::SpringJoint* joint = resorte.get()) joint->clear();
}

engine::SpringJoint& PZ_5_LanzarHueso::CrearResorte() {
  if (engine::SpringJoint* existente = resorte.get()) return *existente;
  engine::GameObject& ancla = world().createObject(nombreAncla);
  auto& cuerpo = ancla.addComponent<engine::Rigidbody>();
  // Kinematic and without gravity, the anchor stays where it is put and the bone does the moving.
  cuerpo.isKinematic = true;
  cuerpo.useGravity = false;
  cuerpo.collisionDetection = engine::CollisionDetection::discrete;
  auto& joint = ancla.addComponent<engine::SpringJoint>();
  joint.spring = fuerzaResorte;
  joint.autoConfigureConnectedAnchor = false;
  joint.clear();
  resorte = &joint;
  return joint;
}
