/*
 * Runs each caption as one routine that waits, shows the text, waits again and then puts the
 * resting text back. Observar swaps the running routine for a new one, and DetenerObservacion cuts
 * it short with the same clean-up. The image and text found in awake are checked before each use,
 * so either may be missing.
 */
#include "game/hud/UI_Observacion.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

CASA_REFLECT(UI_Observacion, "UI_Observacion") {
  t.field("textoEnReposo", &UI_Observacion::textoEnReposo);
  t.op("Observar", &UI_Observacion::Observar);
  t.op("DetenerObservacion", &UI_Observacion::DetenerObservacion);
  t.op("RestaurarTexto", &UI_Observacion::RestaurarTexto);
}

void UI_Observacion::awake() {
  fondoObservacion = getComponent<engine::Image>();
  textoObservacion = getComponentInChildren<engine::Text>(true);
  if (!fondoObservacion || !textoObservacion)
    logError("needs an image on its object and a text on it or below it");
}

void UI_Observacion::Observar(const std::string& t) {
  // An old routine left running would hide the new caption: one asked for at 0 s ends at 3.75 s,
  // cutting off another shown at 3.25 s.
  if (rutinaObservacion.valid()) stopRoutine(rutinaObservacion);
  rutinaObservacion = startRoutine(RutinaObservacion(t));
}

void UI_Observacion::DetenerObservacion() {
  if (!rutinaObservacion.valid()) return;
  stopRoutine(rutinaObservacion);
  RestaurarTexto();
}

void UI_Observacion::RestaurarTexto() {
  Mostrar(false);
  if (textoObservacion) textoObservacion->setText(textoEnReposo);
}

void UI_Observacion::Mostrar(bool visible) {
  if (fondoObservacion) fondoObservacion->setEnabled(visible);
  if (textoObservacion) textoObservacion->setEnabled(visible);
}

// The text is taken by value because the routine outlives the call that started it.
engine::Routine UI_Observacion::RutinaObservacion(std::string t) {
  co_await engine::wait::seconds(retardo);
  Mostrar(true);
  if (textoObservacion) textoObservacion->setText(std::move(t));
  co_await engine::wait::seconds(duracion);
  RestaurarTexto();
}
