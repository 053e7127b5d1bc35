#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class Animator;
class AudioClip;
class Collider;
class Transform;
}  // namespace engine

class EN_Enemigo;
class IT_Recogible;
class OJ_Posicion;
class Sonidos;

// What the four door kinds share: the block, the key lock, the once-only rule, the spot refresh,
// the hand icon, and a collider that is a trigger while open, so the player and the enemy walk
// through, and turns solid once the leaf is back and the player is out of it.
//
// Its set-up step replaces IT_Interactivo's: a door does not clear the class-wide action sets.
class IT_PuertaBase : public IT_Interactivo {
  CASA_TYPE(IT_PuertaBase, IT_Interactivo)

 public:
  // Every sound set of the doors. The classes with fewer kinds play the first three.
  CASA_NESTED_ENUM(SonidoPuerta, Madera = 0, Tejido = 1, Metal = 2, StandDoor = 3, MiniMeta = 4,
                   Locker = 5)

  // 0 closed, 1 open; the enemy's animator and the scanner door use the same name.
  static constexpr const char* parametroAnimador = "Estado";

  bool positivo = true;
  bool abiertaPorDefecto = false;
  bool abrirSoloUnaVez = false;
  bool visibleParaMano = true;
  engine::Ref<IT_Recogible> llave;
  bool cerradaConLlave = false;
  std::string observacion;
  bool interaccionaConEnemigo = false;
  bool bloqueada = false;
  bool _abierta = false;
  bool _cerrojoAbierto = false;
  engine::Ref<OJ_Posicion> posicion;

  void Interaccionar(TipoAccion accion, bool seSolto) override;
  virtual void Abrir_PuertaSinCerrojo(bool reproducirSonido) = 0;
  virtual void Abrir_PuertaConCerrojo() = 0;
  void PuertaCerrada();

  void awake() override;
  void onEnable() override;
  void fixedUpdate() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void onCollisionEnter(const engine::Collision& collision) override;

  // Also used by the drawer.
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
  static void SonidoAlternar(const engine::Component& puerta, SonidoPuerta tipo, bool abierta);
  static void SonidoDesbloquear(const engine::Component& puerta, SonidoPuerta tipo);
  static void SonidoCerrada(const engine::Component& puerta, SonidoPuerta tipo);
  static bool CarteraContiene(const engine::Component& puerta, const IT_Interactivo* llave);
  static bool EsJugador(const engine::Component& c);
  static bool EsEnemigo(const engine::Component& c);

 protected:
  // Where the door kinds part ways.
  struct Rasgos {
    // A carried key unlocks through Abrir_PuertaConCerrojo; otherwise it opens the door as if
    // it had no lock.
    bool llaveDesbloquea;
    // The enemy is told when it walks into or touches the door.
    bool avisaAlEnemigo;
  };
  explicit IT_PuertaBase(Rasgos r) : rasgos(r) {}

  virtual SonidoPuerta Sonido() const = 0;
  // Maps a three- or four-kind sound set onto the shared one.
  static SonidoPuerta SonidoBasico(int tipo);
  // The leaf is near enough closed for the collider to turn solid.
  virtual bool HojaCerrada() const { return true; }
  // Calls the enemy's overload for the concrete door class.
  virtual void Avisar(EN_Enemigo& /*enemigo*/) {}
  virtual engine::Ref<engine::Collider>& ColliderPuerta() { return colliderPuerta; }

  // After a toggle: the sound of the new state, and the lock counts as opened.
  void TrasAlternar(bool reproducirSonido);
  // The unlock sounds, the lock opened and the hand icon off.
  virtual void Desbloquear();
  engine::Ref<engine::Animator> BuscarAnimador() const;
  void MostrarEnAnimador(const engine::Ref<engine::Animator>& animador) const;

 private:
  void InformarEnemigo();

  Rasgos rasgos;
  bool jugadorDentro = false;
  engine::Ref<EN_Enemigo> enemigo;
  engine::Ref<engine::Collider> colliderPuerta;
};
