#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/enum.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class UI_VisualizadorSkins;

// The preview's Use button group: the Use button or the in-use button, one at a time.
class UI_Usar : public engine::Behaviour {
  CASA_TYPE(UI_Usar, engine::Behaviour)

 public:
  CASA_NESTED_ENUM(EstadoBoton, Usar = 0, Usando = 2, Desactivar = 3)

  engine::Ref<UI_VisualizadorSkins> visualizadorSkins;
  engine::Ref<engine::GameObject> boton_Usar;
  engine::Ref<engine::GameObject> boton_Usando;

  // Chooses the previewed skin; the in-use button shows only when the choice was saved.
  void Click(int estadoBoton);
  void Asigar_Estado(EstadoBoton estadoBoton);
  void Boton_Usar();
  void Boton_Usando();
  void Boton_Desactivar() { Desactivar_Botones(); }
  void Desactivar_Botones();
  void Reproducir_Sonido();
};
