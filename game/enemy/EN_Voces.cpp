/*
 * Picks and plays the enemy's voice lines and eases the chase music's volume. A call to
 * ReproducirVoz passes several gates, chooses the language, then the list for the special event or
 * else the action, plays one random take and sets a timer whose RepetirVoz comes back to the same
 * method. The event and action are state that others set beforehand, and the event is used up by
 * the next line. The music is apart from this: MusicaPersecucion sets a flag, and update moves the
 * volume towards the level that flag asks for.
 */
#include "game/enemy/EN_Voces.h"

#include <algorithm>
#include <string>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "game/audio/MS_MusicaPersecucion.h"
#include "game/audio/Sonidos.h"
#include "game/core/ES_EstadoJuego.h"

CASA_REFLECT(EN_Voces, "EN_Voces") {
  t.field("enemigo", &EN_Voces::enemigo);
  t.field("audioEnemigo", &EN_Voces::audioEnemigo);
  t.field("tiempoMinimo", &EN_Voces::tiempoMinimo);
  t.field("tiempoMaximo", &EN_Voces::tiempoMaximo);
  t.field("vocesEspañol", &EN_Voces::vocesEspañol);
  t.field("vocesIngles", &EN_Voces::vocesIngles);
  t.field("musicaPersecucion", &EN_Voces::musicaPersecucion);
  t.field("_musicaActivada", &EN_Voces::_musicaActivada);
  t.op(EN_Voces::operacionRepetir, &EN_Voces::RepetirVoz);
  t.op("MusicaPersecucion", &EN_Voces::MusicaPersecucion);
}

// Checked at start, so that a component made in code can be filled in before its first frame.
void EN_Voces::start() {
  if (!enemigo) logError("field 'enemigo' is not set");
  if (!audioEnemigo) logError("field 'audioEnemigo' is not set; no line plays");
  if (!musicaPersecucion)
    if (const Sonidos* s = Sonidos::sonidos.get()) musicaPersecucion = s->musicaPersecucion;
  if (!musicaPersecucion)
    logError("field 'musicaPersecucion' is not set and the level's Sonidos has none either");
  Comprobar(vocesEspañol, "vocesEspañol");
  Comprobar(vocesIngles, "vocesIngles");
}

// An empty array or take list is reported here once; the pick then skips it in silence.
void EN_Voces::Comprobar(const EN_Voces_Contenido& contenido, const char* campo) const {
  for (const auto& c : EN_Voces_Contenido::Campos()) {
    const std::string nombre = std::string(campo) + "." + c.nombre;
    // Reads the array through the member pointer in the table, so a fault is named by its path,
    // such as vocesEspañol.patrullar[0].audios.
    const auto& grupos = contenido.*c.grupos;
    if (grupos.empty()) logError("field '" + nombre + "' is empty");
    for (std::size_t i = 0; i < grupos.size(); ++i)
      if (grupos[i].audios.empty())
        logError("field '" + nombre + "[" + std::to_string(i) + "].audios' is empty");
  }
}

// Without a game state (a level played on its own) the lines are in Spanish.
const EN_Voces_Contenido* EN_Voces::Contenido() const {
  const ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.get();
  const auto idioma = estado ? estado->idioma() : std::optional(ES_EstadoJuego::Idioma::Español);
  if (idioma == ES_EstadoJuego::Idioma::Español) return &vocesEspañol;
  if (idioma == ES_EstadoJuego::Idioma::Ingles) return &vocesIngles;
  // An empty or different language gives null; ReproducirVoz then picks no clip but still sets the
  // next repeat.
  return nullptr;
}

