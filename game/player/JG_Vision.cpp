/*
 * Casts a ray each frame from this object and turns the hit into the interactive in view and its
 * name on screen. A miss, or a hit on something without an IT_Interactivo, clears both, so an old
 * target does not outlast the cast that misses it.
 */
#include "game/player/JG_Vision.h"

#include <cstdint>
#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/player/JG_Jugador.h"

CASA_REFLECT(JG_Vision, "JG_Vision") {
  t.field("jugador", &JG_Vision::jugador);
  t.field("distanciaMaxima", &JG_Vision::distanciaMaxima);
  t.field("layerMask", &JG_Vision::layerMask);
  t.field("ElementoEnVista", &JG_Vision::ElementoEnVista);
  t.field("TextoNombre", &JG_Vision::TextoNombre);
  t.field("nomb", &JG_Vision::nomb);
}

void JG_Vision::update() { ActualizarVision(transform()); }

void JG_Vision::ActualizarVision(engine::Transform& t) {
  auto& fisica = engine::PhysicsWorld::of(world());
  // The default mask of -1 converts to an unsigned value with all 32 bits set, so it excludes no
  // layer.
  const auto hit = fisica.raycast(t.position(), t.forward(), distanciaMaxima,
                                  static_cast<std::uint32_t>(layerMask));
  IT_Interactivo* interactivo = nullptr;
  if (hit && hit->collider) {
    // A body's colliders all speak for the body's object.
    engine::Rigidbody* cuerpo = hit->rigidbody.get();
    // For a collider on a child of a body, the component is looked up on the body's object, not on
    // the child.
    engine::GameObject& objeto = cuerpo ? cuerpo->gameObject() : hit->collider->gameObject();
    interactivo = objeto.getComponent<IT_Interactivo>();
  }
  ElementoEnVista = interactivo;
  MostrarNombre(interactivo ? interactivo->Nombre : std::string());
}

void JG_Vision::MostrarNombre(const std::string& nombre) {
  if (engine::Text* texto = TextoNombre.get()) texto->text = nombre;
}
