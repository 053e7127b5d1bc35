/*
 * Lists the members of the skin record for reflection and checks a filled record before use.
 * Valido looks only at the six selections, the values used as indices, and stops at the first one
 * out of range.
 */
#include "game/save/ES_Datos.h"

#include <utility>

CASA_REFLECT(ES_Datos, "ES_Datos") {
  t.field("skinsPorObjeto", &ES_Datos::skinsPorObjeto);
  t.field("skinsGorro_Desbloqueado", &ES_Datos::skinsGorro_Desbloqueado);
  t.field("skinsArma_Desbloqueado", &ES_Datos::skinsArma_Desbloqueado);
  t.field("skinsPuerta_Desbloqueado", &ES_Datos::skinsPuerta_Desbloqueado);
  // The ñ is part of the registered name, so this source file's encoding must not change.
  t.field("skinsMuñeco_Desbloqueado", &ES_Datos::skinsMuñeco_Desbloqueado);
  t.field("skinsPantallaCine_Desbloqueado", &ES_Datos::skinsPantallaCine_Desbloqueado);
  t.field("skinsDron_Desbloqueado", &ES_Datos::skinsDron_Desbloqueado);
  t.field("skinsGorro_Seleccionado", &ES_Datos::skinsGorro_Seleccionado);
  t.field("skinsArma_Seleccionado", &ES_Datos::skinsArma_Seleccionado);
  t.field("skinsPuerta_Seleccionado", &ES_Datos::skinsPuerta_Seleccionado);
  t.field("skinsMuñeco_Seleccionado", &ES_Datos::skinsMuñeco_Seleccionado);
  t.field("skinsPantallaCine_Seleccionado", &ES_Datos::skinsPantallaCine_Seleccionado);
  t.field("skinsDron_Seleccionado", &ES_Datos::skinsDron_Seleccionado);
  t.field("cartas_Desbloqueado", &ES_Datos::cartas_Desbloqueado);
}

// Tests the range only: a selected skin that is still locked passes. `error` is left as it was
// when the record is valid.
bool ES_Datos::Valido(std::string& error) const {
  // Each value is paired with its registered name so that the message can point at the member; a
  // new selection needs a row here to be checked.
  const std::pair<const char*, int> selecciones[] = {
      {"skinsGorro_Seleccionado", skinsGorro_Seleccionado},
      {"skinsArma_Seleccionado", skinsArma_Seleccionado},
      {"skinsPuerta_Seleccionado", skinsPuerta_Seleccionado},
      {"skinsMuñeco_Seleccionado", skinsMuñeco_Seleccionado},
      {"skinsPantallaCine_Seleccionado", skinsPantallaCine_Seleccionado},
      {"skinsDron_Seleccionado", skinsDron_Seleccionado},
  };
  for (const auto& [nombre, valor] : selecciones) {
    // With skinsPorTipo at 10, values 0 and 9 pass, while -1 and 10 fail with "not one of 0 to 9".
    if (valor < 0 || valor >= skinsPorTipo) {
      error = std::string("member '") + nombre + "' selects skin " + std::to_string(valor) +
              ", not one of 0 to " + std::to_string(skinsPorTipo - 1);
      return false;
    }
  }
  return true;
}
