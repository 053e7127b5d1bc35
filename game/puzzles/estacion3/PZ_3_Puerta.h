#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/interaction/IT_PuertaBase.h"

namespace engine {
class Animator;
}
class EN_Enemigo;
class PZ_3_Peluche;
class PZ_3_Peluches;

// Station 3's door: its light runs through the plushes' colours and lingers on the right one;
// the lid opens for a player close by with a plush in hand, and a use scans the plush for 3 s.
// The right one opens the door and solves the station; a wrong one is thrown back out, loudly.
class PZ_3_Puerta : public IT_Interactivo {
  CASA_TYPE(PZ_3_Puerta, IT_Interactivo)

 public:
  using Materiales = std::vector<std::shared_ptr<engine::Material>>;

  static constexpr float distanciaTapa = 2.0f;
  static constexpr double duracionEscaneo = 3.0;
  static constexpr float giroEscaneo = 30;     // degrees per second about the world's up
  static constexpr float giroResuelta = -110;  // degrees per second about the light's own up
  static constexpr double pausaSeleccionado = 0.5;
  static constexpr double pausaOtro = 0.35;

  // The animator's integer parameter.
  enum class EstadoPuerta { Cerrada = 0, TapaAbierta = 1, Abierta = 2 };

  int pelucheSeleccionado = 0;
  std::shared_ptr<Materiales> materialesDesordenados;  // shared with PZ_3_Peluches
  engine::Ref<engine::Transform> jugador;
  engine::Ref<EN_Enemigo> enemigo;
  engine::Ref<engine::MeshRenderer> luz;
  engine::Ref<engine::Animator> animator;
  engine::Ref<PZ_3_Peluches> peluches;
  engine::Ref<engine::Transform> posicionPeluche;
  std::string parametroAnimador = IT_PuertaBase::parametroAnimador;
  // A wrong plush leaves at this velocity in the door's own frame.
  engine::Vector3 expulsion{-3, 0, 0};

  void AbrirTapa();
  void CerrarTapa();
  void Interaccionar(TipoAccion accion, bool seSolto) override;

  bool Resuelta() const { return resuelta; }
  bool Escaneando() const { return escaneando; }
  bool TapaAbiertaAhora() const { return tapaAbierta; }
  const engine::Material* MaterialLuz() const;

 protected:
  void start() override;
  void update() override;

 private:
  engine::Routine Escanear();
  engine::Routine Parpadear();
  void Estado(EstadoPuerta estado);
  void Terminar(PZ_3_Peluche& peluche);
  static bool PelucheEnMano();

  bool escaneando = false;
  bool tapaAbierta = false;
  bool resuelta = false;
  engine::RoutineHandle rutinaEscaneo;
  engine::Ref<PZ_3_Peluche> pelucheEscaneado;
  std::string textoBloqueada = "Hay un escáner. Algo tiene que ir dentro.";
};
