/*
 * Checks that a skip still leads forward, then moves the cut-scene and hides an object later from
 * a routine.
 */
#include "game/menu/SkipCutscene.h"

CASA_REFLECT(SkipCutscene, "SkipCutscene") {
  t.field("_introCutscene", &SkipCutscene::_introCutscene);
  t.field("_introSkipTime", &SkipCutscene::_introSkipTime);
  t.field("CutsceneEmpty", &SkipCutscene::CutsceneEmpty);
  t.op("StartCoroSkipping", &SkipCutscene::StartCoroSkipping);
}

void SkipCutscene::StartCoroSkipping() {
  if (!_introCutscene) {
    logErrorOnce("cutscene", "field '_introCutscene' is not set; there is nothing to skip");
    return;
  }
  // With the default of 62, a skip at 10 s jumps ahead, while one at 62 s or later starts no
  // routine.
  if (_introCutscene->time() >= _introSkipTime) return;
  startRoutine(StartSkipping());
}

engine::Routine SkipCutscene::StartSkipping() {
  _introCutscene->setTime(_introSkipTime);
  co_await engine::wait::seconds(3.4);
  if (CutsceneEmpty) CutsceneEmpty->setActive(false);
}
