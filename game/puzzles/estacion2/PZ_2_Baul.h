#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/interaction/IT_Interactivo.h"

// The trunk, on its lid: the mirror's key lifts the lid once and reveals the goat. The key
// stays in the hand.
class PZ_2_Baul : public IT_Interactivo {
  CASA_TYPE(PZ_2_Baul, IT_Interactivo)

 public:
  static constexpr double duracionApertura = 3.0;

  engine::Ref<engine::GameObject> cabra;
  float _grados = 0;  // the lid's open pitch

  bool Abierto() const { return abierto; }

  void Interaccionar(TipoAccion accion, bool seSolto) override;
  void start() override;

 private:
  engine::Routine Abrir();

  bool abierto = false;
  float velocidadApertura = 1;
  std::string textoBloqueada = "El baúl está cerrado con llave.";
};
