#pragma once

#include <string>

#include "engine/core/reflection.h"
#include "engine/ui/image.h"
#include "game/interaction/TipoAccion.h"

// One entry of the HUD's button table: the image shown while `accion` is in the action set.
struct Boton {
  CASA_RECORD(Boton)

 public:
  std::string nombreBoton;  // a label for the scene data only
  engine::Ref<engine::Image> boton;
  TipoAccion accion = TipoAccion::Recoger;
  // Hiding the buttons also hides the image; off for controls that nothing would show again.
  bool desactivarImagen = true;
};
