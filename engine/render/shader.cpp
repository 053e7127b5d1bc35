/*
 * Holds the table of shaders by name, filled with the built-in ones on first use and extended by
 * add(). Lookups compare names one by one under the table's mutex and return pointers into the
 * table. Entries are replaced in place and never removed, so a pointer stays good while the table
 * lives.
 */
#include "engine/render/shader.h"

#include <deque>
#include <mutex>
#include <set>

#include "engine/core/log.h"

namespace engine {
namespace {

struct ShaderTable {
  std::deque<Shader> shaders;  // a deque keeps handed-out pointers valid as it grows
  std::set<std::string, std::less<>> warned;
  std::mutex mutex;

  ShaderTable() {
    using D = Shader::Desc;
    // Must stay first: defaultShader() and the fallback in find() take the front entry.
    shaders.emplace_back(D{"Standard", Shader::geometryQueue, BlendMode::opaque, true});
    shaders.emplace_back(D{"Unlit", Shader::geometryQueue, BlendMode::opaque, false});
    shaders.emplace_back(D{"Cutout", Shader::alphaTestQueue, BlendMode::cutout, true});
    shaders.emplace_back(D{"Transparent", Shader::transparentQueue, BlendMode::alphaBlend, true});
    shaders.emplace_back(
        D{"Unlit/Transparent", Shader::transparentQueue, BlendMode::alphaBlend, false});
    shaders.emplace_back(D{"Additive", Shader::transparentQueue, BlendMode::additive, false});
    shaders.emplace_back(D{"Skybox", 1000, BlendMode::opaque, false});
    shaders.emplace_back(D{"Hidden/Blit", Shader::geometryQueue, BlendMode::opaque, false});
  }

  // The caller must already hold the mutex.
  Shader* lookUp(std::string_view name) {
    for (auto& s : shaders)
      if (s.name() == name) return &s;
    return nullptr;
  }
};

ShaderTable& table() {
  static ShaderTable t;
  return t;
}

}  // namespace

const Shader* Shader::defaultShader() { return &table().shaders.front(); }

const Shader* Shader::findExact(std::string_view name) {
  auto& t = table();
  std::lock_guard lock(t.mutex);
  return t.lookUp(name);
}

const Shader* Shader::find(std::string_view name) {
  auto& t = table();
  std::lock_guard lock(t.mutex);
  // Calls lookUp rather than findExact, which would lock the same non-recursive mutex again.
  if (const Shader* s = t.lookUp(name)) return s;
  // insert reports true only for a name not yet in the set, so asking for one unknown shader every
  // frame logs once.
  if (t.warned.insert(std::string(name)).second)
    Log::warning("Shader '" + std::string(name) + "' is unknown; using '" +
                 t.shaders.front().name() + "'");
  return &t.shaders.front();
}

const Shader* Shader::add(Desc desc) {
  auto& t = table();
  std::lock_guard lock(t.mutex);
  if (Shader* s = t.lookUp(desc.name)) {
    // Overwriting the entry in place means that holders of the pointer see the new queue, blend
    // and lit flags at once. The name is unchanged, since it was the key that matched.
    s->desc_ = std::move(desc);
    return s;
  }
  return &t.shaders.emplace_back(std::move(desc));
}

std::vector<const Shader*> Shader::all() {
  auto& t = table();
  std::lock_guard lock(t.mutex);
  std::vector<const Shader*> out;
  // The list is a snapshot: shaders added later are not in it, but the pointers it holds remain
  // good.
  for (const auto& s : t.shaders) out.push_back(&s);
  return out;
}

}  // namespace engine
