/*
 * Four scene operations rest on two helpers: one shows or hides the panel, the other records an
 * answer and then hides it. The answer goes to the advert controller of the shared game state,
 * true for accepting and false for declining.
 */
#include "game/menu/UI_OpcionesDePrivacidad.h"

#include "game/core/ES_EstadoJuego.h"

CASA_REFLECT(UI_OpcionesDePrivacidad, "UI_OpcionesDePrivacidad") {
  t.field("panelOpcionesDePrivacidad", &UI_OpcionesDePrivacidad::panelOpcionesDePrivacidad);
  t.op("Activar_OpcionesDePrivacidad", &UI_OpcionesDePrivacidad::Activar_OpcionesDePrivacidad);
  t.op("Desactivar_OpcionesDePrivacidad",
       &UI_OpcionesDePrivacidad::Desactivar_OpcionesDePrivacidad);
  t.op("Boton_Aceptar", &UI_OpcionesDePrivacidad::Boton_Aceptar);
  t.op("Boton_Rechazar", &UI_OpcionesDePrivacidad::Boton_Rechazar);
}

void UI_OpcionesDePrivacidad::Activar_OpcionesDePrivacidad() { MostrarPanel(true); }

void UI_OpcionesDePrivacidad::Desactivar_OpcionesDePrivacidad() { MostrarPanel(false); }

void UI_OpcionesDePrivacidad::Boton_Aceptar() { Responder(true); }

void UI_OpcionesDePrivacidad::Boton_Rechazar() { Responder(false); }

void UI_OpcionesDePrivacidad::Responder(bool activado) {
  // Without a game state the answer is dropped with an error, yet the panel still closes below.
  if (ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.get())
    estado->AnunciosControlador().Establecer_GDPR(activado);
  else
    logError("there is no game-wide state; the answer is not saved");
  Desactivar_OpcionesDePrivacidad();
}

// An unset panel does not affect the answer, which Responder hands on before it comes here.
void UI_OpcionesDePrivacidad::MostrarPanel(bool visible) {
  if (engine::GameObject* panel = panelOpcionesDePrivacidad.get())
    panel->setActive(visible);
  else
    logErrorOnce("sin_panel", "has no panelOpcionesDePrivacidad to show or hide");
}
