#pragma once

#include <string>

#include "game/interaction/IT_Interactivo.h"

// An object that only shows its caption when used.
class IT_SoloObservar : public IT_Interactivo {
  CASA_TYPE(IT_SoloObservar, IT_Interactivo)

 public:
  std::string observacion;

  void Interaccionar(TipoAccion accion, bool seSolto) override;
  void onEnable() override { VisibleParaMano = true; }
};
