/*
 * Delivers an event to its editor-bound operations, looked up by name through reflection, and then
 * to its code listeners. Both lists are copied before they are walked, so a callee may change the
 * event while it is being invoked.
 */
#include "engine/core/scene_event.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

// Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
// listener.
int SceneEvent::addListener(std::function<void(const Value&)> listener) {
  listeners_.emplace_back(nextId_, std::move(listener));
  return nextId_++;
}

int SceneEvent::addListener(std::function<void()> listener) {
  return addListener([l = std::move(listener)](const Value&) { l(); });
}

void SceneEvent::removeListener(int id) {
  std::erase_if(listeners_, [id](const auto& e) { return e.first == id; });
}

void SceneEvent::invoke(const Value& dynamicValue) const {
  const auto bindings = this->bindings;  // a call may rebind the event
  for (const auto& b : bindings) {
    Object* target = b.target.get();
    if (!target) {
      Log::warning("bound event: target of '" + b.operation + "' is gone");
      continue;
    }
    const Value& arg = b.dynamic ? dynamicValue : b.argument;
    if (auto* component = dynamic_cast<Component*>(target)) {
      if (!component->type().invoke(*component, b.operation, arg))
        Log::warning("bound event: " + component->type().name + " has no operation '" +
                     b.operation + "'");
    } else if (auto* go = dynamic_cast<GameObject*>(target)) {
      const OperationInfo* op = GameObject::staticType().findOperation(b.operation);
      if (op) {
        op->call(go, arg);
      } else {
        Log::warning("bound event: GameObject has no operation '" + b.operation + "'");
      }
    }
  }
  // Copied after the bound calls, so a listener added by one of them still runs now; one added by
  // a listener waits for the next invoke.
  const auto listeners = listeners_;
  for (const auto& [id, l] : listeners) l(dynamicValue);
}

}  // namespace engine
