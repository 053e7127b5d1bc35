#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/interaction/IT_Interactivo.h"

class OJ_Posicion;

// A drawer that slides along one local axis. It has no set-up step of its own, so waking it
// also clears the class-wide action sets as the plain interactive objects do.
class IT_Cajon : public IT_Interactivo {
  CASA_TYPE(IT_Cajon, IT_Interactivo)

 public:
  CASA_NESTED_ENUM(Eje, X = 0, Y = 1, Z = 2)

  static constexpr float velocidad = 2.0f;

  Eje eje = Eje::Y;
  float recorrido = 0;
  bool positivo = true;
  engine::Ref<OJ_Posicion> posicion;

  void Interaccionar(TipoAccion accion, bool seSolto) override;
  engine::Vector3 ObtenerPosicion() const;
  bool Abierto() const { return abierto; }

  void onEnable() override;
  void start() override;
  void update() override;

 private:
  bool abierto = false;
  engine::Vector3 posicionCerrada;
};
