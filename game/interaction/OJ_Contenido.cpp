/*
 * Hands out spawn points at random from one list per group, and throw points from a list of their
 * own. ListaDe maps a group to its list, and Sacar draws an entry and erases it, so lists shrink
 * with each request. Encontrar refills them from the world, including spots already given out, so
 * calling it after items are placed would offer those spots again.
 */
#include "game/interaction/OJ_Contenido.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"

CASA_REFLECT(OJ_Contenido, "OJ_Contenido") {
  t.field("posiciones", &OJ_Contenido::posiciones);
  t.field("posiciones_tamaño_pequeño", &OJ_Contenido::posiciones_tamaño_pequeño);
  t.field("posiciones_tamaño_grande", &OJ_Contenido::posiciones_tamaño_grande);
  t.field("posiciones_tamaño_muy_grande", &OJ_Contenido::posiciones_tamaño_muy_grande);
  t.field("posiciones_bateria", &OJ_Contenido::posiciones_bateria);
  t.field("sugar", &OJ_Contenido::sugar);
  t.field("Stick", &OJ_Contenido::Stick);
  t.field("card", &OJ_Contenido::card);
  t.field("posiciones_para_tirar", &OJ_Contenido::posiciones_para_tirar);
  t.op("Encontrar", &OJ_Contenido::Encontrar);
}

namespace {

// Takes a random entry off the list. An emptied reference (a destroyed spot) still uses up
// its draw, as the list would in the scene data.
template <class T>
T* Sacar(std::vector<engine::Ref<T>>& lista, engine::Random& random) {
  // The list must not be empty, which both callers check first. The upper bound is excluded: three
  // entries give an index from 0 to 2.
  const int indice = random.range(0, static_cast<int>(lista.size()));
  T* elegido = lista[static_cast<std::size_t>(indice)].get();
  lista.erase(lista.begin() + indice);
  return elegido;
}

}  // namespace

// Returns the member list itself, so callers change the registry directly, or null for a value
// outside the enum.
OJ_Contenido::Lista* OJ_Contenido::ListaDe(OJ_Posicion::Grupo grupo) {
  switch (grupo) {
    case OJ_Posicion::Grupo::TamañoPequeño:
      return &posiciones_tamaño_pequeño;
    case OJ_Posicion::Grupo::TamañoGrande:
      return &posiciones_tamaño_grande;
    case OJ_Posicion::Grupo::TamañoMuyGrande:
      return &posiciones_tamaño_muy_grande;
    case OJ_Posicion::Grupo::Bateria:
      return &posiciones_bateria;
    case OJ_Posicion::Grupo::Sugar:
      return &sugar;
    case OJ_Posicion::Grupo::Stick:
      return &Stick;
    case OJ_Posicion::Grupo::Card:
      return &card;
  }
  return nullptr;
}

OJ_Posicion* OJ_Contenido::ObtenerPosicion_Elemento(OJ_Posicion::Grupo grupo) {
  Lista* lista = ListaDe(grupo);
  const std::string cual =
      "OJ_Contenido on '" + name() + "': group " + std::to_string(static_cast<int>(grupo));
  if (!lista) {
    engine::Log::error(cual + " does not exist");
    return nullptr;
  }
  if (lista->empty()) {
    engine::Log::error(cual + " has no spawn point left");
    return nullptr;
  }
  // A draw can give null although the list had entries; it is logged and not repeated, so the
  // caller goes without a spot.
  OJ_Posicion* posicion = Sacar(*lista, random());
  if (!posicion) engine::Log::error(cual + " drew a spawn point that no longer exists");
  return posicion;
}

engine::Transform* OJ_Contenido::ObtenerPosicion_ParaTirar() {
  if (posiciones_para_tirar.empty()) {
    logError("no throw point left");
    return nullptr;
  }
  OJ_Posicion_ParaTirar* punto = Sacar(posiciones_para_tirar, random());
  // Null here means the drawn point was destroyed; unlike the empty list, this is not logged.
  return punto ? &punto->transform() : nullptr;
}

void OJ_Contenido::Encontrar() {
  posiciones.clear();
  for (auto* p : world().findObjectsOfType<OJ_Posicion>()) posiciones.emplace_back(p);
  posiciones_para_tirar.clear();
  for (auto* p : world().findObjectsOfType<OJ_Posicion_ParaTirar>())
    posiciones_para_tirar.emplace_back(p);
  // Walks the group numbers from 0 to 6 without checking for null, so Grupo must stay free of gaps
  // with Card as its last value.
  for (int g = 0; g <= static_cast<int>(OJ_Posicion::Grupo::Card); ++g)
    ListaDe(static_cast<OJ_Posicion::Grupo>(g))->clear();
  // Each spot is in posiciones and in its group's list; drawing removes it from the group's list
  // only.
  for (const auto& p : posiciones)
    if (Lista* lista = p ? ListaDe(p->grupo) : nullptr) lista->push_back(p);
}
