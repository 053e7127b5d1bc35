#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "engine/core/scene_event.h"
#include "game/interaction/IT_PuertaBase.h"

namespace engine {
class Animator;
}  // namespace engine

// A door left wholly to its animator: the code keeps the open flag, the animator parameter and
// the collider's trigger state. `positivo` and `interaccionaConEnemigo` are kept for the scene
// data only.
class IT_PuertaA : public IT_PuertaBase {
  CASA_TYPE(IT_PuertaA, IT_PuertaBase)

 public:
  CASA_NESTED_ENUM(TipoDeSonido, Madera = 0, Tejido = 1, Metal = 2, NoSound = 3)

  TipoDeSonido tipoDeSonido = TipoDeSonido::Madera;
  float _velocidad = 3.5f;
  engine::SceneEvent beforeOpen;

  IT_PuertaA() : IT_PuertaBase(Rasgos{.llaveDesbloquea = false, .avisaAlEnemigo = false}) {}

  // Raises beforeOpen right after the toggle.
  void Abrir_PuertaSinCerrojo(bool reproducirSonido) override;
  void Abrir_PuertaConCerrojo() override;

  void awake() override;
  void start() override;
  void fixedUpdate() override;
  void update() override;

 protected:
  SonidoPuerta Sonido() const override { return SonidoBasico(static_cast<int>(tipoDeSonido)); }

 private:
  engine::Ref<engine::Animator> animador;
};
