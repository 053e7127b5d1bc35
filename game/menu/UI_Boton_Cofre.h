#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"

class SC_Cofre;
class UI_VisualizadorSkins;

// The chest button of the skins screen; it greys out once every skin is unlocked.
class UI_Boton_Cofre : public engine::Behaviour, public engine::PointerClickHandler {
  CASA_TYPE(UI_Boton_Cofre, engine::Behaviour)

 public:
  engine::Ref<SC_Cofre> cofre;
  engine::Ref<UI_VisualizadorSkins> visualizadorSkins;
  engine::Ref<engine::Image> boton;

  void Consultar_TodasLasSkins();
  bool TodasLasSkinsDesbloqueadas() const { return todasLasSkinsDesbloqueadas; }

  void start() override;
  void onPointerClick(const engine::PointerEventData& data) override;

 private:
  bool todasLasSkinsDesbloqueadas = false;
};
