#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// Opens and closes the settings panel over the menu, with a click each way.
class UI_Boton_Ajustes : public engine::Behaviour {
  CASA_TYPE(UI_Boton_Ajustes, engine::Behaviour)

 public:
  engine::Ref<engine::GameObject> ajustes;

  void Abrir_Ajustes();
  void Cerrar_Ajustes();

 private:
  void Mostrar(bool mostrar);
};
