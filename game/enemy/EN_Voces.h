#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/EN_Voces_Contenido.h"

class MS_MusicaPersecucion;

// The enemy's spoken lines, by special event or else by action, in the game's voice language;
// and the chase music's volume, eased up while the enemy chases a player in sight.
class EN_Voces : public engine::Behaviour {
  CASA_TYPE(EN_Voces, engine::Behaviour)

 public:
  using Accion = EN_Enemigo::Accion;
  using EventoEspecial = EN_Enemigo::EventoEspecial;

  static constexpr const char* operacionRepetir = "RepetirVoz";
  static constexpr float volumenPersecucion = 0.2f;
  static constexpr float subidaMusica = 3.0f;
  static constexpr float bajadaMusica = 0.5f;

  engine::Ref<EN_Enemigo> enemigo;
  engine::Ref<engine::AudioSource> audioEnemigo;
  float tiempoMinimo = 6;
  float tiempoMaximo = 12;
  EN_Voces_Contenido vocesEspañol;
  EN_Voces_Contenido vocesIngles;
  engine::Ref<MS_MusicaPersecucion> musicaPersecucion;
  bool _musicaActivada = false;

  // `probabilidad` is a percentage; a forced line cuts the one playing.
  void ReproducirVoz(bool forzarVoz, float probabilidad);
  void Actualizar_EventoEspecial(EventoEspecial evento) { eventoEspecial_ = evento; }
  void Actualizar_Accion(Accion accion) { accionActual_ = accion; }
  Accion accionActual() const { return accionActual_; }
  EventoEspecial eventoEspecial() const { return eventoEspecial_; }
  void MusicaPersecucion(bool activado);
  // The repeat after a line: another line of the current action, if the source is quiet.
  void RepetirVoz();

  void start() override;
  void update() override;

 private:
  const EN_Voces_Contenido* Contenido() const;
  const EN_Voces_Contenido::Grupos* Grupos(const EN_Voces_Contenido& contenido) const;
  void Comprobar(const EN_Voces_Contenido& contenido, const char* campo) const;
  MS_MusicaPersecucion* Musica() const;

  Accion accionActual_ = Accion::Patrullar;
  EventoEspecial eventoEspecial_ = EventoEspecial::Nulo;
};
