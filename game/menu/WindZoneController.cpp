/*
 * Multiplies five settings of each listed wind zone in place, so calls compound: with valor at 0.5
 * a radius of 8 becomes 4, then 2.
 */
#include "game/menu/WindZoneController.h"

CASA_REFLECT(WindZoneController, "WindZoneController") {
  t.field("windZones", &WindZoneController::windZones);
  t.field("valor", &WindZoneController::valor);
  t.op("Aplicar", &WindZoneController::Aplicar);
}

void WindZoneController::Aplicar() {
  for (const auto& zona : windZones) {
    if (!zona) continue;
    zona->radius *= valor;
    zona->windMain *= valor;
    zona->windTurbulence *= valor;
    zona->windPulseMagnitude *= valor;
    zona->windPulseFrequency *= valor;
  }
}
