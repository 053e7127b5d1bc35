#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_event.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

class IT_Recogible;
class OJ_Posicion;

// A door left wholly to its animator: the code keeps the open flag, the animator parameter and
// the collider's trigger state. `positivo` and `interaccionaConEnemigo` are kept for the scene
// data only.
class IT_PuertaA : public IT_Interactivo {
  CASA_TYPE(IT_PuertaA, IT_Interactivo)

 public:
  enum class TipoDeSonido { Madera = 0, Tejido = 1, Metal = 2, NoSound = 3 };

  bool positivo = true;
  bool abiertaPorDefecto = false;
  bool abrirSoloUnaVez = false;
  bool visibleParaMano = true;
  TipoDeSonido tipoDeSonido = TipoDeSonido::Madera;
  engine::Ref<IT_Recogible> llave;
  bool cerradaConLlave = false;
  std::string observacion;
  bool interaccionaConEnemigo = false;
  bool bloqueada = false;
  float _velocidad = 3.5f;
  bool _abierta = false;
  bool _cerrojoAbierto = false;
  engine::Ref<OJ_Posicion> posicion;
  engine::SceneEvent beforeOpen;

  void Interaccionar(TipoAccion accion, bool seSolto) override;
  void Abrir_PuertaSinCerrojo(bool reproducirSonido);
  void Abrir_PuertaConCerrojo();
  void PuertaCerrada();

  void awake() override;
  void onEnable() override;
  void start() override;
  void fixedUpdate() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 private:
  bool jugadorDentro = false;
  engine::Ref<engine::Animator> animador;
  engine::Ref<engine::Collider> colliderPuerta;
};

template <>
struct engine::EnumNames<IT_PuertaA::TipoDeSonido> {
  static std::vector<std::pair<std::string, int>> get() {
    return {{"Madera", 0}, {"Tejido", 1}, {"Metal", 2}, {"NoSound", 3}};
  }
};
