/*
 * Offers two operations that change nothing and report through logErrorOnce with the same key and
 * text.
 */
#include "game/extras/TESTTTT.h"

CASA_REFLECT(TESTTTT, "TESTTTT") {
  t.op("Estaticos", &TESTTTT::Estaticos);
  t.op("Rstaticos", &TESTTTT::Rstaticos);
}

void TESTTTT::Estaticos() {
  logErrorOnce("sin_estaticos", "the engine keeps no static flag; no object was marked");
}

void TESTTTT::Rstaticos() {
  logErrorOnce("sin_estaticos", "the engine keeps no static flag; no object was marked");
}
