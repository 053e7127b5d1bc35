/*
 * Registers the box's edge lengths for reflection as "size".
 */
#include "engine/physics/box_collider.h"

namespace engine {

CASA_REFLECT(BoxCollider, "BoxCollider") { t.field("size", &BoxCollider::size); }

}  // namespace engine
