#include "engine/core/component.h"

#include "engine/core/game_object.h"

namespace engine {

const TypeInfo& Component::staticType() {
  static const TypeInfo& info = detail::registerType<Component>("Component", &Component::reflect);
  return info;
}

void Component::reflect(TypeBuilder<Component>&) {}

Transform& Component::transform() const { return gameObject_->transform(); }
World& Component::world() const { return gameObject_->world(); }
const std::string& Component::name() const { return gameObject_->name; }
bool Component::compareTag(std::string_view tag) const { return gameObject_->compareTag(tag); }

}  // namespace engine
