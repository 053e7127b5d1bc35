#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/slider.h"

// The one way the game changes scenes: shows the loading panel, loads a scene by name in the
// background and drives the progress bar until the new scene is active.
class ES_EscenaCargando : public engine::Behaviour {
  CASA_TYPE(ES_EscenaCargando, engine::Behaviour)

 public:
  engine::Ref<engine::Slider> barraCargando;
  engine::Ref<engine::GameObject> contenedor;
  bool cargarAlIniciar = false;
  std::string escenaCargar;

  // Ignored while a load of this loader runs.
  void CargarEscenaAsyncronica(std::string escena);
  bool Cargando() const { return cargando; }

  // The bar shows loading progress, which stops at 0.9 until activation, as a full 0..1 span.
  static float ValorBarra(float progreso);

  void start() override;

 private:
  engine::Routine Cargar(std::string escena, bool panelMostrado);

  bool cargando = false;
};
