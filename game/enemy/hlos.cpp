/*
 * Replaces shaderss with the engine's shader list each time lala is run.
 */
#include "game/enemy/hlos.h"

CASA_REFLECT(hlos, "hlos") { t.op("lala", &hlos::lala); }

void hlos::lala() { shaderss = engine::Shader::all(); }
