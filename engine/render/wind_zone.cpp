/*
 * Binds WindZone's members to the names that reflection looks up, so scene files must spell their
 * field keys as these strings do.
 */
#include "engine/render/wind_zone.h"

namespace engine {

CASA_REFLECT(WindZone, "WindZone") {
  t.field("mode", &WindZone::mode);
  t.field("radius", &WindZone::radius);
  t.field("windMain", &WindZone::windMain);
  t.field("windTurbulence", &WindZone::windTurbulence);
  t.field("windPulseMagnitude", &WindZone::windPulseMagnitude);
  t.field("windPulseFrequency", &WindZone::windPulseFrequency);
}

}  // namespace engine
