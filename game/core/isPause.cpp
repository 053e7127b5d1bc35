#include "game/core/isPause.h"

#include "engine/core/world.h"

CASA_REFLECT(isPause, "isPause") {
  t.field("secBefPau", &isPause::secBefPau);
  t.op("PAUSE", &isPause::PAUSE);
  t.op("ClosePa", &isPause::ClosePa);
}

// Not kept, so ClosePa does not stop it: a pending pause still lands.
void isPause::PAUSE() { startRoutine(NowPaused()); }

void isPause::ClosePa() { world().time().timeScale = 1; }

engine::Routine isPause::NowPaused() {
  co_await engine::wait::seconds(secBefPau);
  world().time().timeScale = 0;
}
