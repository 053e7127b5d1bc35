#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "game/interaction/IT_PuertaConEje.h"

namespace engine {
class Animator;
}  // namespace engine

// A door that swings its leaf in code like IT_Puerta and also tells an animator (a handle, a
// latch) whether it is open. It never tells the enemy about itself.
class IT_PueAnim : public IT_PuertaConEje {
  CASA_TYPE(IT_PueAnim, IT_PuertaConEje)

 public:
  CASA_NESTED_ENUM(TipoDeSonido, Madera = 0, Tejido = 1, Metal = 2)

  TipoDeSonido tipoDeSonido = TipoDeSonido::Madera;

  IT_PueAnim() : IT_PuertaConEje(Rasgos{.llaveDesbloquea = false, .avisaAlEnemigo = false}) {}

  void Abrir_PuertaSinCerrojo(bool reproducirSonido) override;
  void Abrir_PuertaConCerrojo() override;

  void awake() override;
  void fixedUpdate() override;

 protected:
  SonidoPuerta Sonido() const override { return SonidoBasico(static_cast<int>(tipoDeSonido)); }

 private:
  static constexpr float duracion = 3.5f;
  double tiempoInicio = 0;
  engine::Ref<engine::Animator> animador;
};
