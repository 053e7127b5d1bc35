/*
 * Holds the picked difficulty and makes the buttons show it. A pick, from the scene or from start,
 * stores the number and then goes over every button, marking the one whose index equals it and
 * unmarking the rest. UI_Boton_Jugar reads the stored number when play is pressed.
 */
#include "game/menu/UI_Seleccion_Dificultad.h"

#include <string>

#include "engine/core/transform.h"
#include "game/menu/SD_SonidosMenu.h"

CASA_REFLECT(UI_Seleccion_Dificultad, "UI_Seleccion_Dificultad") {
  t.field("botones", &UI_Seleccion_Dificultad::botones);
  t.field("sombraBotones", &UI_Seleccion_Dificultad::sombraBotones);
  t.field("dificultades_Informacion", &UI_Seleccion_Dificultad::dificultades_Informacion);
  t.field("dificultad", &UI_Seleccion_Dificultad::dificultad);
  t.op("Dificultad_Seleccionada", &UI_Seleccion_Dificultad::Dificultad_Seleccionada);
}

void UI_Seleccion_Dificultad::start() { Dificultad_Seleccionada(dificultadInicial); }

void UI_Seleccion_Dificultad::Dificultad_Seleccionada(int d) {
  // A number with no matching button is stored too and leaves them all unmarked; UI_Boton_Jugar
  // checks the range before using it.
  dificultad = d;
  if (sombraBotones.size() < botones.size() || dificultades_Informacion.size() < botones.size())
    logErrorOnce("listas",
                 "'sombraBotones' and 'dificultades_Informacion' need one entry per "
                 "button; the missing ones are left alone");
  for (int i = 0; i < static_cast<int>(botones.size()); ++i) Marcar(i, i == d);
  SD_SonidosMenu::Reproducir(&SD_SonidosMenu::seleccionar_1, 0.8f);
}

void UI_Seleccion_Dificultad::Marcar(int i, bool seleccionado) {
  const auto indice = static_cast<std::size_t>(i);
  engine::Image* boton = botones[indice].get();
  // The lists are matched by index. With five buttons and three shadows, indices 3 and 4 get a
  // null shadow and their other parts are still updated.
  engine::Shadow* sombra = indice < sombraBotones.size() ? sombraBotones[indice].get() : nullptr;
  engine::GameObject* informacion =
      indice < dificultades_Informacion.size() ? dificultades_Informacion[indice].get() : nullptr;
  if (boton) {
    boton->color = seleccionado ? colorSeleccionado : colorNoSeleccionado;
    boton->transform().setLocalScale(engine::Vector3::one());
  }
  if (sombra) sombra->setEnabled(seleccionado);
  if (informacion) informacion->setActive(false);
  if (!seleccionado) return;
  // The reordering below moves siblings in the scene, not entries of botones, so index and
  // difficulty still agree.
  if (boton) {
    boton->transform().setLocalScale({1.1f, 1.1f, 1.1f});
    // Drawn last among its siblings, so the enlarged button lies over its neighbours.
    boton->transform().setSiblingIndex(static_cast<int>(botones.size()) - 1);
  }
  if (informacion) informacion->setActive(true);
}
