/*
 * A tab button that knows its own section and the opposite one, so two tabs wired the other way
 * round can switch between them without referring to each other.
 */
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

// One tab of the skins screen: shows its section, hides the other one and tints both buttons.
class UI_Boton_Dentro_Tienda : public engine::Behaviour, public engine::PointerClickHandler {
  CASA_TYPE(UI_Boton_Dentro_Tienda, engine::Behaviour)

 public:
  engine::Ref<engine::GameObject> estaSeccion;
  engine::Ref<engine::GameObject> otraSeccion;
  // Meant for one tab of a pair: if both have it, the last to start wins.
  bool seleccionadoPorDefecto = false;
  std::vector<engine::Ref<engine::Graphic>> coloresBotonEstaSeccion;
  std::vector<engine::Ref<engine::Graphic>> coloresBotonOtraSeccion;
  // Goes to the other tab's graphics; this tab's own become opaque white.
  engine::Color colorDeseleccionado{0.5f, 0.5f, 0.5f, 1};
  engine::Ref<engine::AudioSource> seleccionar_1;

  void Seleccionar();

  void start() override;
  void onPointerClick(const engine::PointerEventData& data) override;
};
