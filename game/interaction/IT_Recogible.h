#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/interaction/OJ_Posicion.h"
#include "game/player/JG_Brazo.h"

class EN_Enemigo;
class JG_Jugador;
class OJ_Contenido;

// An item the player picks up, carries in the arm and lets go of: thrown along the view, let
// fall, or set down on the floor below. Its first floor or stair contact after a release is a
// landing sound and, for items that make one, a noise the enemy hears.
class IT_Recogible : public IT_Interactivo {
  CASA_TYPE(IT_Recogible, IT_Interactivo)

 public:
  CASA_NESTED_ENUM(Caida, EjercerFuerza = 0, DejarCaer = 1, PosicionarEnSuelo = 2)
  CASA_NESTED_ENUM(TipoDeSonido, SinSonido = 0, Vidrio = 1, Metal = 2, Sugar = 3, Card = 4,
                   Stick = 5, Lollipop = 6, Diskette = 7, Lever = 8)

  static constexpr float velocidadLanzamiento = 5.5f;
  // A set-down stands this far above the floor point below the item.
  static constexpr float alturaSobreSuelo = 0.12f;
  static constexpr float alcanceSuelo = 10.0f;

  engine::Ref<engine::Rigidbody> rigidbody;
  TipoDeSonido tipoDeSonido = TipoDeSonido::SinSonido;
  bool observar = false;
  std::string observacion;
  engine::Event<> lo_Recogio;
  engine::Event<> lo_Solto;
  engine::Vector3 posicionBrazo;
  engine::Vector3 rotacionBrazo;
  float escalaBrazo = 0;
  JG_Brazo::Lado lado = JG_Brazo::Lado::Derecho;
  OJ_Posicion::Grupo grupo = OJ_Posicion::Grupo::TamañoPequeño;
  bool posicionarseAleatoriamente = false;
  bool hacerHijo = true;

  void Interaccionar(TipoAccion accion, bool seSolto) override;
  virtual void Soltar(Caida caida);
  // `ObjetoBrazo` names a static arm model to show instead of the item, or is
  // JG_Brazo::ObjetoNinguno for the item itself.
  virtual void Recoger(const std::string& ObjetoBrazo);
  // The swap step of a pick-up: the item in hand, if any, is let go by its own swap drop.
  static void SoltarElementoEnMano();
  // Uses the item up for the level: off, out of the hand, never shown again.
  void Suprimir();
  // Authoring: takes the current local pose as the pose in the arm.
  void ObtenerInformacionTransform();

  bool Recogido() const { return _recodigo; }
  bool Suprimido() const { return suprimido; }
  bool Cayendo() const { return cayendo && !aterrizo; }

  void onCollisionEnter(const engine::Collision& collision) override;

 protected:
  void awake() override;
  void start() override;

  engine::Ref<JG_Jugador> jugador;
  engine::Ref<engine::Collider> collider;
  bool _colisionable = true;
  bool _recodigo = false;
  Caida _caidaSoltar = Caida::EjercerFuerza;
  Caida _caidaIntercambiar = Caida::DejarCaer;

 private:
  JG_Brazo* Brazo(const char* operacion) const;
  void TomarPosicionAleatoria();
  void PosicionarEnSuelo();
  void Lanzar();
  void Aterrizar();
  int Capa(const std::string& nombre) const;

  engine::Ref<EN_Enemigo> enemigo;
  engine::Ref<OJ_Contenido> contenido;
  bool cayendo = false;
  bool aterrizo = false;
  bool posicionadoEnSuelo = false;
  bool suprimido = false;
  engine::Vector3 escalaGlobalOriginal;
  engine::Ref<engine::Transform> posicionAsignada;
};
