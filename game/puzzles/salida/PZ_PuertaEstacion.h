#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/component.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Recogible.h"

namespace engine {
class Animator;
}

// What the station doors share around the station-door rule (PZ_Puerta_Final::Reportar_Estacion):
// the piece that opens them is used up from the holder, and the opening plays one state and
// one sound.
class PZ_PuertaEstacion {
 public:
  // True when the holder has a piece of exactly class `Pieza`; that piece is used up.
  template <class Pieza>
  static bool ConsumirPieza() {
    const IT_Cartera* cartera = IT_Cartera::cartera.get();
    if (!cartera || !cartera->Contiene<Pieza>()) return false;
    IT_Recogible* pieza = cartera->Obtener_ElementoEnCartera<IT_Recogible>();
    // The piece is the hand's item unless the hand holds something else.
    if (!pieza || typeid(*pieza) != typeid(Pieza))
      pieza = cartera->Obtener_ElementoEnUso<IT_Recogible>();
    if (pieza) pieza->Suprimir();
    return true;
  }

  // The open state on the door's animator and the placing sound at the door.
  static void ReproducirApertura(engine::Animator* animator, const engine::Component& puerta);
};
