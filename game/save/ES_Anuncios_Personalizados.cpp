/*
 * Registers the consent record's single flag for reflection under the name `activado`.
 */
#include "game/save/ES_Anuncios_Personalizados.h"

CASA_REFLECT(ES_Anuncios_Personalizados, "ES_Anuncios_Personalizados") {
  t.field("activado", &ES_Anuncios_Personalizados::activado);
}
