/*
 * Registers the record's single flag for reflection under the name `desactivados`.
 */
#include "game/save/ES_Anuncios.h"

CASA_REFLECT(ES_Anuncios, "ES_Anuncios") { t.field("desactivados", &ES_Anuncios::desactivados); }
