#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_event.h"
#include "engine/math/vector3.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class Animator;
class Collider;
class NavMeshObstacle;
}  // namespace engine

class EN_Enemigo;
class IT_Recogible;
class OJ_Posicion;

// A door whose leaf an animator swings: the code only tells it open or closed through one
// integer parameter. The collider follows the same rule as the swinging door's, read from
// this object's own angle, so the animation must turn this object.
class IT_DoorAnim : public IT_Interactivo {
  CASA_TYPE(IT_DoorAnim, IT_Interactivo)

 public:
  enum class Eje { X = 0, Y = 1, Z = 2 };
  enum class TipoDeSonido { Madera = 0, Tejido = 1, Metal = 2 };

  // 0 closed, 1 open; the enemy's animator and the scanner door use the same name.
  static constexpr const char* parametroAnimador = "Estado";

  Eje eje = Eje::Y;
  float grados = 0;
  bool positivo = true;
  bool abiertaPorDefecto = false;
  bool abrirSoloUnaVez = false;
  bool visibleParaMano = true;
  TipoDeSonido tipoDeSonido = TipoDeSonido::Madera;
  engine::Ref<IT_Recogible> llave;
  engine::Ref<engine::NavMeshObstacle> navMeshObstacle;
  bool cerradaConLlave = false;
  std::string observacion;
  bool interaccionaConEnemigo = false;
  bool bloqueada = false;
  float _velocidad = 3.5f;
  bool _abierta = false;
  bool _cerrojoAbierto = false;
  engine::Ref<OJ_Posicion> posicion;
  engine::Ref<engine::Collider> collider;
  engine::SceneEvent IneractionEvent;

  void Interaccionar(TipoAccion accion, bool seSolto) override;
  void Abrir_PuertaSinCerrojo(bool reproducirSonido);
  void Abrir_PuertaConCerrojo();
  void PuertaCerrada();
  void Disbloq() { bloqueada = false; }
  engine::Vector3 ObtenerRotacion() const;

  void awake() override;
  void onEnable() override;
  void start() override;
  void fixedUpdate() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void onCollisionEnter(const engine::Collision& collision) override;

 private:
  void InformarEnemigo();

  bool jugadorDentro = false;
  engine::Ref<engine::Animator> animador;
  engine::Ref<EN_Enemigo> enemigo;
  engine::Vector3 rotacionCerrada;
};

template <>
struct engine::EnumNames<IT_DoorAnim::Eje> {
  static std::vector<std::pair<std::string, int>> get() { return {{"X", 0}, {"Y", 1}, {"Z", 2}}; }
};

template <>
struct engine::EnumNames<IT_DoorAnim::TipoDeSonido> {
  static std::vector<std::pair<std::string, int>> get() {
    return {{"Madera", 0}, {"Tejido", 1}, {"Metal", 2}};
  }
};
