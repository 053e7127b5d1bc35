/*
 * Declares one level-wide bank of single clips, clip lists and scene components, reached through
 * the static `sonidos` that `awake` sets. The members are public and carry no playback logic, so a
 * null clip, an empty list or an unset reference is for the caller to handle.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// A forward declaration is enough for the reference below and keeps the chase theme's header out
// of every file that includes this one.
class MS_MusicaPersecucion;

// The level's shared clips and long-running sources, filled in the scene. Each caller picks
// its own clip and volume.
class Sonidos : public engine::Behaviour {
  CASA_TYPE(Sonidos, engine::Behaviour)

 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  using Clips = std::vector<Clip>;

  // Empty until a bank wakes. Being inline, it is one variable shared by all the files that
  // include this header.
  static inline engine::Ref<Sonidos> sonidos;

  // Clips are shared pointers: null until filled, and kept alive by the bank for as long as it
  // holds them.
  Clip puerta_abriendose;
  Clip puerta_cerrandose;
  Clip stdoorOpen;
  Clip stdoorClose;
  Clip OpenMetFence;
  Clip CloseMetFence;
  Clip OpenLocker;
  Clip CloseLocker;
  Clip cajon_abriendose;
  Clip metal_1;
  Clip metal_2;
  Clip suspenso_1;
  Clip voces_1;
  Clip agarrarObjeto_1;
  Clip baulAbriendose;
  Clip colocarObjeto;
  Clip abrirCajaFuerte;
  Clip autoDeJuguete;
  Clip maquina_comenzar;
  Clip maquina_ganaste;
  Clip maquina_ingresar_moneda;
  Clip maquina_loop_mover;
  Clip maquina_musica;
  Clip marcador_girar;
  Clip puerta_cerrada;
  Clip puerta_metal_abrir;
  Clip expulsar_muñeco;
  Clip escopeta_disparo;
  Clip escopeta_recarga;
  Clip abrir_puerta_pequeña_1;
  Clip acuchillar;
  Clip cuerpo_golpeando_suelo;
  Clip bajar_palanca;
  Clip cerrar_compuerta;
  Clip estas_muerto;
  Clip puerta_abriendose_y_rechinando;
  Clip cardReaderOpen;
  Clip SugarShakee;
  Clip PlaceStickMMMM;
  Clip PlaceLever;
  Clips piso_cruje;
  Clips caida_botella;
  Clips caida_metal;
  Clips SugarDrop;
  Clips MetLeverDrop;
  Clips CardDrop;
  Clips StickDrop;
  Clips lolliDrop;
  Clips audios_casete;
  engine::Ref<engine::AudioSource> musicaAmbiente;
  engine::Ref<MS_MusicaPersecucion> musicaPersecucion;
  engine::Ref<engine::AudioSource> sonidoAmbiente;
  engine::Ref<engine::AudioSource> sonidoFinal;
  engine::Ref<engine::AudioSource> vocesAmbiente;

  void awake() override;
};
