#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class FP_Input;

// Sample weapon on the first-person input: shots at most every shootRate seconds, a timed
// reload, and a label with the ammunition left. A shot does nothing in the world.
class WeaponExample : public engine::Behaviour {
  CASA_TYPE(WeaponExample, engine::Behaviour)

 public:
  engine::Ref<FP_Input> playerInput;
  float shootRate = 0.15f;
  float reloadTime = 1;
  int ammoCount = 15;
  // The label drawn each GUI pass; empty draws nothing.
  engine::Ref<engine::Text> etiqueta;
  std::string prefijoEtiqueta = "Municion: ";

  void start() override;
  void update() override;
  void onGUI() override;
  bool Recargando() const { return isReloading; }

 private:
  void Disparar();
  engine::Routine Recargar();
  void Mensaje(const std::string& texto) const;

  int maxAmmo = 0;
  double nextShootTime = 0;
  bool isReloading = false;
};
