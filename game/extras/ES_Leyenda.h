#pragma once

#include <string>

#include "engine/core/component.h"

// The HUD caption as the extras use it. Kept apart from the picture helpers: the UI image and
// the downloaded picture share the engine name Image, so no file may include both.
class ES_Leyenda {
 public:
  // Shows the caption on the scene's HUD; false, with the reason logged once by `quien`, when
  // the scene holds no HUD caption.
  static bool Observar(const engine::Component& quien, const std::string& texto);
};
