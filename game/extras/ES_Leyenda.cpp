/*
 * Reaches the HUD caption through the shared canvas and hands it the text; canvas and caption are
 * checked in turn, as either may be absent.
 */
#include "game/extras/ES_Leyenda.h"

#include "game/hud/UI_Canvas.h"
#include "game/hud/UI_Observacion.h"

bool ES_Leyenda::Observar(const engine::Component& quien, const std::string& texto) {
  UI_Canvas* canvas = UI_Canvas::canvas.get();
  UI_Observacion* observacion = canvas ? canvas->observacion.get() : nullptr;
  if (!observacion) {
    quien.logErrorOnce("sin_observacion", "the scene holds no HUD caption to show '" + texto + "'");
    return false;
  }
  observacion->Observar(texto);
  return true;
}
