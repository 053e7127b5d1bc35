/*
 * Polls the input every frame and turns it into shots, spaced by nextShootTime, and into reloads
 * that run as a routine. ammoCount links the two, and the GUI pass prints it. The initial
 * ammoCount is taken at start as the size of a full magazine.
 */
#include "game/extras/WeaponExample.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/player/FP_Input.h"

CASA_REFLECT(WeaponExample, "WeaponExample") {
  t.field("playerInput", &WeaponExample::playerInput);
  t.field("shootRate", &WeaponExample::shootRate);
  t.field("reloadTime", &WeaponExample::reloadTime);
  t.field("ammoCount", &WeaponExample::ammoCount);
  t.field("etiqueta", &WeaponExample::etiqueta);
  t.field("prefijoEtiqueta", &WeaponExample::prefijoEtiqueta);
}

void WeaponExample::start() { maxAmmo = ammoCount; }

void WeaponExample::update() {
  const FP_Input* entrada = playerInput.get();
  if (!entrada) return;
  // With shootRate at 0.15, a shot at 2.0 s holds back the next until the clock is past 2.15 s.
  if (entrada->Shoot() && time().timeAsDouble() > nextShootTime) Disparar();
  // isReloading keeps a second routine from starting while one is waiting, and a full magazine
  // starts none.
  if (entrada->Reload() && !isReloading && ammoCount < maxAmmo) startRoutine(Recargar());
}

void WeaponExample::onGUI() {
  if (engine::Text* texto = etiqueta.get())
    texto->setText(prefijoEtiqueta + std::to_string(ammoCount));
}

void WeaponExample::Disparar() {
  if (ammoCount <= 0) {
    Mensaje("the magazine is empty");
  } else {
    Mensaje("shot fired");
    --ammoCount;
  }
  // Set for an empty magazine too, so a held trigger repeats that message at the firing rate and
  // not every frame.
  nextShootTime = time().timeAsDouble() + shootRate;
}

engine::Routine WeaponExample::Recargar() {
  isReloading = true;
  Mensaje("reloading");
  co_await engine::wait::seconds(reloadTime);
  ammoCount = maxAmmo;
  Mensaje("reloaded");
  isReloading = false;
}

void WeaponExample::Mensaje(const std::string& texto) const {
  engine::Log::info("WeaponExample on '" + gameObject().name + "': " + texto);
}
