/*
 * Lets a stored value replace the scene's `Enab` at start; without one the scene's value stands.
 * Dismissing the notice writes 0 and saves at once.
 */
#include "game/menu/FirstInfoRem.h"

#include "engine/io/settings_store.h"

CASA_REFLECT(FirstInfoRem, "FirstInfoRem") {
  t.field("Enab", &FirstInfoRem::Enab);
  t.field("SwitchedOff", &FirstInfoRem::SwitchedOff);
  t.op("Off", &FirstInfoRem::Off);
}

void FirstInfoRem::start() {
  const auto& ajustes = engine::SettingsStore::of(world());
  if (ajustes.has(llave)) Enab = ajustes.get(llave);
}

void FirstInfoRem::update() {
  if (Enab == 0) SwitchedOff.invoke();
}

void FirstInfoRem::Off() {
  Enab = 0;
  auto& ajustes = engine::SettingsStore::of(world());
  ajustes.set(llave, 0);
  ajustes.save();
}
