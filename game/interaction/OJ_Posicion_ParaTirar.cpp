/*
 * Registers a marker without data, which OJ_Contenido::Encontrar finds by its type.
 */
#include "game/interaction/OJ_Posicion_ParaTirar.h"

CASA_REFLECT(OJ_Posicion_ParaTirar, "OJ_Posicion_ParaTirar") {}
