/*
 * Switches a highlight mesh from its item's pick-up and release events. The handlers only set
 * mostrar; the Posicionar loop compares it with the mesh each frame and applies any difference.
 * activado records that Activar has run, so onEnable does not start the loop before then.
 */
#include "game/interaction/IT_Remarcar_Zunto.h"

#include "game/interaction/IT_Recogible.h"

CASA_REFLECT(IT_Remarcar_Zunto, "IT_Remarcar_Zunto") {
  t.op("Activar", &IT_Remarcar_Zunto::Activar);
  t.op("Recodigo", &IT_Remarcar_Zunto::Recodigo);
  t.op("Soltado", &IT_Remarcar_Zunto::Soltado);
}

void IT_Remarcar_Zunto::awake() {
  recogible = getComponentInParent<IT_Recogible>(true);
  malla = getComponent<engine::MeshRenderer>();
  if (!malla) logError("no MeshRenderer to show");
}

void IT_Remarcar_Zunto::Activar() {
  IT_Recogible* r = recogible.get();
  if (!r) return;
  engine::Ref<IT_Remarcar_Zunto> yo = this;
  r->lo_Recogio.add([yo] {
    if (IT_Remarcar_Zunto* h = yo.get()) h->Recodigo();
  });
  r->lo_Solto.add([yo] {
    if (IT_Remarcar_Zunto* h = yo.get()) h->Soltado();
  });
  activado = true;
  rutina = startRoutine(Posicionar());
}

void IT_Remarcar_Zunto::onEnable() {
  if (!activado) return;
  // The old handle is stopped first, so that re-enabling cannot leave two loops running.
  stopRoutine(rutina);
  rutina = startRoutine(Posicionar());
}

engine::Routine IT_Remarcar_Zunto::Posicionar() {
  while (true) {
    if (engine::MeshRenderer* m = malla.get())
      if (m->enabled() != mostrar) m->setEnabled(mostrar);
    co_await engine::wait::nextFrame();
  }
}
