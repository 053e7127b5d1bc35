#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/shadow.h"

// The start panel's difficulty picker. Button i stands for the difficulty of value i
// (`ES_EstadoJuego::Dificultad`); the three lists run in that order.
class UI_Seleccion_Dificultad : public engine::Behaviour {
  CASA_TYPE(UI_Seleccion_Dificultad, engine::Behaviour)

 public:
  static constexpr int dificultadInicial = 3;  // Facil

  std::vector<engine::Ref<engine::Image>> botones;
  std::vector<engine::Ref<engine::Shadow>> sombraBotones;
  std::vector<engine::Ref<engine::GameObject>> dificultades_Informacion;
  int dificultad = 0;

  void Dificultad_Seleccionada(int dificultad);

  void start() override;

 private:
  void Marcar(int i, bool seleccionado);

  engine::Color colorSeleccionado{1, 1, 1, 1};
  engine::Color colorNoSeleccionado{0.25f, 0.25f, 0.25f, 1};
};
