/*
 * Switches button objects by action, starting with the default set of IT_Interactivo. awake
 * publishes the instance and reports entries without an image, which the later passes skip.
 */
#include "game/hud/UI_Canvas.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/core/ES_Utilidades.h"
#include "game/hud/UI_Observacion.h"
#include "game/interaction/IT_Interactivo.h"

CASA_REFLECT(UI_Canvas, "UI_Canvas") {
  t.field("botones", &UI_Canvas::botones);
  t.field("observacion", &UI_Canvas::observacion);
  t.op("DesactivarBotones", &UI_Canvas::DesactivarBotones);
}

void UI_Canvas::awake() {
  canvas = this;
  for (std::size_t i = 0; i < botones.size(); ++i)
    if (!botones[i].boton)
      logError("button " + std::to_string(i) + " ('" + botones[i].nombreBoton +
               "') has no image; it is skipped");
}

void UI_Canvas::start() {
  DesactivarBotones();
  ActivarBotones(IT_Interactivo::AccionesPredeterminadas, true);
}

void UI_Canvas::DesactivarBotones() {
  for (const Boton& registro : botones) {
    engine::Image* imagen = registro.boton.get();
    if (!imagen) continue;
    // Here the image goes off as well as its object. ActivarBotones turns on only the object, so
    // such a button stays unseen until something enables its image.
    if (registro.desactivarImagen) ES_Utilidades::AsignarEstado(*imagen, false);
    imagen->gameObject().setActive(false);
  }
}

void UI_Canvas::ActivarBotones(const std::vector<TipoAccion>& acciones, bool desactivarBotones) {
  if (desactivarBotones) DesactivarBotones();
  for (const TipoAccion accion : acciones)
    for (const Boton& registro : botones)
      if (registro.accion == accion && registro.boton) registro.boton->gameObject().setActive(true);
}
