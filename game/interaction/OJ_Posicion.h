#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/interaction/IT_Interactivo.h"

// A spawn point that items of one group may take at level start. The doors and drawers that
// hide it switch its item on when they are used.
class OJ_Posicion : public engine::Behaviour {
  CASA_TYPE(OJ_Posicion, engine::Behaviour)

 public:
  CASA_NESTED_ENUM(Grupo, TamañoPequeño = 0, TamañoGrande = 1, TamañoMuyGrande = 2, Bateria = 3,
                   Sugar = 4, Stick = 5, Card = 6)

  Grupo grupo = Grupo::TamañoPequeño;
  engine::Ref<IT_Interactivo> interactivoActivar;

  // The spot's transform; the spot now knows `objeto`.
  engine::Transform& ObtenerPosicion(IT_Interactivo* objeto);
  // Switches the registered object on, unless it is an item now held or used up: such an
  // item is no longer lying here.
  void Interaccionar();
};
