/*
 * Serves skins from the scene's catalogues, one vector per skin kind. ObtenerSkin_Contenedor picks
 * the vector through Catalogo and returns a pointer to the entry, or null when the kind or index
 * does not fit. At awake the weights of all six catalogues are cleaned in place, so that the
 * chest's draw meets no negative or non-finite one.
 */
#include "game/save/ES_Datos_Contenido.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

CASA_REFLECT(ES_Datos_Contenido, "ES_Datos_Contenido") {
  t.field("skinsGorro", &ES_Datos_Contenido::skinsGorro);
  t.field("skinsArma", &ES_Datos_Contenido::skinsArma);
  t.field("skinsPuerta", &ES_Datos_Contenido::skinsPuerta);
  t.field("skinsMuñeco", &ES_Datos_Contenido::skinsMuñeco);
  t.field("skinsPantallaCine", &ES_Datos_Contenido::skinsPantallaCine);
  t.field("skinsDron", &ES_Datos_Contenido::skinsDron);
  t.field("poderes", &ES_Datos_Contenido::poderes);
  t.field("huevosDeOro", &ES_Datos_Contenido::huevosDeOro);
}

const ES_Skin_Contenedor* ES_Datos_Contenido::ObtenerSkin_Contenedor(
    int index, ES_Datos_Controlador::TipoSkin tipoSkin) const {
  const auto* catalogo = Catalogo(tipoSkin);
  // An unknown kind gives null without a log entry; a bad index is logged below.
  if (!catalogo) return nullptr;
  // The limit is this catalogue's own size: with 4 entries, index 3 is found and index 4 is not,
  // and an empty catalogue has no valid index.
  if (index < 0 || static_cast<std::size_t>(index) >= catalogo->size()) {
    logError("skin " + std::to_string(index) + " of kind " +
             std::to_string(static_cast<int>(tipoSkin)) + " is not in the catalogue (" +
             std::to_string(catalogo->size()) + " entries)");
    return nullptr;
  }
  // Points into the catalogue's own vector, so it must not be kept across a change to that
  // vector's size.
  return &(*catalogo)[static_cast<std::size_t>(index)];
}

const std::vector<ES_Skin_Contenedor>* ES_Datos_Contenido::Catalogo(
    ES_Datos_Controlador::TipoSkin tipoSkin) const {
  using TipoSkin = ES_Datos_Controlador::TipoSkin;
  switch (tipoSkin) {
    case TipoSkin::Gorro:
      return &skinsGorro;
    case TipoSkin::Arma:
      return &skinsArma;
    case TipoSkin::Puerta:
      return &skinsPuerta;
    case TipoSkin::Muñeco:
      return &skinsMuñeco;
    case TipoSkin::PantallaCine:
      return &skinsPantallaCine;
    case TipoSkin::Dron:
      return &skinsDron;
  }
  // Reached when the value matches no enumerator, as a number cast to TipoSkin can.
  return nullptr;
}

void ES_Datos_Contenido::awake() {
  int corregidos = 0;
  // The list holds pointers, so the corrections reach the member vectors and not copies.
  for (auto* catalogo :
       {&skinsGorro, &skinsArma, &skinsPuerta, &skinsMuñeco, &skinsPantallaCine, &skinsDron})
    for (auto& skin : *catalogo)
      if (!std::isfinite(skin.probabilidad) || skin.probabilidad < 0) {
        // The finite test is needed beside the sign test, because NaN < 0 is false. Weights of 3,
        // -1 and NaN become 3, 0 and 0, with `corregidos` at 2.
        skin.probabilidad = 0;
        ++corregidos;
      }
  if (corregidos > 0)
    logError(std::to_string(corregidos) +
             " skin weights are negative or not a number; they count as 0 in the chest's draw");
}
