/*
 * Cross-fades two canvas groups with one shared fade routine. Opening and closing follow the same
 * order: check that both groups are set, stop any fade in progress, switch which group takes
 * raycasts, then start a fade toward opposite alphas.
 */
#include "game/menu/UI_Boton_Empezar.h"

#include <string>

#include "engine/core/time.h"
#include "engine/math/mathf.h"

CASA_REFLECT(UI_Boton_Empezar, "UI_Boton_Empezar") {
  t.field("canvasGroupInicio", &UI_Boton_Empezar::canvasGroupInicio);
  t.field("canvasGroupEmpezar", &UI_Boton_Empezar::canvasGroupEmpezar);
  t.op("AbrirPanelEmpezar", &UI_Boton_Empezar::AbrirPanelEmpezar);
  t.op("CerrarPanelEmpezar", &UI_Boton_Empezar::CerrarPanelEmpezar);
  t.op("FlechaCerrar", &UI_Boton_Empezar::FlechaCerrar);
}

void UI_Boton_Empezar::onPointerClick(const engine::PointerEventData&) { AbrirPanelEmpezar(); }

// When both groups are missing, the message names canvasGroupInicio, since that one is tested
// first.
bool UI_Boton_Empezar::Paneles() const {
  if (canvasGroupInicio && canvasGroupEmpezar) return true;
  logErrorOnce("paneles", std::string("field '") +
                              (canvasGroupInicio ? "canvasGroupEmpezar" : "canvasGroupInicio") +
                              "' is not set; the panels stay as they are");
  return false;
}

void UI_Boton_Empezar::DetenerRutinas() {
  // Both handles are stopped whichever way the next fade goes; two live fades would write opposing
  // alphas to the same groups.
  stopRoutine(rutinaAbrir);
  stopRoutine(rutinaCerrar);
}

void UI_Boton_Empezar::AbrirPanelEmpezar() {
  if (!Paneles()) return;
  DetenerRutinas();
  // Raycasts switch before the fade, so the panel being left stops taking clicks while still
  // visible.
  canvasGroupInicio->blocksRaycasts = false;
  canvasGroupEmpezar->blocksRaycasts = true;
  rutinaAbrir = startRoutine(Fundido(0, 1, duracionAbrir));
}

void UI_Boton_Empezar::CerrarPanelEmpezar() {
  if (!Paneles()) return;
  DetenerRutinas();
  canvasGroupInicio->blocksRaycasts = true;
  canvasGroupEmpezar->blocksRaycasts = false;
  rutinaCerrar = startRoutine(Fundido(1, 0, duracionCerrar));
}

engine::Routine UI_Boton_Empezar::Fundido(float alfaInicio, float alfaEmpezar, float duracion) {
  const float a = canvasGroupInicio->alpha;
  const float b = canvasGroupEmpezar->alpha;
  float p = 0;
  while (p < 1) {
    if (!canvasGroupInicio || !canvasGroupEmpezar) co_return;
    canvasGroupInicio->alpha = engine::mathf::lerp(a, alfaInicio, p);
    canvasGroupEmpezar->alpha = engine::mathf::lerp(b, alfaEmpezar, p);
    // A step of 0.1 s in a 0.8 s fade adds 0.125, about eight steps in all.
    p += time().deltaTime() / duracion;
    co_await engine::wait::nextFrame();
  }
  if (!canvasGroupInicio || !canvasGroupEmpezar) co_return;
  // The loop never draws p at 1, so the exact end values are set here.
  canvasGroupInicio->alpha = alfaInicio;
  canvasGroupEmpezar->alpha = alfaEmpezar;
}
