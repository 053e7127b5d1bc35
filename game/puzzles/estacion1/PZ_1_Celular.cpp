/*
 * Passes call and cancel requests on to the landline, which does the ringing itself. Carrying the
 * phone brings up the call button, and the drop callback set in start() cancels the call.
 */
#include "game/puzzles/estacion1/PZ_1_Celular.h"

#include "game/hud/UI_Canvas.h"
#include "game/puzzles/estacion1/PZ_1_Telefono.h"

CASA_REFLECT(PZ_1_Celular, "PZ_1_Celular") {
  t.field("telefono", &PZ_1_Celular::telefono);
  t.field("Llamo", &PZ_1_Celular::Llamo);
  t.op("Llamar", &PZ_1_Celular::Llamar);
  t.op("CancelarLlamada", &PZ_1_Celular::CancelarLlamada);
}

void PZ_1_Celular::start() {
  IT_Recogible::start();
  // The only subscriber: a drop ends the call.
  engine::Ref<PZ_1_Celular> propio = this;
  // The callback holds a Ref and checks it, so a drop reported after the phone is gone does
  // nothing.
  lo_Solto.set([propio] {
    if (PZ_1_Celular* c = propio.get()) c->CancelarLlamada();
  });
  VisibleParaMano = true;
}

void PZ_1_Celular::Recoger(const std::string& ObjetoBrazo) {
  IT_Recogible::Recoger(ObjetoBrazo);
  if (UI_Canvas* canvas = UI_Canvas::canvas.get())
    canvas->ActivarBotones({TipoAccion::Llamar}, false);
  else
    logErrorOnce("canvas", "the level has no UI_Canvas; no call button shows");
}

void PZ_1_Celular::Soltar(Caida caida) { IT_Recogible::Soltar(caida); }

void PZ_1_Celular::Interaccionar(TipoAccion accion, bool seSolto) {
  IT_Recogible::Interaccionar(accion, seSolto);
  // Press and release both get here; the landline ignores the second request while it is ringing.
  if (accion == TipoAccion::Llamar) Llamar();
}

// Returns null after logging once, so callers must test the result.
PZ_1_Telefono* PZ_1_Celular::Telefono() {
  PZ_1_Telefono* t = telefono.get();
  if (!t) logErrorOnce("telefono", "telefono is not set; the call reaches nothing");
  return t;
}

void PZ_1_Celular::Llamar() {
  if (PZ_1_Telefono* t = Telefono()) t->Llamar();
}

void PZ_1_Celular::CancelarLlamada() {
  if (PZ_1_Telefono* t = Telefono()) t->CancelarLlamada();
}
