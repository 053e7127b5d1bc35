#pragma once

#include <string>

#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class Transform;
}
class JG_Jugador;

// An object looked at up close: brought before the camera, turned to an authored pose and spun
// about one of its axes until released, then flown back to where it was.
class EJ_Observar : public IT_Interactivo {
  CASA_TYPE(EJ_Observar, IT_Interactivo)

 public:
  CASA_NESTED_ENUM(Eje, X = 0, Y = 1, Z = 2)

  // The keyword of AccionSecundaria that lets go, the spin axis and the layer of the held model.
  static inline const std::string palabraSoltar = "Soltar";
  static inline const std::string ejeGiro = "Horizontal";
  static inline const std::string capaObservar = "Observar";

  Eje eje = Eje::Y;
  float distancia = 0;
  std::string observacion;
  engine::Vector3 posicionObjetivo;
  engine::Vector3 rotacionObjetivo;
  bool cambioRapido = false;

  void Interaccionar(TipoAccion accion, bool seSolto) override;
  void AccionSecundaria(const std::string& accion);
  bool Observando() const { return observando; }
  bool Sosteniendo() const { return sosteniendo; }

  void awake() override;

 private:
  engine::Routine IniciarProceso();
  engine::Vector3 EjeLocal() const;

  static constexpr float velocidadPosicion = 18;
  static constexpr float velocidadRotacion = 100;

  engine::Ref<engine::Transform> camaraActual;
  bool observando = false;
  bool sosteniendo = false;
  engine::Ref<JG_Jugador> jugador;
};
