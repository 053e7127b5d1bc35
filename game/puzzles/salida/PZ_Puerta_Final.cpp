#include "game/puzzles/salida/PZ_Puerta_Final.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/audio/Sonidos.h"
#include "game/core/ES_EscenaCargando.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/core/ES_Tags.h"

CASA_REFLECT(PZ_Puerta_Final, "PZ_Puerta_Final") {
  t.field("audioTotal", &PZ_Puerta_Final::audioTotal);
  t.field("colliderPuerta", &PZ_Puerta_Final::colliderPuerta);
  t.field("fondoNegro", &PZ_Puerta_Final::fondoNegro);
  t.field("enemigo", &PZ_Puerta_Final::enemigo);
  t.field("puzle1", &PZ_Puerta_Final::puzle1);
  t.field("puzle2", &PZ_Puerta_Final::puzle2);
  t.field("puzle3", &PZ_Puerta_Final::puzle3);
  t.field("puzle4", &PZ_Puerta_Final::puzle4);
  t.field("puzle5", &PZ_Puerta_Final::puzle5);
  t.field("escenaFinal", &PZ_Puerta_Final::escenaFinal);
  t.field("puzles_Desbloqueados", &PZ_Puerta_Final::puzles_Desbloqueados);
  t.op("Desactivar_Todos", &PZ_Puerta_Final::Desactivar_Todos);
  t.op("Nuevo_Puzle_Desbloqueado", &PZ_Puerta_Final::Nuevo_Puzle_Desbloqueado);
  // Before every station object: the groups out of play go off before anything in them starts
  // (an item there would otherwise take a spawn point), and the groups in play are never
  // switched off and on again, so what is in them starts and runs as if nothing touched it.
  t.executionOrder(-450);
}

namespace {

using Dificultad = ES_EstadoJuego::Dificultad;

// The groups in play by difficulty, in the order they are switched on.
std::vector<int> GruposEnJuego(std::optional<Dificultad> dificultad) {
  if (!dificultad) return {1, 3};
  switch (*dificultad) {
    case Dificultad::Extremo:
    case Dificultad::Fantasma:
      return {1, 3, 4, 2, 5};
    case Dificultad::Dificil:
      return {1, 3, 4, 2};
    case Dificultad::Normal:
      return {1, 3, 4};
    case Dificultad::Facil:
      break;
  }
  return {1, 3};
}

std::optional<Dificultad> DificultadActual() {
  const ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.get();
  return estado ? estado->dificultad() : std::nullopt;
}

}  // namespace

void PZ_Puerta_Final::awake() { puerta_Final = this; }

int PZ_Puerta_Final::ObtenerPuzlesTotales() const {
  return static_cast<int>(GruposEnJuego(DificultadActual()).size());
}

engine::GameObject* PZ_Puerta_Final::Grupo(int numero) const {
  const std::array<const engine::Ref<engine::GameObject>*, cantidadGrupos> grupos = {
      &puzle1, &puzle2, &puzle3, &puzle4, &puzle5};
  if (numero < 1 || numero > cantidadGrupos) return nullptr;
  return grupos[static_cast<std::size_t>(numero - 1)]->get();
}

void PZ_Puerta_Final::Desactivar_Todos() {
  for (int n = 1; n <= cantidadGrupos; ++n)
    if (engine::GameObject* g = Grupo(n)) g->setActive(false);
}

void PZ_Puerta_Final::start() {
  puzles_Desbloqueados = 0;
  const std::vector<int> enJuego = GruposEnJuego(DificultadActual());
  puzlesTotales = static_cast<int>(enJuego.size());
  // Only the groups out of play go off: a group in play that was on stays untouched.
  for (int n = 1; n <= cantidadGrupos; ++n) {
    if (std::find(enJuego.begin(), enJuego.end(), n) != enJuego.end()) continue;
    if (engine::GameObject* g = Grupo(n)) g->setActive(false);
  }
  for (const int n : enJuego) {
    if (engine::GameObject* g = Grupo(n))
      g->setActive(true);
    else
      logError("puzle" + std::to_string(n) + " is not set; that station cannot be played");
  }
}

void PZ_Puerta_Final::update() {
  VisibleParaMano = Puerta_Desbloqueada();
  if (!VisibleParaMano) return;
  const int capa = world().layers().index(ES_Tags::Interactivo);
  if (capa >= 0)
    gameObject().setLayer(capa);
  else
    logErrorOnce("capa", "the layer table has no layer '" + ES_Tags::Interactivo + "'");
  if (engine::BoxCollider* c = colliderPuerta.get(); c && !c->enabled()) c->setEnabled(true);
}

void PZ_Puerta_Final::Interaccionar(TipoAccion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  // A locked door is kept out of the view ray's reach by the scene; should a use reach it
  // anyway, it must not end the level early.
  if (abriendo || !Puerta_Desbloqueada()) return;
  abriendo = true;
  startRoutine(Abrir_Puerta());
}

bool PZ_Puerta_Final::Reportar_Estacion(bool& resuelta, const engine::Component& puerta) {
  if (resuelta) return false;
  resuelta = true;
  if (PZ_Puerta_Final* salida = puerta_Final.get())
    salida->Nuevo_Puzle_Desbloqueado();
  else
    puerta.logError("the level has no PZ_Puerta_Final to report to");
  return true;
}

void PZ_Puerta_Final::Silenciar() {
  if (!audioTotal) {
    logError("audioTotal is not set; the world stays audible");
    return;
  }
  if (!audioTotal->audioMixer().setFloat(parametroVolumen, engine::AudioMixer::minDecibels))
    logError("the mixer of audioTotal exposes no '" + parametroVolumen + "'");
}

void PZ_Puerta_Final::Sonar(ClipSonidos clip, float volumen) {
  const Sonidos* s = Sonidos::sonidos.get();
  if (!s) {
    logError("the level has no Sonidos; the ending is silent");
    return;
  }
  // A one-shot on no mixer group: the silenced world does not reach it.
  engine::AudioSource::playClipAtPoint(world(), s->*clip, transform().position(), volumen);
}

engine::Routine PZ_Puerta_Final::Abrir_Puerta() {
  if (engine::GameObject* e = enemigo.get()) e->setActive(false);
  if (engine::GameObject* f = fondoNegro.get()) f->setActive(true);
  Silenciar();
  Sonar(&Sonidos::puerta_abriendose_y_rechinando, 0.3f);
  co_await engine::wait::seconds(1.3);
  Sonar(&Sonidos::estas_muerto, 0.4f);
  co_await engine::wait::seconds(2.2);
  ES_EscenaCargando* cargador = world().findObjectOfType<ES_EscenaCargando>();
  if (!cargador) {
    logError("the level has no ES_EscenaCargando to load '" + escenaFinal + "'");
    co_return;
  }
  cargador->CargarEscenaAsyncronica(escenaFinal);
}
