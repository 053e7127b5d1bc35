/*
 * Builds the function that finds the collider under the pointer, as seen by the main camera, and
 * reports it as a PointerHit.
 */
#include "engine/ui/world_pointer_raycast.h"

#include <cstdint>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"

namespace engine {

PointerEvents::WorldRaycaster physicsPointerRaycaster() {
  return [](World& world, Vector2 screen) -> std::optional<PointerHit> {
    // With no physics world there is no collider to hit; pointer events never install one.
    PhysicsWorld* physics = PhysicsWorld::find(world);
    Camera* camera = Camera::main(world);
    // The camera is tested for null before its rectangle is read; a point outside that rectangle
    // hits nothing.
    if (!physics || !camera || !camera->pixelRect().contains(screen)) return std::nullopt;
    // A layer must be in both masks, so colliders on layers the camera culls do not take the
    // pointer.
    const std::uint32_t mask =
        static_cast<std::uint32_t>(camera->cullingMask) & PhysicsWorld::defaultRaycastLayers;
    const auto hit = physics->raycast(camera->screenPointToRay(screen), camera->farClipPlane, mask);
    if (!hit || !hit->gameObject()) return std::nullopt;
    PointerHit out;
    out.object = hit->gameObject();
    out.collider = Ref<Component>(hit->collider.get());
    out.camera = camera;
    out.worldPosition = hit->point;
    out.worldNormal = hit->normal;
    out.distance = hit->distance;
    out.screenPosition = screen;
    return out;
  };
}

}  // namespace engine
