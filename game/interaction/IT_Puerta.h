#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_event.h"
#include "engine/math/vector3.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class AudioClip;
class Collider;
class NavMeshObstacle;
class Transform;
}  // namespace engine

class EN_Enemigo;
class IT_Recogible;
class OJ_Posicion;
class Sonidos;

// A door that swings its own leaf about one local axis. While open its collider is a trigger,
// so the player and the enemy walk through; it turns solid again once the leaf is back near
// closed and the player is out of it.
class IT_Puerta : public IT_Interactivo {
  CASA_TYPE(IT_Puerta, IT_Interactivo)

 public:
  enum class Eje { X = 0, Y = 1, Z = 2 };
  enum class TipoDeSonido {
    Madera = 0,
    Tejido = 1,
    Metal = 2,
    StandDoor = 3,
    MiniMeta = 4,
    Locker = 5
  };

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
  engine::SceneEvent IEn;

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
  void onCollisionEnter(const engine::Collision& collision) override;

  // What the four door kinds and the drawer share. Sound kinds of the other classes map onto
  // the first three values of TipoDeSonido.
  static engine::Vector3 AngulosLocales(const engine::Transform& t);
  static float AnguloEnEje(const engine::Transform& t, int eje);
  static engine::Vector3 RotacionAbierta(int eje, float grados, bool positivo,
                                         const engine::Vector3& rotacionCerrada);
  // Fraction of a swing that started at `inicio`; a duration of zero or less swings at once.
  static float Progreso(double ahora, double inicio, float duracion);
  static void Girar(engine::Transform& t, const engine::Vector3& objetivo, float p);
  static void Observar(const std::string& texto);
  using ClipSonidos = std::shared_ptr<engine::AudioClip> Sonidos::*;
  static void Reproducir(const engine::Component& origen, ClipSonidos clip, float volumen);
  static void SonidoAlternar(const engine::Component& puerta, TipoDeSonido tipo, bool abierta);
  static void SonidoDesbloquear(const engine::Component& puerta, TipoDeSonido tipo);
  static void SonidoCerrada(const engine::Component& puerta, TipoDeSonido tipo);
  static bool CarteraContiene(const engine::Component& puerta, const IT_Interactivo* llave);
  static bool EsJugador(const engine::Component& c);
  static bool EsEnemigo(const engine::Component& c);

 private:
  void InformarEnemigo();

  double tiempoInicio = 0;
  bool jugadorDentro = false;
  engine::Ref<EN_Enemigo> enemigo;
  engine::Vector3 rotacionCerrada;
  engine::Ref<engine::Collider> colliderPuerta;
};

template <>
struct engine::EnumNames<IT_Puerta::Eje> {
  static std::vector<std::pair<std::string, int>> get() { return {{"X", 0}, {"Y", 1}, {"Z", 2}}; }
};

template <>
struct engine::EnumNames<IT_Puerta::TipoDeSonido> {
  static std::vector<std::pair<std::string, int>> get() {
    return {{"Madera", 0},    {"Tejido", 1},   {"Metal", 2},
            {"StandDoor", 3}, {"MiniMeta", 4}, {"Locker", 5}};
  }
};
