#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/canvas.h"
#include "game/interaction/IT_Recogible.h"

class DR_Iman;
class JG_Jugador;

// The remote-controlled drone: a pick-up item that the player can also steer. While steered its
// own camera is the view, the player stands still, the buttons are the drone's and the
// interference overlay covers the screen. It drives as a physics body along its forward axis and
// turns only while it moves.
class DR_Dron : public IT_Recogible {
  CASA_TYPE(DR_Dron, IT_Recogible)

 public:
  static constexpr float volumenMotor = 0.6f;

  engine::Ref<JG_Jugador> jugador;
  engine::Ref<engine::GameObject> camara;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<DR_Iman> iman;
  engine::Ref<engine::Canvas> canvasInterferencia;
  float velocidad = 1;     // top speed, must not be 0
  float torque = 1;        // top turn rate, radians per second
  float s_Velocidad = 10;  // 0..100
  float s_Rotacion = 10;   // 0..100
  bool Usando = false;

  void Interaccionar(TipoAccion accion, bool seSolto) override;
  // Lets go as any item, then gives the body back the gravity setting it was authored with: a
  // hovering drone is not made to fall by being carried once.
  void Soltar(Caida caida) override;
  void Manejar();
  void DejarDeManejar();

  float VelocidadActual() const { return velocidadActual; }
  float GiroActual() const { return giroActual; }
  int EntradaAvance() const { return entradaAvance; }
  int EntradaGiro() const { return entradaGiro; }
  bool EnZonaBloqueo() const { return enZonaBloqueo; }
  engine::RigidbodyConstraints RestriccionesIniciales() const { return restriccionesIniciales; }

  void fixedUpdate() override;
  void update() override;
  void onTriggerStay(engine::Collider& other) override;

 protected:
  void start() override;

 private:
  void EntregarLlave();
  void AsignarCapa(const char* nombre);
  void Escuchar(bool activo) const;

  bool enZonaBloqueo = false;
  float velocidadActual = 0;
  float giroActual = 0;
  int entradaGiro = 0;
  int entradaAvance = 0;
  engine::RigidbodyConstraints restriccionesIniciales = engine::RigidbodyConstraints::none;
  bool gravedadInicial = true;
};
