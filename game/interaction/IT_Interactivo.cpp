/*
 * Keeps the action sets shared by all interactive objects and forwards a set to the HUD canvas
 * only when it differs from the one last shown.
 */
#include "game/interaction/IT_Interactivo.h"

#include "engine/core/log.h"
#include "game/hud/FloatingUINew.h"
#include "game/hud/UI_Canvas.h"

CASA_REFLECT(IT_Interactivo, "IT_Interactivo") {
  t.field("Nombre", &IT_Interactivo::Nombre);
  t.field("FloatingUIB", &IT_Interactivo::FloatingUIB);
  t.field("VisibleParaMano", &IT_Interactivo::VisibleParaMano);
}

void IT_Interactivo::Interaccionar(TipoAccion /*accion*/, bool /*seSolto*/) {}

void IT_Interactivo::AsignarAcciones(const std::vector<TipoAccion>& nuevasAcciones) {
  acciones = nuevasAcciones;
  std::vector<int> numeros;
  numeros.reserve(nuevasAcciones.size());
  for (const TipoAccion a : nuevasAcciones) numeros.push_back(static_cast<int>(a));
  // The comparison is ordered: the same actions in another order count as a new set.
  if (numeros == accionesMostradas) return;
  UI_Canvas* canvas = UI_Canvas::canvas.get();
  if (!canvas) {
    // Left uncached, so the set still reaches a HUD that turns up later.
    engine::Log::error("IT_Interactivo::AsignarAcciones: the level has no UI_Canvas");
    return;
  }
  canvas->ActivarBotones(nuevasAcciones, true);
  accionesMostradas = std::move(numeros);
}

void IT_Interactivo::awake() {
  acciones.clear();
  // With the cache empty, the next non-empty request reaches the canvas even if it matches the
  // previous one.
  accionesMostradas.clear();
}
