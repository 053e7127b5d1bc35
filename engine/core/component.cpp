/*
 * Gives components their type registration, shortcuts to the owning game object and log lines that
 * name class and object. The shortcuts follow the owner pointer unchecked, so they need an owner;
 * hasOwner tells.
 */
#include "engine/core/component.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

const TypeInfo& Component::staticType() {
  static const TypeInfo& info = detail::registerType<Component>("Component", &Component::reflect);
  return info;
}

void Component::reflect(TypeBuilder<Component>&) {}

Transform& Component::transform() const { return gameObject_->transform(); }
World& Component::world() const { return gameObject_->world(); }
const std::string& Component::name() const { return gameObject_->name; }
namespace {
std::string scoped(const Component& c, std::string_view message) {
  std::string line = c.type().name;
  // name() reads through the owner, so a component without one logs only its class, as in "Door:
  // message".
  line += c.hasOwner() ? " on '" + c.name() + "': " : ": ";
  line += message;
  return line;
}
}  // namespace

void Component::logError(std::string_view message) const { Log::error(scoped(*this, message)); }

void Component::logWarning(std::string_view message) const { Log::warning(scoped(*this, message)); }

void Component::logErrorOnce(std::string_view key, std::string_view message) const {
  // The key alone decides: a different message under a key already reported is dropped.
  if (std::find(reportedOnce_.begin(), reportedOnce_.end(), key) != reportedOnce_.end()) return;
  reportedOnce_.emplace_back(key);
  logError(message);
}

bool Component::compareTag(std::string_view tag) const { return gameObject_->compareTag(tag); }

}  // namespace engine
