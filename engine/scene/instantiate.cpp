/*
 * Makes new objects in a world, either by deep-copying a live object or by building a template
 * file. Each public overload forwards to one of three helpers, with an optional world pose. Both
 * routes open a batch before creating anything and finish naming, posing and field filling inside
 * it, so set-up steps find the result complete.
 */
#include "engine/scene/instantiate.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scene/detail/copier.h"
#include "engine/scene/detail/plan_builder.h"
#include "engine/scene/detail/plan_checker.h"
#include "engine/scene/detail/plan_reader.h"

namespace engine {
namespace {

// A world-space pose. Its absence, as an empty optional, selects the default placement.
struct Pose {
  Vector3 position;
  Quaternion rotation;
};

// Closes the batch on every path, so the copy's set-ups run before the call returns.
struct Batch {
  explicit Batch(World& w) : world(w) { world.beginBatch(); }
  ~Batch() { world.endBatch(); }
  World& world;
};

// `wanted` and `found` go together: `found` is written just when `wanted` is set, so plain object
// copies pass null for both. The batch is declared before the copier, so it closes last, after the
// pose and `found` are set.
GameObject& copy(const GameObject& original, Transform* parent, std::optional<Pose> pose,
                 const Component* wanted, Component** found) {
  World& world = original.world();
  Batch batch(world);
  scene_detail::Copier copier(world);
  GameObject& root = copier.copy(original, parent);
  root.name += "(Clone)";
  // Placed after the copy is parented, because the pose is in world space. With a parent and no
  // pose neither branch runs, and the copy keeps its local pose.
  if (pose) {
    root.transform().setPositionAndRotation(pose->position, pose->rotation);
  } else if (!parent) {
    root.transform().setPositionAndRotation(original.transform().position(),
                                            original.transform().rotation());
  }
  if (wanted) *found = static_cast<Component*>(copier.copyOf(wanted));
  return root;
}

Component& copyComponent(const Component& original, Transform* parent, std::optional<Pose> pose) {
  Component* found = nullptr;
  GameObject& root = copy(original.gameObject(), parent, pose, &original, &found);
  // A component whose type cannot be made is missing from the copy; its Transform stands in.
  return found ? *found : root.transform();
}

// Reading and checking come before the batch, so a bad template is logged and returns null with no
// object created. The new root goes into the active scene.
GameObject* fromTemplate(World& world, std::string_view path, Transform* parent,
                         std::optional<Pose> pose) {
  scene_detail::ObjectPlan plan;
  try {
    scene_detail::PlanReader reader(world.layers());
    plan = reader.readTemplate(std::string(path), "", "", "instantiate");
    scene_detail::checkPlans({plan});
  } catch (const std::exception& e) {
    Log::error(std::string("cannot instantiate template: ") + e.what());
    return nullptr;
  }
  Batch batch(world);
  scene_detail::PlanBuilder builder(world);
  GameObject& root = builder.build(plan, world.activeScene(), parent);
  // Runs once the whole tree is built, when every object in the plan exists.
  builder.fillFields();
  if (pose) root.transform().setPositionAndRotation(pose->position, pose->rotation);
  return &root;
}

}  // namespace

GameObject& instantiate(const GameObject& original, Transform* parent) {
  return copy(original, parent, std::nullopt, nullptr, nullptr);
}

GameObject& instantiate(const GameObject& original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent) {
  return copy(original, parent, Pose{position, rotation}, nullptr, nullptr);
}

Component& instantiate(const Component& original, Transform* parent) {
  return copyComponent(original, parent, std::nullopt);
}

Component& instantiate(const Component& original, const Vector3& position,
                       const Quaternion& rotation, Transform* parent) {
  return copyComponent(original, parent, Pose{position, rotation});
}

GameObject* instantiateTemplate(World& world, std::string_view path, Transform* parent) {
  return fromTemplate(world, path, parent, std::nullopt);
}

GameObject* instantiateTemplate(World& world, std::string_view path, const Vector3& position,
                                const Quaternion& rotation, Transform* parent) {
  return fromTemplate(world, path, parent, Pose{position, rotation});
}

}  // namespace engine
