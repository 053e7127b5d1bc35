#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/graphic.h"

// A comic: full-screen slides that fade in one after another, advanced by a tap or after 5 s.
// At its end it either plays a short end sequence and loads the game scene, or tells its
// listeners that it closed.
class UI_Diapositivas : public engine::Behaviour {
  CASA_TYPE(UI_Diapositivas, engine::Behaviour)

 public:
  struct Diapositiva {
    CASA_RECORD(Diapositiva)

   public:
    engine::Ref<engine::Graphic> diapositiva;
    // Showing this slide fades the previous one out; off lays it over the previous one.
    bool disolverAnterior = true;
  };
  using Comic_Cerro = engine::Event<>;

  static constexpr float tiempoPorDiapositiva = 5.0f;
  static constexpr float tiempoFundido = 2.0f;
  // The exposed parameter of `audioMusicaComic`'s mixer that the end sequence lowers.
  static constexpr const char* parametroMusicaComic = "VolumenComic";

  std::vector<Diapositiva> diapositivas;
  engine::Ref<engine::GameObject> canvasCargando;
  std::shared_ptr<engine::AudioMixerGroup> audioMusicaComic;
  engine::Ref<engine::AudioSource> golpear_Y_Abrir_Puerta;
  bool cargarEscena = false;
  bool detectarToques = true;
  Comic_Cerro comic_Cerro;

  // Every slide transparent, the show from its first slide.
  void Reiniciar();
  // Stops the show, its fades and its end sequence where they are.
  void Detener();
  void CargarEscenaPrincipal();
  engine::Routine Disolver(engine::Ref<engine::Graphic> ui, float alfa, float tiempo);
  // The next slide to show; the number of slides once the show has shown them all.
  int IndiceDiapositiva() const { return indiceDiapositiva; }

  void start() override;

 private:
  engine::Routine Diapositivas();
  engine::Routine FinalCargarEscena();
  bool Toque() const;
  void Fundir(const Diapositiva& d, float alfa, float tiempo);

  int indiceDiapositiva = 0;
  bool primeraDiapositiva = true;
  float tiempoDiapositiva = 0;
};
