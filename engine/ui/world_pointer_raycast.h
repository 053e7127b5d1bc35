#pragma once

#include "engine/ui/pointer_events.h"

namespace engine {

// The 3D half of pointer hits: a physics ray from the main camera through the pointer, over
// the layers the camera sees, up to its far plane.
PointerEvents::WorldRaycaster physicsPointerRaycaster();

}  // namespace engine
