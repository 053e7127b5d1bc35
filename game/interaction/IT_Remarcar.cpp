/*
 * Keeps a highlight mesh over a target by copying its position, rotation and world scale every
 * frame. Activar detaches the object and starts Seguir, which subscribes to the item's pick-up and
 * release events and then loops without end. Those events only switch the mesh on or off, so the
 * pose keeps being followed while it is hidden.
 */
#include "game/interaction/IT_Remarcar.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/core/ES_Utilidades.h"
#include "game/interaction/IT_Recogible.h"

CASA_REFLECT(IT_Remarcar, "IT_Remarcar") {
  t.field("modeloDistinto", &IT_Remarcar::modeloDistinto);
  t.op("Activar", &IT_Remarcar::Activar);
  t.op("Estado", &IT_Remarcar::Estado);
  t.op("Desactivar", &IT_Remarcar::Desactivar);
  t.op("Recodigo", &IT_Remarcar::Recodigo);
  t.op("Soltado", &IT_Remarcar::Soltado);
}

void IT_Remarcar::awake() {
  // The item is looked up here because Activar removes the parent, after which a search upwards
  // would not find it.
  recogible = getComponentInParent<IT_Recogible>(true);
  malla = getComponent<engine::MeshRenderer>();
  if (!malla) logError("no MeshRenderer to show");
}

void IT_Remarcar::Activar() {
  if (!recogible) return;
  transform().setParent(nullptr, true);
  gameObject().setActive(true);
  startRoutine(Seguir());
}

void IT_Remarcar::Estado(bool estado) {
  if (engine::MeshRenderer* m = malla.get()) m->setEnabled(estado);
}

engine::Routine IT_Remarcar::Seguir() {
  if (IT_Recogible* r = recogible.get()) {
    // The listeners hold a Ref and not a bare pointer, so an event raised after the highlight is
    // destroyed does nothing.
    engine::Ref<IT_Remarcar> yo = this;
    r->lo_Recogio.add([yo] {
      if (IT_Remarcar* h = yo.get()) h->Recodigo();
    });
    r->lo_Solto.add([yo] {
      if (IT_Remarcar* h = yo.get()) h->Soltado();
    });
    objetivo = modeloDistinto ? modeloDistinto : engine::Ref<engine::Transform>(&r->transform());
  }
  Estado(true);
  while (true) {
    if (const engine::Transform* o = objetivo.get()) {
      transform().setPosition(o->position());
      transform().setRotation(o->rotation());
      // The target's world scale is used because this object no longer inherits any scale from the
      // item.
      ES_Utilidades::AsignarEscalaGlobal(transform(), o->lossyScale());
    }
    co_await engine::wait::nextFrame();
  }
}
