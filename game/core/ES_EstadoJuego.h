#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "game/save/ES_Anuncios_Controlador.h"
#include "game/save/ES_Datos_Contenido.h"
#include "game/save/ES_Datos_Controlador.h"

// The state of the whole run, kept across scene loads: the difficulty chosen in the menu, the
// enemy's zone preference, the voice language, the progress and advert-settings controllers and
// the skin catalogue of the first scene.
class ES_EstadoJuego : public engine::Behaviour {
  CASA_TYPE(ES_EstadoJuego, engine::Behaviour)

 public:
  CASA_NESTED_ENUM(Dificultad, Extremo = 0, Dificil = 1, Normal = 2, Facil = 3, Fantasma = 4)
  CASA_NESTED_ENUM(PreferenciaEnemigo, Cocina = 0, SalaPrincipal = 1, Sotano = 2, Cine = 3,
                   PuertaFinal = 4, General = 5)
  CASA_NESTED_ENUM(Idioma, Español = 0, Ingles = 1)

  // The kept instance; empty until the first one wakes.
  static inline engine::Ref<ES_EstadoJuego> estadoJuego;

  // Loads or creates the saved progress at the first read of the run.
  ES_Datos_Controlador& DatosControlador();
  std::optional<Dificultad> dificultad() const { return dificultad_; }
  std::optional<PreferenciaEnemigo> preferenciasEnemigo() const { return preferenciasEnemigo_; }
  std::optional<Idioma> idioma() const { return idioma_; }
  ES_Anuncios_Controlador& AnunciosControlador() { return anunciosControlador_; }
  // The catalogue found at this instance's set-up step; empty when its scenes held none.
  const engine::Ref<ES_Datos_Contenido>& DatosContenido() const { return datosContenido_; }

  void AsignarDificultad(Dificultad dificultad);
  void AsignarPreferenciaDelEnemigo(PreferenciaEnemigo preferenciasEnemigo);
  void AsignarIdioma(Idioma idioma);

  void awake() override;

 private:
  void InicializarEstadoJuego();

  ES_Datos_Controlador datosControlador;
  std::optional<Dificultad> dificultad_ = Dificultad::Fantasma;
  std::optional<PreferenciaEnemigo> preferenciasEnemigo_ = PreferenciaEnemigo::General;
  std::optional<Idioma> idioma_ = Idioma::Español;
  ES_Anuncios_Controlador anunciosControlador_;
  engine::Ref<ES_Datos_Contenido> datosContenido_;
};
