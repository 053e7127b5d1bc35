/*
 * Loads the switch from the settings store at start and raises the matching event in each update;
 * On and Off change the state and save it at once.
 */
#include "game/extras/SecretLightPref.h"

#include "engine/io/settings_store.h"

CASA_REFLECT(SecretLightPref, "SecretLightPref") {
  t.field("on", &SecretLightPref::on);
  t.field("SwitchedOn", &SecretLightPref::SwitchedOn);
  t.field("SwitchedOff", &SecretLightPref::SwitchedOff);
  t.field("llave", &SecretLightPref::llave);
  t.op("On", &SecretLightPref::On);
  t.op("Off", &SecretLightPref::Off);
}

void SecretLightPref::start() {
  const auto& ajustes = engine::SettingsStore::of(world());
  // With nothing stored under the key, the value set in the scene stands.
  if (ajustes.has(llave)) on = ajustes.get(llave);
}

void SecretLightPref::update() {
  // A value other than 0 or 1 raises neither event.
  if (on == 1) SwitchedOn.invoke();
  // Read again: a handler of SwitchedOn may have switched it off.
  if (on == 0) SwitchedOff.invoke();
}

void SecretLightPref::On() {
  on = 1;
  Guardar();
}

void SecretLightPref::Off() {
  on = 0;
  Guardar();
}

void SecretLightPref::Guardar() {
  auto& ajustes = engine::SettingsStore::of(world());
  ajustes.set(llave, on);
  ajustes.save();
}
