#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "engine/core/scene_event.h"
#include "game/interaction/IT_PuertaConEje.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

class EN_Enemigo;

// A door whose leaf an animator swings: the code only tells it open or closed through one
// integer parameter. The collider follows the same rule as the swinging door's, read from
// this object's own angle, so the animation must turn this object.
class IT_DoorAnim : public IT_PuertaConEje {
  CASA_TYPE(IT_DoorAnim, IT_PuertaConEje)

 public:
  CASA_NESTED_ENUM(TipoDeSonido, Madera = 0, Tejido = 1, Metal = 2)

  TipoDeSonido tipoDeSonido = TipoDeSonido::Madera;
  float _velocidad = 3.5f;
  engine::Ref<engine::Collider> collider;
  engine::SceneEvent IneractionEvent;

  IT_DoorAnim() : IT_PuertaConEje(Rasgos{.llaveDesbloquea = true, .avisaAlEnemigo = true}) {}

  // Raises IneractionEvent before the toggle.
  void Abrir_PuertaSinCerrojo(bool reproducirSonido) override;
  void Abrir_PuertaConCerrojo() override;
  void Disbloq() { bloqueada = false; }

  void awake() override;
  void fixedUpdate() override;

 protected:
  SonidoPuerta Sonido() const override { return SonidoBasico(static_cast<int>(tipoDeSonido)); }
  void Avisar(EN_Enemigo& enemigo) override;
  engine::Ref<engine::Collider>& ColliderPuerta() override { return collider; }

 private:
  engine::Ref<engine::Animator> animador;
};