// A special event wins over the action, and Nulo falls through to the action. An event without a
// case returns null, so it gives no line rather than one of the action's.
const EN_Voces_Contenido::Grupos* EN_Voces::Grupos(const EN_Voces_Contenido& c) const {
  switch (eventoEspecial_) {
    case EventoEspecial::VerDron:
      return &c.verDron;
    case EventoEspecial::EscucharMuñeco:
      return &c.escucharMuñeco;
    case EventoEspecial::EscucharTelefono:
      return &c.escucharTelefono;
    case EventoEspecial::RomperTelefono:
      return &c.romperTelefono;
    case EventoEspecial::EscucharCrujido:
      return &c.escucharCrujido;
    case EventoEspecial::Nulo:
      break;
    default:
      return nullptr;
  }
  switch (accionActual_) {
    case Accion::Patrullar:
      return &c.patrullar;
    case Accion::Observar:
      return &c.observar;
    case Accion::Perseguir:
      return &c.perseguir;
    case Accion::Atacar:
      return &c.atacar;
  }
  return nullptr;
}

void EN_Voces::ReproducirVoz(bool forzarVoz, float probabilidad) {
  if (probabilidad > 100) logError("probability " + std::to_string(probabilidad) + " is above 100");
  engine::AudioSource* fuente = audioEnemigo.get();
  // This and the two returns below leave the pending repeat and the special event untouched.
  if (!forzarVoz && fuente && fuente->isPlaying()) return;
  if (const EN_Enemigo* e = enemigo.get(); e && e->_neutralizado) return;
  // The draw runs from 1 to 100, so 30 lets 30 draws in 100 through, 100 lets all through and 0
  // none.
  if (static_cast<float>(random().range(1, 101)) > probabilidad) return;
  // Drops the pending repeat before a new one is set at the end, so that one timer runs at a time.
  cancelInvoke(operacionRepetir);

  const EN_Voces_Contenido* contenido = Contenido();
  const EN_Voces_Contenido::Grupos* grupos = contenido ? Grupos(*contenido) : nullptr;
  // A switched-off enemy (the level lost) keeps its timer but says nothing.
  if (fuente && fuente->isActiveAndEnabled()) {
    // Cleared first, so that a pick that finds nothing does not play the previous line again.
    fuente->clip = nullptr;
    if (grupos && !grupos->empty()) {
      const auto& grupo =
          (*grupos)[static_cast<std::size_t>(random().range(0, static_cast<int>(grupos->size())))];
      if (!grupo.audios.empty())
        fuente->clip = grupo.audios[static_cast<std::size_t>(
            random().range(0, static_cast<int>(grupo.audios.size())))];
    }
    fuente->play();
  }
  eventoEspecial_ = EventoEspecial::Nulo;
  invoke(operacionRepetir, random().range(tiempoMinimo, tiempoMaximo));
}

void EN_Voces::RepetirVoz() { ReproducirVoz(false, 100); }

// The switch goes to the level's chase music, as the respawn's does; the volume to ours.
MS_MusicaPersecucion* EN_Voces::Musica() const {
  if (const Sonidos* s = Sonidos::sonidos.get())
    if (MS_MusicaPersecucion* m = s->musicaPersecucion.get()) return m;
  return musicaPersecucion.get();
}

void EN_Voces::MusicaPersecucion(bool activado) {
  // Changes the track on the step from off to on; a repeated true leaves the track alone.
  if (activado && !_musicaActivada)
    if (MS_MusicaPersecucion* m = Musica()) m->CambiarDeAudio();
  _musicaActivada = activado;
}

void EN_Voces::update() {
  MS_MusicaPersecucion* m = musicaPersecucion.get();
  if (!m) return;
  const float objetivo = _musicaActivada ? volumenPersecucion : 0.0f;
  const float rapidez = _musicaActivada ? subidaMusica : bajadaMusica;
  // A share of the remaining gap per frame: at 60 frames a second the rise covers 0.05 of it, so
  // from 0 the volume goes to 0.01, then 0.0195. The cap stops a long frame from overshooting:
  // half a second would give 1.5.
  const float fraccion = std::min(time().deltaTime() * rapidez, 1.0f);
  m->volumen = engine::mathf::lerp(m->volumen, objetivo, fraccion);
}
