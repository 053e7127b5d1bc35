#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/core/value.h"

namespace engine {

// One editor-bound call: an operation of a target object or component, with a constant
// argument or the control's own value (a slider's float, a toggle's bool, a field's text).
struct EventBinding {
  Ref<Object> target;
  std::string operation;
  Value argument;
  bool dynamic = false;
};

// An event that scene data binds to operations and code can listen to.
class SceneEvent {
 public:
  std::vector<EventBinding> bindings;

  int addListener(std::function<void(const Value&)> listener);
  int addListener(std::function<void()> listener);
  void removeListener(int id);
  void removeAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  // Bound calls first, in order, then code listeners. A binding whose target is gone or whose
  // operation is unknown logs a warning and is skipped.
  void invoke(const Value& dynamicValue = {}) const;

 private:
  std::vector<std::pair<int, std::function<void(const Value&)>>> listeners_;
  int nextId_ = 1;
};

template <>
struct FieldTypeOf<SceneEvent> {
  static FieldType make() { return detail::basic(FieldKind::event, "event"); }
};

}  // namespace engine
