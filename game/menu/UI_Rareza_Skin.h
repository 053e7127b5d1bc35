#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

// The rarity stars of the skin preview.
class UI_Rareza_Skin : public engine::Behaviour {
  CASA_TYPE(UI_Rareza_Skin, engine::Behaviour)

 public:
  // The highest rarity of the catalogue's scale.
  static constexpr int rarezaMaxima = 5;

  std::vector<engine::Ref<engine::Image>> estrellas;

  // The first `rareza` stars show; none for 0 or less, all at or above their number.
  void AsignarRareza(int rareza);
};
