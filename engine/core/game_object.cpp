/*
 * Builds game objects and changes their state, passing activation changes and new components on to
 * the World. An object starts with a Transform at component index 0, and the scene lookup climbs
 * those transforms to the root, whose scene pointer answers for the whole tree.
 */
#include "engine/core/game_object.h"

#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string objectName)
    : name(std::move(objectName)), world_(&world) {
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  // Linked by hand rather than through attach(), so the World is not told of the Transform and the
  // version stays 0.
  t->gameObject_ = this;
  components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

const TypeInfo& GameObject::staticType() {
  static const TypeInfo& info =
      detail::registerType<GameObject>("GameObject", &GameObject::reflect);
  return info;
}

void GameObject::reflect(TypeBuilder<GameObject>& t) {
  t.op("SetActive", ArgKind::boolean, [](GameObject& go, const Value& v) {
    if (auto* b = std::get_if<bool>(&v)) go.setActive(*b);
  });
}

Scene* GameObject::scene() const {
  const Transform* t = transform_;
  while (t->parent()) t = t->parent();
  return t->gameObject().scene_;
}

void GameObject::setLayer(int layer) {
  if (layer >= 0 && layer < LayerTable::count) layer_ = layer;
}

void GameObject::setActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  world_->onActiveChanged(*this);
}

Component& GameObject::addComponent(const TypeInfo& type) {
  auto component = type.create();
  Component& ref = *component;
  attach(std::move(component));
  return ref;
}

void GameObject::attach(std::unique_ptr<Component> component) {
  Component& ref = *component;
  component->gameObject_ = this;
  components_.push_back(std::move(component));
  // Raised before the World is told, so lookups cached earlier already count as stale during that
  // call.
  ++componentsVersion_;
  world_->onComponentAttached(ref);
}

}  // namespace engine
