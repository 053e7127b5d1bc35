/*
 * Shows either the Use or the in-use button and turns a press into a saved choice. Click asks the
 * preview to save the skin it is showing, and the answer decides what the buttons show next. Skin
 * tiles call the same show methods on a click, so both paths act on the same two button objects.
 */
#include "game/menu/UI_Usar.h"

#include "game/menu/SD_SonidosMenu.h"
#include "game/menu/UI_VisualizadorSkins.h"

CASA_REFLECT(UI_Usar, "UI_Usar") {
  t.field("visualizadorSkins", &UI_Usar::visualizadorSkins);
  t.field("boton_Usar", &UI_Usar::boton_Usar);
  t.field("boton_Usando", &UI_Usar::boton_Usando);
  t.op("Click", &UI_Usar::Click);
  t.op("Boton_Usar", &UI_Usar::Boton_Usar);
  t.op("Boton_Usando", &UI_Usar::Boton_Usando);
  t.op("Boton_Desactivar", &UI_Usar::Boton_Desactivar);
}

void UI_Usar::Click(int estadoBoton) {
  Reproducir_Sonido();
  if (!visualizadorSkins) {
    logErrorOnce("visualizador", "field 'visualizadorSkins' is not set; no skin is chosen");
    return;
  }
  if (!visualizadorSkins->Seleccionar_Skin_Globalmente()) {
    // A refused choice (a locked skin still on the preview) must not look chosen.
    Desactivar_Botones();
    return;
  }
  // Only 0 (Usar) swaps in the other button; a press sent with 2 (Usando) saves the choice again
  // and leaves the buttons as they are.
  if (estadoBoton == static_cast<int>(EstadoBoton::Usar)) Boton_Usando();
}

void UI_Usar::Asigar_Estado(EstadoBoton estadoBoton) {
  switch (estadoBoton) {
    case EstadoBoton::Usar:
      Boton_Usar();
      break;
    case EstadoBoton::Usando:
      Boton_Usando();
      break;
    case EstadoBoton::Desactivar:
      Desactivar_Botones();
      break;
  }
}

void UI_Usar::Boton_Usar() {
  // Hiding both first means the previous state need not be known.
  Desactivar_Botones();
  if (boton_Usar) boton_Usar->setActive(true);
}

void UI_Usar::Boton_Usando() {
  Desactivar_Botones();
  if (boton_Usando) boton_Usando->setActive(true);
}

void UI_Usar::Desactivar_Botones() {
  if (boton_Usar) boton_Usar->setActive(false);
  if (boton_Usando) boton_Usando->setActive(false);
}

void UI_Usar::Reproducir_Sonido() {
  SD_SonidosMenu::Reproducir(&SD_SonidosMenu::seleccionar_2, 0.7f);
}
