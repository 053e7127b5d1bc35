#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class Animator;
class Collider;
class NavMeshObstacle;
}  // namespace engine

class IT_Recogible;
class OJ_Posicion;

// A door that swings its leaf in code like IT_Puerta and also tells an animator (a handle, a
// latch) whether it is open. It never tells the enemy about itself.
class IT_PueAnim : public IT_Interactivo {
  CASA_TYPE(IT_PueAnim, IT_Interactivo)

 public:
  enum class Eje { X = 0, Y = 1, Z = 2 };
  enum class TipoDeSonido { Madera = 0, Tejido = 1, Metal = 2 };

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
  bool _abierta = false;
  bool _cerrojoAbierto = false;
  engine::Ref<OJ_Posicion> posicion;

  void Interaccionar(TipoAccion accion, bool seSolto) override;
  void Abrir_PuertaSinCerrojo(bool reproducirSonido);
  void Abrir_PuertaConCerrojo();
  void PuertaCerrada();
  engine::Vector3 ObtenerRotacion() const;

  void awake() override;
  void onEnable() override;
  void start() override;
  void fixedUpdate() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 private:
  static constexpr float duracion = 3.5f;
  double tiempoInicio = 0;
  bool jugadorDentro = false;
  engine::Ref<engine::Animator> animador;
  engine::Vector3 rotacionCerrada;
  engine::Ref<engine::Collider> colliderPuerta;
};

template <>
struct engine::EnumNames<IT_PueAnim::Eje> {
  static std::vector<std::pair<std::string, int>> get() { return {{"X", 0}, {"Y", 1}, {"Z", 2}}; }
};

template <>
struct engine::EnumNames<IT_PueAnim::TipoDeSonido> {
  static std::vector<std::pair<std::string, int>> get() {
    return {{"Madera", 0}, {"Tejido", 1}, {"Metal", 2}};
  }
};
