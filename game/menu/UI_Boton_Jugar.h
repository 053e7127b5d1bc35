#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/canvas.h"

class ES_EscenaCargando;
class UI_Seleccion_Dificultad;

// The start panel's play button: hands the picked difficulty to the game state and loads the
// level, on its first press only.
class UI_Boton_Jugar : public engine::Behaviour {
  CASA_TYPE(UI_Boton_Jugar, engine::Behaviour)

 public:
  engine::Ref<ES_EscenaCargando> cargadorEscena;
  engine::Ref<UI_Seleccion_Dificultad> seleccionDificultad;
  engine::Ref<engine::Canvas> canvasMenu;
  engine::Ref<engine::Canvas> canvasComic;

  void Boton_Jugar();
  bool Pulsado() const { return pulsado; }

 private:
  engine::Routine Jugar();

  bool pulsado = false;
};
