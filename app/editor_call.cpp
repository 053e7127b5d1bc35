/*
 * Looks up an object by its path of names, then a component on it by type name, and invokes an
 * operation on that component through reflection. Each call is tried on its own and logs its own
 * error, and the results are merged into one flag for the caller.
 */
#include "app/editor_call.h"

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace casa {
namespace {

// Names are gathered from the object up to its root, then joined backwards: a lamp under room
// under house gives "house/room/lamp".
std::string pathOf(const engine::GameObject& go) {
  std::vector<const std::string*> names{&go.name};
  for (const engine::Transform* t = go.transform().parent(); t; t = t->parent())
    names.push_back(&t->gameObject().name);
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += **it;
  }
  return path;
}

// Returning false from the visitor ends the walk, so among objects sharing a path the first
// visited wins.
engine::GameObject* findByPath(const engine::World& world, const std::string& path) {
  engine::GameObject* found = nullptr;
  world.forEachObject(
      [&](engine::GameObject& go) {
        if (pathOf(go) == path) found = &go;
        return found == nullptr;
      },
      true);
  return found;
}

bool run(engine::World& world, const EditorCall& call) {
  const std::string what =
      "casa: --call " + call.path + ":" + call.component + "." + call.operation + ": ";
  engine::GameObject* go = findByPath(world, call.path);
  if (!go) {
    engine::Log::error(what + "no object at that path");
    return false;
  }
  for (const auto& c : go->components()) {
    if (!c->isAlive() || c->type().name != call.component) continue;
    if (c->type().invoke(*c, call.operation)) return true;
    engine::Log::error(what + "the component has no operation of that name without arguments");
    return false;
  }
  engine::Log::error(what + "the object has no component of that type");
  return false;
}

}  // namespace

bool runEditorCalls(engine::World& world, const std::vector<EditorCall>& calls) {
  bool ok = true;
  // run() stands left of && so that an earlier failure does not short-circuit the remaining calls.
  for (const EditorCall& call : calls) ok = run(world, call) && ok;
  return ok;
}

}  // namespace casa
