/*
 * Reads a scene file into checked plans, then turns those plans into the world's new scene.
 * Parsing fills a private record with settings and object plans and reports trouble by exceptions,
 * which `parse` turns into an error string and a null result. Activation works from that record
 * alone: it applies the settings, unloads the old scenes and builds the objects in one batch.
 */
#include "engine/scene/scene_data.h"

#include <charconv>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/scene_settings.h"
#include "engine/io/atomic_file.h"
#include "engine/scene/detail/data.h"
#include "engine/scene/detail/plan_builder.h"
#include "engine/scene/detail/plan_checker.h"
#include "engine/scene/detail/plan_reader.h"

namespace engine {

using scene_detail::fail;
using scene_detail::inQuotes;
using scene_detail::Json;

namespace {

// What parsing yields and activation consumes. `layers` stays empty when the file has no such
// section, and the world's own table then remains in force.
struct Contents {
  std::string file;
  std::vector<scene_detail::ObjectPlan> roots;
  std::optional<LayerTable> layers;
  std::vector<std::pair<std::string, int>> executionOrders;
  // Read and checked with the file; applied on each activation.
  std::vector<std::pair<std::string, std::shared_ptr<void>>> sections;
};

// "layers": {"names": {"8": "Floor"}, "ignore": [["Zones", "Player"]]}. The table starts from
// the defaults: names not given stay unnamed, every pair not ignored collides.
LayerTable readLayers(const Json& j, const std::string& file) {
  const std::string where = file + ": settings \"layers\"";
  if (!j.is_object()) fail(where + ": expected an object");
  scene_detail::requireKnownKeys(j, {"names", "ignore"}, where);
  LayerTable table;
  if (j.contains("names")) {
    const Json& names = j["names"];
    if (!names.is_object()) fail(where + ": \"names\" must map layer numbers to names");
    for (const auto& [key, name] : names.items()) {
      int index = -1;
      const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
      // The whole key must be a number in range: "8" passes, while "8x" stops before the key's
      // end, "+8" does not parse at all, and "-1" and "32" fall outside the range.
      if (ec != std::errc() || end != key.data() + key.size() || index < 0 ||
          index >= LayerTable::count)
        fail(where + ": " + inQuotes(key) + " is not a layer number (0-31)");
      if (!name.is_string()) fail(where + ": layer " + key + " needs a name");
      table.setName(index, name.get<std::string>());
    }
    // Checked once all names are set. If layers 8 and 9 are both "Floor", the lookup by name can
    // return just one of them, so the other fails the comparison.
    for (int i = 0; i < LayerTable::count; ++i)
      if (!table.name(i).empty() && table.index(table.name(i)) != i)
        fail(where + ": layer name " + inQuotes(table.name(i)) + " is used twice");
  }
  // Read after the names whatever their order in the file, so a pair can use names declared in the
  // same section.
  if (j.contains("ignore")) {
    const Json& pairs = j["ignore"];
    if (!pairs.is_array()) fail(where + ": \"ignore\" must be a list of layer pairs");
    for (const auto& pair : pairs) {
      if (!pair.is_array() || pair.size() != 2) fail(where + ": \"ignore\" entries are pairs");
      table.setCollides(scene_detail::readLayer(table, pair[0], where),
                        scene_detail::readLayer(table, pair[1], where), false);
    }
  }
  return table;
}

// Type names are checked against the registry here, so activation can set the orders without
// looking for unknown types. A bad number's message gains the file and type name on the way out.
std::vector<std::pair<std::string, int>> readExecutionOrders(const Json& j,
                                                             const std::string& file) {
  const std::string where = file + ": settings \"executionOrder\"";
  if (!j.is_object()) fail(where + ": expected an object of type names and numbers");
  std::vector<std::pair<std::string, int>> out;
  for (const auto& [name, order] : j.items()) {
    const TypeInfo* type = TypeRegistry::find(name);
    if (!type || !type->isComponent) fail(where + ": unknown component type " + inQuotes(name));
    try {
      out.emplace_back(name, scene_detail::readInt(order));
    } catch (const scene_detail::ValueError& e) {
      fail(where + ", " + inQuotes(name) + ": " + e.what());
    }
  }
  return out;
}

// An unknown section is logged and skipped, but a known one with bad content fails the whole file.
// Records are kept under the section's name, by which activation looks the section up again.
void readSettings(const Json& j, Contents& data) {
  if (!j.is_object()) fail(data.file + ": \"settings\" must be an object");
  for (const auto& [name, section] : j.items()) {
    if (name == "layers") {
      data.layers = readLayers(section, data.file);
    } else if (name == "executionOrder") {
      data.executionOrders = readExecutionOrders(section, data.file);
    } else if (const SceneSettings::Section* known = SceneSettings::find(name)) {
      try {
        data.sections.emplace_back(name, data_detail::readSection(*known, section));
      } catch (const data_detail::ValueError& e) {
        fail(data.file + ": settings " + inQuotes(name) + ": " + data_detail::describe(e));
      }
    } else {
      Log::warning(data.file + ": unknown settings section " + inQuotes(name) + "; ignored");
    }
  }
}

void readScene(const Json& doc, Contents& data, const LayerTable& worldLayers) {
  if (!doc.is_object()) fail(data.file + ": a scene file is a JSON object");
  scene_detail::requireKnownKeys(doc, {"settings", "objects"}, data.file);
  // Settings come first because the reader resolves layer names against the file's own table when
  // there is one. The reader keeps a reference to that table, so it must not be replaced while
  // objects are read.
  if (doc.contains("settings")) readSettings(doc["settings"], data);
  scene_detail::PlanReader reader(data.layers ? *data.layers : worldLayers);
  if (doc.contains("objects")) {
    const Json& objects = doc["objects"];
    if (!objects.is_array()) fail(data.file + ": \"objects\" must be a list");
    // One reader serves all roots, so its counts of objects and template instances run across the
    // whole file.
    for (const auto& object : objects)
      data.roots.push_back(reader.readObject(object, data.file, "", ""));
  }
  scene_detail::checkPlans(data.roots);
}

// Closes the batch even when a scene-loaded handler throws.
struct Batch {
  explicit Batch(World& w) : world(w) { world.beginBatch(); }
  ~Batch() { world.endBatch(); }
  World& world;
};

}  // namespace

// Deriving from Contents lets the local helpers above fill the data without access to the private
// Impl type.
struct SceneData::Impl : Contents {};

SceneData::SceneData() : impl_(std::make_unique<Impl>()) {}
// Defined here because destroying the unique_ptr needs the complete Impl.
SceneData::~SceneData() = default;

std::unique_ptr<SceneData> SceneData::parse(std::string_view json, std::string fileName,
                                            const LayerTable& layers, std::string& error) {
  std::unique_ptr<SceneData> data(new SceneData());
  data->impl_->file = std::move(fileName);
  Json doc;
  if (!scene_detail::parseJson(json, doc, error)) {
    // The JSON parser's message lacks the file name, so it is added here.
    error = data->impl_->file + ": " + error;
    return nullptr;
  }
  try {
    readScene(doc, *data->impl_, layers);
  } catch (const std::bad_alloc&) {
    error = data->impl_->file + ": out of memory while reading it";
    return nullptr;
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
  return data;
}

bool SceneData::scenePath(std::string_view sceneName, std::filesystem::path& out) {
  if (sceneName.empty()) return false;
  return Assets::resolve("scenes/" + std::string(sceneName) + ".json", out);
}

// The error_code overload keeps a file system error from throwing; the scene then counts as
// absent.
bool SceneData::exists(std::string_view sceneName) {
  std::filesystem::path file;
  std::error_code ec;
  return scenePath(sceneName, file) && std::filesystem::is_regular_file(file, ec);
}

std::unique_ptr<SceneData> SceneData::read(std::string_view sceneName, const LayerTable& layers,
                                           std::string& error) {
  std::filesystem::path file;
  std::string text;
  // `exists` keeps its resolved path to itself, so the path is resolved a second time to fill
  // `file`.
  if (!exists(sceneName) || !scenePath(sceneName, file)) {
    error = "no scene named " + inQuotes(sceneName) + " in " +
            (Assets::contentRoot() / "scenes").string();
    return nullptr;
  }
  if (!readWholeFile(file, text, error, maxFileBytes)) return nullptr;
  return parse(text, "scenes/" + std::string(sceneName) + ".json", layers, error);
}

const std::string& SceneData::fileName() const { return impl_->file; }

// Const and working from stored plans, so the same data can be activated more than once.
Scene* SceneData::activate(World& world, std::string sceneName, std::string& error) const {
  const Impl& d = *impl_;
  for (const auto& [name, record] : d.sections) {
    std::string sectionError;
    const SceneSettings::Section* section = SceneSettings::find(name);
    bool ok = true;
    try {
      // A section no longer registered is passed over. A false result and an exception end the
      // same way, before any scene is unloaded.
      ok = !section || section->apply(world, record.get(), sectionError);
    } catch (const std::exception& e) {
      ok = false;
      sectionError = e.what();
    }
    if (!ok) {
      error = d.file + ": settings " + inQuotes(name) + ": " + sectionError;
      return nullptr;
    }
  }
  if (d.layers) world.layers() = *d.layers;
  // Orders go into the type registry before any object of the new scene is built.
  for (const auto& [type, order] : d.executionOrders) TypeRegistry::setExecutionOrder(type, order);
  world.unloadScenes();
  Scene& scene = world.createScene(std::move(sceneName));
  scene.path = d.file;
  // Opened after the old scenes are gone and closed on return, so the scene-loaded handlers run
  // before the new objects' set-up.
  Batch batch(world);
  scene_detail::PlanBuilder builder(world);
  for (const auto& root : d.roots) builder.build(root, scene, nullptr);
  builder.fillFields();
  // A throwing handler is logged and does not undo the load: the scene is already built and is
  // still returned.
  try {
    world.sceneLoaded.invoke(scene);
  } catch (const std::exception& e) {
    Log::error(d.file + ": a scene-loaded hook failed: " + e.what());
  }
  return &scene;
}

}  // namespace engine
