/*
 * Registers the float operation under the name scene bindings call.
 */
#include "tests/engine/ui/ui_fixture.h"

namespace casa::test {

CASA_REFLECT(VolumeTarget, "VolumeTarget") { t.op("SetVolume", &VolumeTarget::setVolume); }

}  // namespace casa::test
