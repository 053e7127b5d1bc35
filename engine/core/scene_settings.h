#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/reflection.h"

namespace engine {

class World;

// Scene files carry sections of scene-wide settings ("layers", "physics", "navigation", ...).
// The module that owns a section registers a reflected record for it; the scene reader reads the
// section into a fresh record (its defaults stand for what the file leaves out) with the same
// reader and rules as component fields, and hands it typed to the owner before the scene's
// objects are set up. The owner returns false with `error` set for an unusable value, which
// fails the load.
class SceneSettings {
 public:
  using Apply = std::function<bool(World& world, const void* record, std::string& error)>;
  struct Section {
    const TypeInfo* type = nullptr;
    std::function<std::shared_ptr<void>()> make;
    Apply apply;
  };

  template <class T>
  static void registerSection(std::string name,
                              std::function<bool(World&, const T&, std::string&)> apply) {
    add(std::move(name),
        Section{&T::staticType(), [] { return std::make_shared<T>(); },
                [apply = std::move(apply)](World& world, const void* record, std::string& error) {
                  return apply(world, *static_cast<const T*>(record), error);
                }});
  }
  static const Section* find(std::string_view name);

 private:
  static void add(std::string name, Section section);
};

}  // namespace engine
