#pragma once

#include "engine/core/scene_event.h"
#include "game/interaction/IT_PuertaConEje.h"

class EN_Enemigo;

// A door that swings its own leaf about one local axis, smoothly, in `_velocidad` seconds.
class IT_Puerta : public IT_PuertaConEje {
  CASA_TYPE(IT_Puerta, IT_PuertaConEje)

 public:
  using TipoDeSonido = SonidoPuerta;

  TipoDeSonido tipoDeSonido = TipoDeSonido::Madera;
  float _velocidad = 3.5f;
  engine::SceneEvent IEn;

  IT_Puerta() : IT_PuertaConEje(Rasgos{.llaveDesbloquea = true, .avisaAlEnemigo = true}) {}

  // Raises IEn at every call, whatever the action.
  void Interaccionar(TipoAccion accion, bool seSolto) override;
  void Abrir_PuertaSinCerrojo(bool reproducirSonido) override;
  // Unlike the other kinds, also clears the block.
  void Abrir_PuertaConCerrojo() override;

  void fixedUpdate() override;

 protected:
  SonidoPuerta Sonido() const override { return tipoDeSonido; }
  void Avisar(EN_Enemigo& enemigo) override;

 private:
  double tiempoInicio = 0;
};
