/*
 * Registers the sphere's radius as a reflected field named "radius".
 */
#include "engine/physics/sphere_collider.h"

namespace engine {

CASA_REFLECT(SphereCollider, "SphereCollider") { t.field("radius", &SphereCollider::radius); }

}  // namespace engine
