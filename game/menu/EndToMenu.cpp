/*
 * Loads the menu scene directly or through a routine that waits first and then calls the same
 * direct method, passing the object's name along with the request.
 */
#include "game/menu/EndToMenu.h"

#include "game/core/ES_Escenas.h"

CASA_REFLECT(EndToMenu, "EndToMenu") {
  t.field("OmgDelay", &EndToMenu::OmgDelay);
  t.op("GoToMenushka", &EndToMenu::GoToMenushka);
  t.op("GoToMenushkaBefore", &EndToMenu::GoToMenushkaBefore);
}

void EndToMenu::GoToMenushka() {
  ES_Escenas::Cargar(world(), ES_Escenas::menu, "EndToMenu on '" + name() + "'");
}

void EndToMenu::GoToMenushkaBefore() { startRoutine(DelayGoToMenushka()); }

engine::Routine EndToMenu::DelayGoToMenushka() {
  co_await engine::wait::seconds(OmgDelay);
  GoToMenushka();
}
