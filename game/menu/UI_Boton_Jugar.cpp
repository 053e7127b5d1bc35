/*
 * Handles the press of play: a routine passes the picked difficulty to the game state, turns off
 * the comic and menu canvases, requests the game scene and plays a click. An unusable difficulty
 * is logged and the load still goes ahead.
 */
#include "game/menu/UI_Boton_Jugar.h"

#include <string>

#include "game/core/ES_EscenaCargando.h"
#include "game/core/ES_Escenas.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/menu/SD_SonidosMenu.h"
#include "game/menu/UI_Seleccion_Dificultad.h"

CASA_REFLECT(UI_Boton_Jugar, "UI_Boton_Jugar") {
  t.field("cargadorEscena", &UI_Boton_Jugar::cargadorEscena);
  t.field("seleccionDificultad", &UI_Boton_Jugar::seleccionDificultad);
  t.field("canvasMenu", &UI_Boton_Jugar::canvasMenu);
  t.field("canvasComic", &UI_Boton_Jugar::canvasComic);
  t.op("Boton_Jugar", &UI_Boton_Jugar::Boton_Jugar);
}

void UI_Boton_Jugar::Boton_Jugar() {
  // Nothing in this class clears the flag, so later presses are ignored for as long as this object
  // lives.
  if (pulsado) return;
  startRoutine(Jugar());
  pulsado = true;
}

engine::Routine UI_Boton_Jugar::Jugar() {
  using Dificultad = ES_EstadoJuego::Dificultad;
  // A selector left unset gives -1. The range test below comes before the cast, so a number
  // outside Extremo to Fantasma is not handed on.
  const int d = seleccionDificultad ? seleccionDificultad->dificultad : -1;
  if (!ES_EstadoJuego::estadoJuego)
    logError("the scene has no ES_EstadoJuego; the level keeps its own difficulty");
  else if (d < static_cast<int>(Dificultad::Extremo) || d > static_cast<int>(Dificultad::Fantasma))
    logError("difficulty " + std::to_string(d) +
             " is not one of the five (is 'seleccionDificultad' set?); the level keeps the "
             "difficulty held before");
  else
    ES_EstadoJuego::estadoJuego->AsignarDificultad(static_cast<Dificultad>(d));
  if (canvasComic) canvasComic->setEnabled(false);
  if (canvasMenu) canvasMenu->setEnabled(false);
  // The loader object is preferred; without one, the scene is requested directly.
  if (cargadorEscena)
    cargadorEscena->CargarEscenaAsyncronica(ES_Escenas::juego);
  else
    ES_Escenas::Cargar(world(), ES_Escenas::juego, "UI_Boton_Jugar on '" + name() + "'");
  SD_SonidosMenu::Reproducir(&SD_SonidosMenu::seleccionar_2, 0.8f);
  co_await engine::wait::nextFrame();
}
