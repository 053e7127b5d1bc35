/*
 * Registers the takes of a line under the name audios.
 */
#include "game/enemy/EN_Voces_Grupo.h"

CASA_REFLECT(EN_Voces_Grupo, "EN_Voces_Grupo") { t.field("audios", &EN_Voces_Grupo::audios); }
