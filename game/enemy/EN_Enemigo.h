#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh_path.h"

namespace engine {
class Animator;
class NavMeshAgent;
class Transform;
}  // namespace engine

class EN_Recorrido;
class EN_Vision;
class EN_Voces;
class IT_DoorAnim;
class IT_Puerta;
class IT_PuertaBase;
class JG_Jugador;
class ST_AudioHD;

// The level's one enemy: it walks the house on its navigation agent through patrol, alert and
// chase, follows noises, opens doors, attacks enemy objects and catches the player. Each state
// is a routine; a state change stops the running one and starts the next.
class EN_Enemigo : public engine::Behaviour {
  CASA_TYPE(EN_Enemigo, engine::Behaviour)

 public:
  CASA_NESTED_ENUM(Estado, Patrulla = 0, Alerta = 1, Persecucion = 2)
  // The current action: picks the animation and the voice group.
  CASA_NESTED_ENUM(Accion, Patrullar = 0, Observar = 1, Perseguir = 2, Atacar = 3)
  // A special voice event that goes with a state change or a noise.
  CASA_NESTED_ENUM(EventoEspecial, Nulo = 0, VerDron = 1, EscucharMuñeco = 2, EscucharTelefono = 3,
                   RomperTelefono = 4, EscucharCrujido = 5)

  // The body animator's integer parameter, shared with the doors: 0 walk, 1 look, 2 attack.
  static constexpr const char* parametroAnimador = "Estado";
  static constexpr float segundosPrimeraPatrulla = 20.0f;
  static constexpr float factorAnimacion = 0.65f;
  static constexpr std::size_t ruidosRecordados = 64;

  // The catch routine runs: no state change, target, destination, movement or second catch.
  bool _atacando = false;
  // Knocked down: no target, catch or line.
  bool _neutralizado = false;
  // A lost player is still followed as if seen.
  bool _jugadorEnZonaEsferica = false;
  bool _comenzoAMoverse = false;
  engine::Vector3 _posicionLuegoDeMatarAlJugador;
  // When set, its position replaces `_posicionLuegoDeMatarAlJugador` at start.
  engine::Ref<engine::Transform> puntoLuegoDeMatarAlJugador;
  engine::Ref<JG_Jugador> jugador;
  engine::Ref<engine::NavMeshAgent> agente;
  engine::Ref<EN_Vision> vision;
  engine::Ref<EN_Recorrido> recorrido;
  engine::Ref<EN_Voces> voces;
  engine::Ref<ST_AudioHD> audioHD;
  engine::Ref<engine::Animator> animator;
  float distanciaMinimaAtacar = 1.2f;
  engine::RoutineHandle estadoPatrulla;
  engine::RoutineHandle estadoAlerta;
  engine::RoutineHandle estadoPersecucion;
  engine::RoutineHandle accion_AbrirPuerta;
  float StopDelay = 0;

  Estado estadoActual() const { return estadoActual_; }
  float velocidad_Patrulla() const { return velocidad_Patrulla_; }
  float velocidad_Persecucion() const { return velocidad_Persecucion_; }
  float tiempo_Alerta() const { return tiempo_Alerta_; }
  float tiempo_Neutralizacion() const { return tiempo_Neutralizacion_; }
  float tiempo_Abrir_Puertas() const { return tiempo_Abrir_Puertas_; }
  // Follows a seen player: the floor point below the player, rewritten each frame.
  std::optional<engine::Vector3> ObjetivoConstante() const { return objetivoConstante_; }
  // A fixed target: a patrol point, where the player was lost, or a noise.
  std::optional<engine::Vector3> ObjetivoNoConstante() const { return objetivoNoConstante_; }

  struct RuidoOido {
    engine::Vector3 posicion;
    EventoEspecial evento = EventoEspecial::Nulo;
  };

  // A noise at a position; ignored without a floor below, at the enemy's spot or off its routes.
  void Ruido(const engine::Vector3& posicion, EventoEspecial evento);
  // The last noises reported, followed or not, in the order heard.
  const std::vector<RuidoOido>& RuidosOidos() const { return ruidosOidos_; }
  // The enemy touched a door: it stops, waits and opens it unless it is open or locked.
  void Informar_AbrirPuerta(IT_Puerta& puerta);
  void Informar_AbrirPuerta(IT_DoorAnim& puerta);
  // Back to patrol unless already patrolling.
  void ContinuarPatrullando();
  void ContinuarPatrullando_SinVoz();
  // Chasing a player in sight.
  bool PersiguiendoAlJugador() const;
  // The door the door routine was last started for (empty before any).
  engine::Ref<IT_PuertaBase> PuertaInformada() const { return puertaInformada_; }
  void ActivarAgente();
  void DesactivarAgente();

  void ActivarEstado(Estado estado, EventoEspecial eventoEspecial = EventoEspecial::Nulo,
                     bool sinVoz = false);
  void ComenzarAPatrullar();
  void PausarMovimiento();
  void ReanudarMovimiento();
  void ActualizarVelocidad_Agente(float velocidad);
  // False when no complete path reaches the position.
  bool RutaPosible(const engine::Vector3& posicion);
  bool EnDestino(const engine::Vector3& posicion) const;
  bool EnDestino() const;
  void ActualizarDestino_Constante(const engine::Vector3& v);
  void ActualizarDestino_NoConstante(const engine::Vector3& v);
  void ReproducirAnimacion(Accion accion);
  // For scene bindings: the catch, the short attack on an object, and the stop.
  void Atacar();
  void AtacarSanamente();
  void TrueDestination();

  void start() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;

 private:
  void AplicarDificultad();
  void LecturaDeVision();
  void ActualizarDestinoAgente();
  void PruebaDeAtaque();
  void OlvidarJugadorPerdido();
  void IniciarPuerta(IT_PuertaBase& puerta);
  std::optional<engine::Vector3> PosicionDePies(const engine::Vector3& v, bool elevar) const;
  void Voz(bool forzar, float probabilidad) const;
  void AccionDeVoz(Accion accion) const;
  void EventoDeVoz(EventoEspecial evento) const;
  void Musica(bool activado) const;
  bool ObjetivosBloqueados() const { return _atacando || _neutralizado; }

  engine::Routine EstadoPatrulla();
  engine::Routine EstadoAlerta();
  engine::Routine EstadoPersecucion();
  engine::Routine Accion_AbrirPuerta(engine::Ref<IT_PuertaBase> puerta);
  engine::Routine Atacar_Corrutina();
  engine::Routine Atacar_Sanamente_Corrutina();
  engine::Routine SrochnoStop();

  Estado estadoActual_ = Estado::Patrulla;
  float velocidad_Patrulla_ = 0.9f;
  float velocidad_Persecucion_ = 1.35f;
  float tiempo_Alerta_ = 6.25f;
  float tiempo_Neutralizacion_ = 45.0f;
  float tiempo_Abrir_Puertas_ = 0.9f;
  std::optional<engine::Vector3> objetivoConstante_;
  std::optional<engine::Vector3> objetivoNoConstante_;
  engine::NavMeshPath _ruta;
  engine::Ref<IT_PuertaBase> puertaInformada_;
  std::vector<RuidoOido> ruidosOidos_;
};
