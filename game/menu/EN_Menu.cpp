/*
 * Runs the figure as a timer that renews itself: each run of the trigger method fires one of two
 * animation triggers, flips `fase`, and schedules the next run along with two sound changes. The
 * sound changes come 0.4 s and 4.7 s later, well before the next run, which is at least 15 s away.
 */
#include "game/menu/EN_Menu.h"

#include "engine/core/random.h"

CASA_REFLECT(EN_Menu, "EN_Menu") {
  t.field("animator", &EN_Menu::animator);
  t.field("tecleando", &EN_Menu::tecleando);
  t.field("murmullo", &EN_Menu::murmullo);
  t.op("ReproducirTrigger", &EN_Menu::ReproducirTrigger);
  t.op("ResetearTriggers", &EN_Menu::ResetearTriggers);
  t.op("ReactivarAudioSource", &EN_Menu::ReactivarAudioSource);
  t.op("DesactivarAudioSource", &EN_Menu::DesactivarAudioSource);
}

void EN_Menu::start() {
  fase = 1;
  invoke("ReproducirTrigger", random().range(5.0f, 8.0f));
}

void EN_Menu::ResetearTriggers() {
  if (!animator) return;
  animator->resetTrigger(triggerUno);
  animator->resetTrigger(triggerDos);
}

void EN_Menu::ReproducirTrigger() {
  // Clears a trigger that the animator has not yet consumed, so that it can't fire together with
  // the one set below.
  ResetearTriggers();
  if (!animator) logErrorOnce("animator", "field 'animator' is not set; the figure stands still");
  if (fase == 2) {
    if (tecleando) tecleando->stop();
    if (animator) animator->setTrigger(triggerDos);
    fase = 1;
  } else if (fase == 1) {
    if (animator) animator->setTrigger(triggerUno);
    fase = 2;
  } else {
    return;
  }
  invoke("ReproducirTrigger", random().range(15.0f, 20.0f));
  invoke("DesactivarAudioSource", 0.4f);
  invoke("ReactivarAudioSource", 4.7f);
}

void EN_Menu::ReactivarAudioSource() {
  if (tecleando) tecleando->play();
}

void EN_Menu::DesactivarAudioSource() {
  if (tecleando) tecleando->stop();
  if (murmullo) murmullo->play();
}
