#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "game/hud/UI_Boton.h"

class EN_Enemigo;
class JG_Vision;

// The hold-to-crawl button: while a vent entrance is in view, holding it fills the circle in
// 1.25 s and then raises `completado` once per hold.
class UI_Conducto : public UI_Boton {
  CASA_TYPE(UI_Conducto, UI_Boton)

 public:
  using Completado = engine::Event<>;

  static constexpr float velocidadRelleno = 0.8f;  // fill per second

  engine::Ref<engine::Image> circulo;
  Completado completado;

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  engine::Routine Rellenar();
  bool EntradaEnVista() const;
  float Relleno() const;
  void AsignarRelleno(float valor);

  engine::Ref<EN_Enemigo> enemigoEscena;
  engine::Ref<JG_Vision> visionJugador;
  bool completadoEnviado = false;
  float rellenoSinCirculo = 0;  // stands in for a missing circle
  engine::RoutineHandle rutina;
};
