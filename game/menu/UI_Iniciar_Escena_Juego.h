#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"

// The level opens under a black cover for a second, with the suspense sound at the player.
class UI_Iniciar_Escena_Juego : public engine::Behaviour {
  CASA_TYPE(UI_Iniciar_Escena_Juego, engine::Behaviour)

 public:
  engine::Ref<engine::Image> fondoNegro;

  void start() override;

 private:
  engine::Routine Iniciar_Escena();
  void ReproducirSuspenso();
  void MostrarFondo(bool mostrar);
};
