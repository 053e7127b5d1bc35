#include "game/puzzles/dron/DR_Dron.h"

CASA_REFLECT(DR_Dron, "DR_Dron") {
  t.field("Usando", &DR_Dron::Usando);
  t.op("DejarDeManejar", &DR_Dron::DejarDeManejar);
}

void DR_Dron::DejarDeManejar() { Usando = false; }
