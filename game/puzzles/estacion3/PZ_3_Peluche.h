#pragma once

#include "engine/math/vector3.h"
#include "game/interaction/IT_Recogible.h"

// A plush toy, a prize of the claw machine; one of them is the right one for the scanner door.
class PZ_3_Peluche : public IT_Recogible {
  CASA_TYPE(PZ_3_Peluche, IT_Recogible)

 public:
  engine::Vector3 posicionEnCaja;  // local position in the scanner's holder

  bool Seleccionado() const { return seleccionado; }
  void Seleccionado(bool valor) { seleccionado = valor; }

 protected:
  void start() override;

 private:
  bool seleccionado = false;
};
