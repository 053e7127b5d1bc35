#pragma once

#include "game/interaction/IT_Interactivo.h"

// The remote-controlled drone. For now only the flight flag and the hand-back that a catch
// calls.
class DR_Dron : public IT_Interactivo {
  CASA_TYPE(DR_Dron, IT_Interactivo)

 public:
  bool Usando = false;

  void DejarDeManejar();
};
