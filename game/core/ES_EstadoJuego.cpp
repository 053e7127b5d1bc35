/*
 * Keeps the first instance to wake alive across scene loads and holds the run's choices in it. The
 * static `estadoJuego` decides in `awake` which instance stays.
 */
#include "game/core/ES_EstadoJuego.h"

#include "engine/core/world.h"

CASA_REFLECT(ES_EstadoJuego, "ES_EstadoJuego") {
  t.op("AsignarDificultad", &ES_EstadoJuego::AsignarDificultad);
  t.op("AsignarPreferenciaDelEnemigo", &ES_EstadoJuego::AsignarPreferenciaDelEnemigo);
  t.op("AsignarIdioma", &ES_EstadoJuego::AsignarIdioma);
}

ES_Datos_Controlador& ES_EstadoJuego::DatosControlador() {
  // Called on every access, so callers need no set-up step of their own before reading progress.
  datosControlador.Inicializar();
  return datosControlador;
}

void ES_EstadoJuego::AsignarDificultad(Dificultad dificultad) { dificultad_ = dificultad; }

void ES_EstadoJuego::AsignarPreferenciaDelEnemigo(PreferenciaEnemigo preferenciasEnemigo) {
  preferenciasEnemigo_ = preferenciasEnemigo;
}

void ES_EstadoJuego::AsignarIdioma(Idioma idioma) { idioma_ = idioma; }

void ES_EstadoJuego::awake() {
  if (!estadoJuego) {
    estadoJuego = this;
    world().keepAcrossLoads(gameObject());
  } else if (estadoJuego.get() != this) {
    // The menu's instance stays with its difficulty; a later scene's copy goes.
    world().destroy(gameObject());
  }
  InicializarEstadoJuego();
  anunciosControlador_.Inicializar();
}

void ES_EstadoJuego::InicializarEstadoJuego() {
  // The search runs at wake, and the result is empty if no catalogue exists by then.
  datosContenido_ = world().findObjectOfType<ES_Datos_Contenido>();
}
