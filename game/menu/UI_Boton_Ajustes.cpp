/*
 * Two scene operations show or hide one panel through a shared helper, each followed by its own
 * click sound.
 */
#include "game/menu/UI_Boton_Ajustes.h"

#include "game/menu/SD_SonidosMenu.h"

CASA_REFLECT(UI_Boton_Ajustes, "UI_Boton_Ajustes") {
  t.field("ajustes", &UI_Boton_Ajustes::ajustes);
  t.op("Abrir_Ajustes", &UI_Boton_Ajustes::Abrir_Ajustes);
  t.op("Cerrar_Ajustes", &UI_Boton_Ajustes::Cerrar_Ajustes);
}

void UI_Boton_Ajustes::Mostrar(bool mostrar) {
  if (ajustes)
    ajustes->setActive(mostrar);
  else
    logErrorOnce("ajustes", "field 'ajustes' is not set; there is no panel to show");
}

void UI_Boton_Ajustes::Abrir_Ajustes() {
  Mostrar(true);
  // The click plays even with no panel set, since the helper only logs that and returns.
  SD_SonidosMenu::Reproducir(&SD_SonidosMenu::seleccionar_1, 0.6f);
}

void UI_Boton_Ajustes::Cerrar_Ajustes() {
  Mostrar(false);
  SD_SonidosMenu::Reproducir(&SD_SonidosMenu::seleccionar_2, 0.8f);
}
