/*
 * Holds a dial's state as an index into one of three symbol wheels, chosen by tipo. The dial and
 * its lock work on each other: the dial calls the lock after a turn, and the lock reads the symbol
 * and sets completado.
 */
#pragma once

#include <array>

#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class AudioSource;
}
class PZ_4_Puerta;

// One dial of station 4's lock: each use turns it one 60-degree face on.
class PZ_4_Marcador : public IT_Interactivo {
  CASA_TYPE(PZ_4_Marcador, IT_Interactivo)

 public:
  CASA_NESTED_ENUM(TipoMarcador, Letra1 = 0, Letra2 = 1, Numero = 2)

  static constexpr int posiciones = 6;
  // Six positions of 60 degrees make one full circle, so this and posiciones must change together.
  static constexpr float gradosPorPaso = 60;
  static constexpr float tiempoGiro = 0.5f;

  engine::Ref<PZ_4_Puerta> puerta;
  engine::Ref<engine::AudioSource> audioSource;
  TipoMarcador tipo = TipoMarcador::Letra1;
  // A wheel index from 0 to 5, not the symbol itself: 2 shows 'C' on Letra1, 'T' on Letra2 and '3'
  // on Numero.
  int digito = 0;
  bool completado = false;

  void Interaccionar(TipoAccion accion, bool seSolto) override;
  void GirarConstantemente(int sentido);
  // The symbol shown; "." where the wheel has none (the number wheel's sixth face).
  char ObtenerDigito() const;
  bool Girando() const { return girando; }
  bool GirandoConstantemente() const { return girandoConstantemente; }

 protected:
  void start() override;
  void update() override;

 private:
  engine::Routine Girar();
  engine::Routine Girar_C(int sentido);

  static constexpr std::array<char, 6> ruedaLetras1{'A', 'B', 'C', 'D', 'E', 'F'};
  static constexpr std::array<char, 6> ruedaLetras2{'R', 'S', 'T', 'U', 'V', 'W'};
  static constexpr std::array<char, 5> ruedaNumeros{'1', '2', '3', '4', '5'};
  bool girando = false;
  // Never cleared once set, as Girar_C has no exit.
  bool girandoConstantemente = false;
};
