/*
 * Walks a world's objects and adds the shapes of colliders that can serve as fixed ground to a
 * NavGeometry. Each object is first tested by layer and active flags, then its colliders one by
 * one, and addShape picks the matching primitive.
 */
#include "engine/navigation/static_colliders.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/matrix4x4.h"
#include "engine/navigation/nav_geometry.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {

// By the objects' own flags: a scene being loaded is not active in the hierarchy yet.
bool activeByFlags(const GameObject& object) {
  // One inactive ancestor is enough to rule the object out, even if its own flag is set.
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (!t->gameObject().activeSelf()) return false;
  return true;
}

bool addShape(const Collider& collider, NavGeometry& out) {
  // The centre offset is applied first, in the collider's own space, so it turns and scales with
  // the object.
  const Matrix4x4 m =
      collider.transform().localToWorldMatrix() * Matrix4x4::translate(collider.center);
  if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    out.addBox(m, box->size);
  } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    out.addSphere(m, sphere->radius);
  } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    out.addCapsule(m, capsule->radius, capsule->height, capsule->direction);
  } else {
    // Other collider types add nothing and are not counted.
    return false;
  }
  return true;
}

}  // namespace

int gatherStaticColliders(const World& world, std::uint32_t layerMask, NavGeometry& out) {
  int added = 0;
  world.forEachObject(
      [&](GameObject& object) {
        const int layer = object.layer();
        // The range test keeps the shift valid for 32 bits. A mask of 5 accepts layers 0 and 2 and
        // skips layer 1.
        if (layer < 0 || layer >= 32 || !(layerMask & (1u << layer))) return true;
        if (!activeByFlags(object)) return true;
        for (auto* collider : object.getComponents<Collider>()) {
          if (!collider->enabled() || collider->isTrigger) continue;
          // Bodies move, and door leaves carry one: only bodiless colliders are floor.
          if (object.getComponentInParent<Rigidbody>(true)) continue;
          if (addShape(*collider, out)) ++added;
        }
        return true;
      },
      true);
  return added;
}

}  // namespace engine
