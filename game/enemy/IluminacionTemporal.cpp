/*
 * Collects the scene's objects into lists and flips the static flag on the interactive ones.
 * Encontrar has to run first to fill them; Estatico and Dinamico then work on the list without
 * pick-ups, ForzarDinamico on the full one.
 */
#include "game/enemy/IluminacionTemporal.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/interaction/IT_Recogible.h"
#include "game/interaction/OJ_Posicion.h"

CASA_REFLECT(IluminacionTemporal, "IluminacionTemporal") {
  t.field("lista", &IluminacionTemporal::lista);
  t.field("lista2", &IluminacionTemporal::lista2);
  t.field("lista3", &IluminacionTemporal::lista3);
  t.field("lista4", &IluminacionTemporal::lista4);
  t.field("audioSources", &IluminacionTemporal::audioSources);
  t.op("Encontrar", &IluminacionTemporal::Encontrar);
  t.op("Estatico", &IluminacionTemporal::Estatico);
  t.op("Dinamico", &IluminacionTemporal::Dinamico);
  t.op("ForzarDinamico", &IluminacionTemporal::ForzarDinamico);
}

namespace {
// Switched-off objects are authored too: the stations a difficulty leaves out among them.
template <class T>
std::vector<engine::Ref<T>> Todos(const engine::World& mundo) {
  std::vector<engine::Ref<T>> out;
  for (T* c : mundo.findObjectsOfType<T>(true)) out.emplace_back(c);
  return out;
}

// References whose object is gone are skipped.
void Marcar(const std::vector<engine::Ref<IT_Interactivo>>& objetos, bool estatico) {
  for (const auto& o : objetos)
    if (IT_Interactivo* i = o.get()) i->gameObject().isStatic = estatico;
}
}  // namespace

void IluminacionTemporal::Encontrar() {
  interactivos = Todos<IT_Interactivo>(world());
  lista2 = Todos<engine::Camera>(world());
  lista3 = Todos<OJ_Posicion>(world());
  audioSources = Todos<engine::AudioSource>(world());
  lista4 = Todos<engine::Light>(world());
  // The other lists are replaced on each run, while this one grows. Pick-ups are left out, so
  // Estatico does not mark them static.
  for (const auto& i : interactivos)
    if (!dynamic_cast<IT_Recogible*>(i.get())) lista.push_back(i);
}

void IluminacionTemporal::Estatico() { Marcar(lista, true); }

void IluminacionTemporal::Dinamico() { Marcar(lista, false); }

// Works from interactivos, which is not a registered field, so it does nothing on a component
// whose Encontrar has not run.
void IluminacionTemporal::ForzarDinamico() { Marcar(interactivos, false); }
