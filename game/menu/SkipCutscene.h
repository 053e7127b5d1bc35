#pragma once

#include "engine/animation/cutscene_player.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

// Skips a cut-scene to a set time and, 3.4 s later, hides the skip control's object. A skip
// at or past that time is refused: it would wind the cut-scene back.
class SkipCutscene : public engine::Behaviour {
  CASA_TYPE(SkipCutscene, engine::Behaviour)

 public:
  engine::Ref<engine::GameObject> CutsceneEmpty;

  void StartCoroSkipping();

 private:
  engine::Routine StartSkipping();

  engine::Ref<engine::CutscenePlayer> _introCutscene;
  double _introSkipTime = 62.0;
};
